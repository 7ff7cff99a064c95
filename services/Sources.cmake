# Sources of the services library.
