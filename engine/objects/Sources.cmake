# Sources of the engine's objects module.
