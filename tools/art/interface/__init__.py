"""Interface pictures. Each module's pictures() yields (name, Picture)."""
