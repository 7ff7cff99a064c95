# Tests of the engine's render module.
