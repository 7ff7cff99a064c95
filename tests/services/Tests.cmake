# Tests of the services library, the network paths against a loopback cpp-httplib server.
if(NOT TARGET PkgConfig::HTTPLIB)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
endif()
target_sources(dunecrawl_services_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QvRemotePropTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicesRegistrationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InAppPurchaseManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RestorePurchaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QvMaxPropTest.cpp)
target_link_libraries(dunecrawl_services_tests PRIVATE PkgConfig::HTTPLIB)
