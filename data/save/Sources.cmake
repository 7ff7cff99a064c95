# The save file: storage, start-up load and the save gate.
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveFileStorage.cpp)
# The store's mapping to and from the save buffer, and its reader and writer over the save file.
# The save's fields, declared once (SaveFields.h), and their codecs.
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveCodecs.cpp)
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveDataMapper.cpp)
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileSaveReader.cpp)
target_sources(dunecrawl_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileSaveWriter.cpp)
