"""The catalogues that the item generators share."""
