# Tests of the engine's text module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Utf8Test.cpp)
