# Tests of the engine's net module, against a loopback cpp-httplib server.
if(NOT TARGET PkgConfig::HTTPLIB)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
endif()
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp)
target_link_libraries(dunecrawl_engine_tests PRIVATE PkgConfig::HTTPLIB)
