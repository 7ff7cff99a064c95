# Tests of the engine's audio module.
