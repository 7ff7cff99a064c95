# Sources of the engine's thread module.
