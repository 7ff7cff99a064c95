# Sources of the services library.
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QvRemoteProp.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TimeSystem.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ServicesRegistration.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PresentationPreview.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SettingsPreview.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShopSystem.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/InAppPurchaseManager.cpp)
target_sources(dunecrawl_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QvMaxProp.cpp)
