# Sources of the engine's assets module.
