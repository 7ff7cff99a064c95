# Sources of the engine's random module.
