# Tests of the engine's time module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DateTimeTest.cpp)
