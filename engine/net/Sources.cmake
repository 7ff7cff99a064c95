# Sources of the engine's net module.
