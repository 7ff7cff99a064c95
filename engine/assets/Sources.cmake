# Sources of the engine's assets module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Assets.cpp ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp ${CMAKE_CURRENT_LIST_DIR}/SceneManager.cpp ${CMAKE_CURRENT_LIST_DIR}/TemplateLoader.cpp)
