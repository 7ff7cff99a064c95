# Sources of the engine's ui module.
