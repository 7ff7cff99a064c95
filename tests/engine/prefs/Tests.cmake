# Tests of the engine's prefs module.
