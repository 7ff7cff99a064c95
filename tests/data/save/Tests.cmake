# Tests of the save file.
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UserDataSchemaTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveFileStorageTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveCrashTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveDataMapperTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileSaveTest.cpp)
# Saves written by earlier versions of the writer, which every later one must load.
target_compile_definitions(dunecrawl_data_tests PRIVATE DUNECRAWL_SAVE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/saves")
