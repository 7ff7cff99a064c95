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

# Adds a GoogleTest executable whose cases are registered with CTest under a label (unit, as a rule).
# Suites listed after INTEGRATION are labelled integration instead: those that build or boot the real
# game root, judge the shipped authored data as a whole, or make real HTTP exchanges on the loopback.
#   dunecrawl_add_tests(dunecrawl_core_tests unit INTEGRATION GameRootBootTest ShippedData)
function(dunecrawl_add_tests name label)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "INTEGRATION")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  dunecrawl_target_options(${name})
  target_link_libraries(${name} PRIVATE dunecrawl_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  set(environment ENVIRONMENT "DUNECRAWL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(NOT arg_INTEGRATION)
    gtest_discover_tests(${name} PROPERTIES LABELS ${label} ${environment} DISCOVERY_TIMEOUT 120)
    return()
  endif()
  # A suite's cases are Suite.Case, or Prefix/Suite.Case/N when parameterised.
  set(filter "")
  foreach(suite IN LISTS arg_INTEGRATION)
    list(APPEND filter "${suite}.*" "*/${suite}.*")
  endforeach()
  list(JOIN filter ":" filter)
  # Checked once the folder has added all its sources: a suite renamed or removed would otherwise leave
  # the list naming nothing, and its cases labelled unit without a word.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL dunecrawl_check_integration_suites ${name} ${arg_INTEGRATION})")
  gtest_discover_tests(${name} TEST_FILTER "${filter}"
    PROPERTIES LABELS integration ${environment} DISCOVERY_TIMEOUT 120)
  gtest_discover_tests(${name} TEST_FILTER "-${filter}"
    PROPERTIES LABELS ${label} ${environment} DISCOVERY_TIMEOUT 120)
endfunction()

# Fails the configure step when a suite named after INTEGRATION is defined by none of the executable's
# sources.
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
      message(FATAL_ERROR "${name}: INTEGRATION names the suite ${suite}, which none of its sources defines")
    endif()
  endforeach()
endfunction()
