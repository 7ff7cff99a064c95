# Tests of the data library.
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UserDataSystemTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/StageDataTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CardDataTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RecordCellsTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TableCheckTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShippedTablesTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DataRegistrationTest.cpp)
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RunRecordsTest.cpp)
