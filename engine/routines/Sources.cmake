# Sources of the engine's routines module.
