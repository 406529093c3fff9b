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
