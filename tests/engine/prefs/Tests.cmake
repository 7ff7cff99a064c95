# Tests of the engine's prefs module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecureStoreTest.cpp)
