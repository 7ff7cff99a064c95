# Tests of the engine's reactive module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SubjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReactivePropertyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReactiveCollectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReactiveDictionaryTest.cpp)
