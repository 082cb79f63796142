# Sources for session folders, line table, pairs and player list.
