# Sources of the engine's bigint module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BigInteger.cpp)
