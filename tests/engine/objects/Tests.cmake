# Tests of the engine's objects module.
