"""The synthesiser, and the effects and tunes played on it."""
