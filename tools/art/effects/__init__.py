"""Hits, skills and the other things that flash, burn and fly."""
