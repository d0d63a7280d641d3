"""Collects the rows of the skill and state tables.

A skill is a name, an icon and parts (see parts.py). Each part writes its columns and its words together,
so a description cannot drift from what the battle does.
"""

from dataclasses import dataclass

from .states import STATES
from .wording import NOTHING, Amount, Text, image_name, sentences

# What a further skill level adds, as a share of the first level's amounts.
FIXED, HERO_GROWTH = 0, 0.06

DEFAULT_COLUMNS = {
    "skeleton": "", "skilltag": 0, "show": 0, "damage_function": "", "skillbenefit": "", "target": 0, "target_count": 0,
    "power": 0, "skilltype": 0, "rate": 0, "rate_lv": 0, "base_lucky_rate": 0, "base_lucky_rate_lv": 0, "element": 0,
    "damage_type": 0, "special": "", "condition": 0, "con1": 0, "con2": 0,
}  # fmt: skip


@dataclass(frozen=True)
class Skill:
    name: Text
    icon: str
    parts: tuple

    def plus(self, *parts):
        return Skill(self.name, self.icon, self.parts + parts)


class Draft:
    """A skill while its parts are writing it."""

    def __init__(self, book, id, skill, growth):
        self.book, self.id, self.name, self.growth = book, id, skill.name, growth
        self.row = {"id": str(id), "name": skill.name, "des": None, "icon": image_name("skill", skill.icon)}
        self.row.update(DEFAULT_COLUMNS, skill=[], state=[], properties=[], skillup=[])
        self.opening = NOTHING  # the condition or trigger, which leads the first clause
        self.clauses = []
        self.remarks = []
        for part in skill.parts:
            part(self)

    def amount(self, first, pace=1):
        return Amount(first, self.growth * pace)

    def description(self):
        clauses = self.clauses + self.remarks
        if self.opening.en:
            clauses[0] = Text("{}，{}", "{}, {}").fill(self.opening, clauses[0])
        return sentences(clauses)


class Book:
    def __init__(self):
        self.skills = {}
        self.states = {state.id: state for state in STATES}

    def add(self, id, skill, growth=HERO_GROWTH):
        assert id not in self.skills, f"two skills have the id {id}"
        draft = Draft(self, id, skill, growth)
        self.skills[id] = {**draft.row, "des": draft.description()}
        return self.skills[id]

    def add_all(self, skills, growth):
        for id, skill in skills.items():
            self.add(id, skill, growth)

    def add_state(self, state):
        assert state.id not in self.states, f"two states have the id {state.id}"
        self.states[state.id] = state

    def skill_rows(self):
        return [self.skills[id] for id in sorted(self.skills)]

    def state_rows(self):
        return [self.states[id].row() for id in sorted(self.states)]
