# Tests of the engine's tween module.
