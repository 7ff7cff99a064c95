# Sources of the engine's bigint module.
