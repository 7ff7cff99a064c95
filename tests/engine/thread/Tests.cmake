# Tests of the engine's thread module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BackgroundWriterTest.cpp)
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MainThreadQueueTest.cpp)
