# Tests of the engine's thread module.
