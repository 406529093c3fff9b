# A QML warning is a bug: every test of the interface fails when its output
# shows one, whether the test checked for it or not. ctest matches the whole
# output of each test (both streams, child processes included) against:
# - an engine warning or error, which starts with the place in a QML or
#   JavaScript file ("qrc:/.../Page.qml:12:5: TypeError ...", "file:///...
#   .qml: module not installed") or "<Unknown File>:" when it has none;
# - the engine's component errors ("QQmlComponent: Component is not ready");
# - console.warn and console.error in QML, which print with their logging
#   category ("qml: ..." or "js: ..."), on their own or in Qt Test's report.
# Messages a test expects (QTest::ignoreMessage, TestCase.ignoreWarning) are
# not printed, so they do not count.
set(ORVANE_QML_WARNING_PATTERNS
  "(qrc|file):[^ \n]*\\.(qml|js):"
  "<Unknown File>:"
  "QQmlComponent: "
  "QQmlApplicationEngine failed"
  "(^|\n)(qml|js): "
  "Q(WARN|CRITICAL|FATAL) *: [^\n]* (qml|js): ")

# Call at the top of every folder that defines interface tests: once the
# folder is read, each of its tests gets the patterns. (CMake 3.25 sets test
# properties only from the folder that defines the tests.)
function(orvane_fail_on_qml_warnings)
  set_property(DIRECTORY PROPERTY ORVANE_FAILS_ON_QML_WARNINGS ON)
  cmake_language(DEFER CALL orvane_apply_qml_warning_patterns)
endfunction()

function(orvane_apply_qml_warning_patterns)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES FAIL_REGULAR_EXPRESSION "${ORVANE_QML_WARNING_PATTERNS}")
  endif()
endfunction()

# Fails the configuration when a folder under `directory` defines tests but
# never called orvane_fail_on_qml_warnings, so no test escapes the rule.
function(orvane_require_qml_warning_patterns directory)
  get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
  get_property(covered DIRECTORY ${directory} PROPERTY ORVANE_FAILS_ON_QML_WARNINGS)
  if(tests AND NOT covered)
    message(FATAL_ERROR "${directory} defines tests but does not call orvane_fail_on_qml_warnings()")
  endif()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    orvane_require_qml_warning_patterns(${subdirectory})
  endforeach()
endfunction()
