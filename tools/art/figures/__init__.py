"""Heroes, zombies, giants and drones: parts to dress them in, rigs to move them, and their portraits."""
