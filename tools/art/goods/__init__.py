"""The pictures that table rows name: items, skills, states, avatars and their frames."""
