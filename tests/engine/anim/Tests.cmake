# Tests of the engine's anim module.
