# Tests of the engine's time module.
