# Tests of the engine's ui module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RectTransformTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiDrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasRegistryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToggleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SliderDropdownTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollRectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTemplateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectableLookTest.cpp)
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WorldCanvasTest.cpp)
