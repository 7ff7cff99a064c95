# Tests of the engine's ui module.
