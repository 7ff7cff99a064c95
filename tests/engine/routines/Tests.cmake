# Tests of the engine's routines module.
