# Tests of the engine's backend module.
