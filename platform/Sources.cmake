# Sources of the platform library.
