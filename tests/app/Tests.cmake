# Tests of the game's composition: what each preset installs and what its end takes back.
target_sources(dunecrawl_app_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameCompositionTest.cpp)
