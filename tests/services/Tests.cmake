# Tests of the services library.
