# Sources of the lobby, shop and text tables.
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LobbyShopTables.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/LobbyShopCheck.cpp)
