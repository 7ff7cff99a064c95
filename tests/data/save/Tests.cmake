# Tests of the save file.
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UserDataSchemaTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveFileStorageTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveCrashTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveDataMapperTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileSaveTest.cpp)
