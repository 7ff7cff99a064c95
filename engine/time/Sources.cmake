# Sources of the engine's time module.
