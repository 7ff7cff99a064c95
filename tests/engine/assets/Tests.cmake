# Tests of the engine's assets module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TemplateTest.cpp ${CMAKE_CURRENT_LIST_DIR}/JsonReaderTest.cpp)
