# The save file: storage, start-up load and the save gate; a complete sample save for tests and benchmarks.
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveFileStorage.cpp)
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UserDataSample.cpp)
