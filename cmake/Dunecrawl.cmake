# Shared settings for every target of our own code.
if(DUNECRAWL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(dunecrawl_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor)
  if(DUNECRAWL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

set(DUNECRAWL_SUITE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/AddSuiteTests.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DUNECRAWL_SUITE_SCRIPT})

# Registers the GoogleTest cases of a test executable with CTest, one test per suite: a suite's cases share
# one process (most cases take milliseconds, and starting a sanitized executable for each cost more than
# the cases). The list is written when the executable is linked, so it never lags behind the sources.
#   LABEL: the suites' label; INTEGRATION: suites labelled integration instead; PER_CASE: long suites
#   registered one test per case, so that ctest -j spreads them; ENVIRONMENT: NAME=value pairs.
function(dunecrawl_discover_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "INTEGRATION;PER_CASE;ENVIRONMENT")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  foreach(list INTEGRATION PER_CASE ENVIRONMENT)
    list(JOIN arg_${list} "|" ${list})
  endforeach()
  # The script's hash is on the command line so that a change of the script relists the suites.
  file(MD5 ${DUNECRAWL_SUITE_SCRIPT} script_hash)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${target}> -D CTEST_FILE=${ctest_file} -D HASH=${script_hash}
      -D WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -D LABEL=${arg_LABEL} -D INTEGRATION=${INTEGRATION}
      -D PER_CASE=${PER_CASE} -D ENVIRONMENT=${ENVIRONMENT} -P ${DUNECRAWL_SUITE_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Adds a GoogleTest executable whose suites are registered with CTest under a label (unit, as a rule).
# Suites listed after INTEGRATION are labelled integration instead: those that build or boot the real
# game root, judge the shipped authored data as a whole, or make real HTTP exchanges on the loopback.
# Suites listed after PER_CASE get one CTest test per case (see dunecrawl_discover_suites).
#   dunecrawl_add_tests(dunecrawl_core_tests unit INTEGRATION GameRootBootTest ShippedData)
function(dunecrawl_add_tests name label)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "INTEGRATION;PER_CASE")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  dunecrawl_target_options(${name})
  target_link_libraries(${name} PRIVATE dunecrawl_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(arg_INTEGRATION OR arg_PER_CASE)
    # Checked once the folder has added all its sources: a suite renamed or removed would otherwise leave
    # the list naming nothing, and its cases labelled unit (or run in one process) without a word.
    cmake_language(EVAL CODE
      "cmake_language(DEFER CALL dunecrawl_check_integration_suites ${name} ${arg_INTEGRATION} ${arg_PER_CASE})")
  endif()
  dunecrawl_discover_suites(${name} LABEL ${label} INTEGRATION ${arg_INTEGRATION} PER_CASE ${arg_PER_CASE}
    ENVIRONMENT "DUNECRAWL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# Fails the configure step when a suite named after INTEGRATION or PER_CASE is defined by none of the
# executable's sources.
function(dunecrawl_check_integration_suites name)
  get_target_property(sources ${name} SOURCES)
  get_target_property(folder ${name} SOURCE_DIR)
  set(text "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
    file(READ "${source}" content)
    string(APPEND text "${content}")
  endforeach()
  foreach(suite IN LISTS ARGN)
    if(NOT text MATCHES "(TEST|TEST_F|TEST_P|TYPED_TEST)\\(${suite},")
      message(FATAL_ERROR "${name}: INTEGRATION or PER_CASE names the suite ${suite}, which none of its sources defines")
    endif()
  endforeach()
endfunction()
