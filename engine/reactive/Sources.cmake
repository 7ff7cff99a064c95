# Sources of the engine's reactive module.
