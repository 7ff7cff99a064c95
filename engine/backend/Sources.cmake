# Sources of the engine's backend module.
