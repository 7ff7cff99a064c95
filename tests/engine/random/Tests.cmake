# Tests of the engine's random module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RandomTest.cpp)
