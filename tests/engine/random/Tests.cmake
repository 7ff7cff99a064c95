# Tests of the engine's random module.
