# Tests of the platform library.
target_sources(dunecrawl_platform_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LocalAdMediationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAnalyticsSinkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalServicesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalStorePurchasingTest.cpp)
target_sources(dunecrawl_platform_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/NativeDeviceTest.cpp)
