// The battle reads the between-run rules below it, so the check accepts this file.
#include "data/UserDataSystem.h"
#include "progression/CardSystem.h"
