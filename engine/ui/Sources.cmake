# Sources of the engine's ui module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UiComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectOffset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Graphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Selectable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToggleGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dropdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollRect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HorizontalOrVerticalLayoutGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayoutGroup.cpp)
