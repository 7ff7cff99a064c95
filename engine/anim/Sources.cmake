# Sources of the engine's anim module.
