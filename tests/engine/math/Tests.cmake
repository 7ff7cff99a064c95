# Tests of the engine's math module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ColorTest.cpp)
