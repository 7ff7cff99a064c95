# Tests of the bag library.
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergeTileGroupTest.cpp)
