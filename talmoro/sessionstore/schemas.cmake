# Sources for movement schemas, board and line routines, deal files.
