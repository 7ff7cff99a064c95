# Tests of the engine's net module.
