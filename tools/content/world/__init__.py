"""The campaign: its story, its difficulty and the events made from them."""
