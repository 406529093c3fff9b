# Strict warnings for Orvane's own targets (never for third-party code).
function(orvane_strict target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ORVANE_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion
                                             $<$<BOOL:${ORVANE_WERROR}>:-Werror>)
    # GCC 12 reports false "maybe-uninitialized" warnings inside std::variant
    # and std::optional, and false "restrict" ones in std::string, at -O2 and above.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized -Wno-restrict)
    endif()
  endif()
endfunction()

# Windows programs carry the one manifest (cmake/windows/orvane.manifest):
# long paths, Windows 10 and 11, no elevation asked.
function(orvane_windows_manifest target)
  if(WIN32)
    set(ORVANE_MANIFEST ${PROJECT_SOURCE_DIR}/cmake/windows/orvane.manifest)
    set(manifest_rc ${PROJECT_BINARY_DIR}/orvane_manifest.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/orvane_manifest.rc.in ${manifest_rc} @ONLY)
    target_sources(${target} PRIVATE ${manifest_rc})
    set_source_files_properties(${manifest_rc} PROPERTIES OBJECT_DEPENDS ${ORVANE_MANIFEST})
  endif()
endfunction()
