# Tests of the engine's input module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/EventSystemTest.cpp)
