# The save file's C++ bindings, generated from data/schema/UserData.fbs by the system's flatc at build time
# into the build tree (never checked in). --reflect-names adds the type tables that print a buffer's
# fields in test messages.
set(DUNECRAWL_SAVE_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/../schema/UserData.fbs)
set(DUNECRAWL_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(DUNECRAWL_SAVE_BINDINGS ${DUNECRAWL_GENERATED_DIR}/data/schema/UserData_generated.h)
add_custom_command(
  OUTPUT ${DUNECRAWL_SAVE_BINDINGS}
  COMMAND flatbuffers::flatc --cpp --reflect-names -o ${DUNECRAWL_GENERATED_DIR}/data/schema ${DUNECRAWL_SAVE_SCHEMA}
  DEPENDS ${DUNECRAWL_SAVE_SCHEMA} flatbuffers::flatc ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Generating the save-file bindings from UserData.fbs"
  VERBATIM)
add_custom_target(dunecrawl_save_schema DEPENDS ${DUNECRAWL_SAVE_BINDINGS})
add_dependencies(dunecrawl_data dunecrawl_save_schema)
target_sources(dunecrawl_data PRIVATE ${DUNECRAWL_SAVE_BINDINGS})
target_include_directories(dunecrawl_data PUBLIC ${DUNECRAWL_GENERATED_DIR})
target_link_libraries(dunecrawl_data PUBLIC flatbuffers::flatbuffers)
