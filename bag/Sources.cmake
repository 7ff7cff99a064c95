# Sources of the bag library.
target_sources(dunecrawl_bag PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BagRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BagServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeDragState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergePieceShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergePicturePlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeSalePrice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeTileComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeTileGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeTileGroupDrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeTileSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeWeaponComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeWeaponComponentGesture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeWeaponGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupMoneyNotEnough.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponSystem.cpp)
