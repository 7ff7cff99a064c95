# Tests of the engine's bigint module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BigIntegerTest.cpp)
