# Tests of the bag library.
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergeTileGroupTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergePicturePlacementTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergeWeaponGestureTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergeWeaponGroupTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponSystemTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MergeSalePriceTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PopupMoneyNotEnoughTest.cpp)
target_sources(dunecrawl_bag_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BagTemplatesTest.cpp)
