# Sources of the engine's render module.
