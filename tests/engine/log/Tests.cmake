# Tests of the engine's log module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LogTest.cpp)
