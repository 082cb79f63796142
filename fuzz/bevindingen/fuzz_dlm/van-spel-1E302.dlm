From board=1E302
To board=2
