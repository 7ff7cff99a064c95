# Sources of the engine's input module.
