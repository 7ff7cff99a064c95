# Tests of the engine's physics2d module.
