# Tests of the engine's bigint module.
