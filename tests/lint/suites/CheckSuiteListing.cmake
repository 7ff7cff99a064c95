# Runs AddSuiteTests.cmake on FakeListing.sh and checks the CTest file it writes: one test per suite, named
# and filtered as GoogleTest spells the suite, the integration suites labelled so, and the suite named in
# PER_CASE split into its cases, which ctest starts first. Arguments: SCRIPT, LISTING, OUT.
execute_process(COMMAND ${CMAKE_COMMAND} -D EXE=${LISTING} -D CTEST_FILE=${OUT} -D WORKING_DIR=/tmp -D LABEL=unit
  -D INTEGRATION=Param|Other -D PER_CASE=Slow -D ENVIRONMENT=A=1|B=2 -P ${SCRIPT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "AddSuiteTests failed: ${result}")
endif()

set(seen "")
function(add_test name exe filter)
  set_property(GLOBAL APPEND PROPERTY filters "${name}=${filter}")
endfunction()
function(set_tests_properties name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  cmake_parse_arguments(prop "" "LABELS;WORKING_DIRECTORY;COST" "ENVIRONMENT" ${arg_PROPERTIES})
  list(JOIN prop_ENVIRONMENT "," env)
  set_property(GLOBAL APPEND PROPERTY labels "${name}=${prop_LABELS}:${env}:${prop_COST}")
endfunction()
include(${OUT})

get_property(filters GLOBAL PROPERTY filters)
get_property(labels GLOBAL PROPERTY labels)
set(expected_filters
  "Plain=--gtest_filter=Plain.*" "Values/Param=--gtest_filter=Values/Param.*" "Typed/0=--gtest_filter=Typed/0.*"
  "Slow.First=--gtest_filter=Slow.First" "Slow.Second=--gtest_filter=Slow.Second")
set(expected_labels "Plain=unit:A=1,B=2:" "Values/Param=integration:A=1,B=2:" "Typed/0=unit:A=1,B=2:"
  "Slow.First=unit:A=1,B=2:100" "Slow.Second=unit:A=1,B=2:100")
if(NOT filters STREQUAL expected_filters)
  message(FATAL_ERROR "tests and filters:\n  ${filters}\nexpected:\n  ${expected_filters}")
endif()
if(NOT labels STREQUAL expected_labels)
  message(FATAL_ERROR "labels, environment and cost:\n  ${labels}\nexpected:\n  ${expected_labels}")
endif()
message(STATUS "suite listing: 5 tests as expected")
