# Sources of the engine's tween module.
