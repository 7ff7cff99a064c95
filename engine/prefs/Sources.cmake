# Sources of the engine's prefs module.
