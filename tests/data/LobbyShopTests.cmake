# Tests of the lobby, shop and text tables.
target_sources(dunecrawl_data_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LobbyShopTablesTest.cpp)
