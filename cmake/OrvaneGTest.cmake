# GoogleTest: Debian's prebuilt library on Linux; built from Debian's source
# package for the Windows cross build.
if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# One test binary. On Linux every case is its own ctest entry; under Wine the
# binary runs whole (scripts/test runs it and prints its summary).
function(orvane_add_gtest target)
  orvane_strict(${target})
  orvane_windows_manifest(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  if(NOT WIN32)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
