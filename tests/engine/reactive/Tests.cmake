# Tests of the engine's reactive module.
