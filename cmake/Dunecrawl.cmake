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

# Adds a GoogleTest executable whose cases are registered with CTest under a label.
function(dunecrawl_add_tests name label)
  add_executable(${name} ${ARGN})
  dunecrawl_target_options(${name})
  target_link_libraries(${name} PRIVATE dunecrawl_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${label} ENVIRONMENT "DUNECRAWL_ASSETS=${PROJECT_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 120)
endfunction()
