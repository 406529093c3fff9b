# Run by cpack while it makes the package: adds to the package's dependencies
# the Debian packages of the QML modules that the app's QML imports (as
# qmlimportscanner reads them from the sources), the plugins Qt loads on its
# own and the libraries the app opens itself. dpkg-shlibdeps sees only linked
# libraries, and the app would not start, or not hash, without these.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# The installed package that holds PATH, into OUT.
function(package_holding path out)
  execute_process(COMMAND dpkg-query -S ${path}
                  OUTPUT_VARIABLE owner RESULT_VARIABLE query_result ERROR_QUIET)
  if(NOT query_result EQUAL 0)
    message(FATAL_ERROR "no installed package holds ${path}")
  endif()
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

set(import_args)
foreach(import_dir IN LISTS CPACK_ORVANE_QML_IMPORTS)
  list(APPEND import_args -importPath ${import_dir})
endforeach()
execute_process(
  COMMAND ${CPACK_ORVANE_QMLIMPORTSCANNER} -rootPath ${CPACK_ORVANE_QML_SOURCES} ${import_args}
  OUTPUT_VARIABLE imports RESULT_VARIABLE scan_result)
if(NOT scan_result EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed: ${scan_result}")
endif()

# Each module found in a system folder belongs to the installed package that
# holds its qmldir (folders such as QtQuick/ are shared by several); the
# app's own modules are linked into it and have no package.
set(packages ${CPACK_ORVANE_RUNTIME_PLUGINS})
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON module_path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
  if(no_path OR NOT module_path MATCHES "^/usr/")
    continue()
  endif()
  package_holding(${module_path}/qmldir owner)
  list(APPEND packages ${owner})
endforeach()
foreach(library IN LISTS CPACK_ORVANE_OPENED_LIBRARIES)
  package_holding(${library} owner)
  list(APPEND packages ${owner})
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
list(JOIN packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
