"""Heroes, classes and enemies with their skills and states; make_units.py turns them into tables."""
