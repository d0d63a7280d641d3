"""Landscapes. Everything here is drawn standing on (0, 0), so heights are negative."""
