# Tests of the core library.
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CsvDocumentTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TableTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TablesTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LocalizeTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QvUtilityTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ConfigTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SingletonTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShippedDataTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ConfigAtlasTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameRootBootTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SoundPlayerTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UIBaseTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UISystemTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameRootLoopTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ScreenTemplatesTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RewardTargetTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/EffectSystemTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/EffectCatalogueTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RewardFlyTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LoadingTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MessagePopupsTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RootServicesTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TweenScriptComponentTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SpriteAnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonScaleTest.cpp ${CMAKE_CURRENT_LIST_DIR}/StackingLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToggleControllerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RelaysAndSoundTriggersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedComponentsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SnapshotAndClipComponentsTest.cpp)
target_sources(dunecrawl_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PopupOptionTest.cpp)
