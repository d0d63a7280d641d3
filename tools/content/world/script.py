"""Reads the story files. An entry is a heading, then its lines, each in Chinese and in English:

    [dialogue 1015] speaker=kid
    name | name
    story | story
    > 1016 an answer that leads to event 1016 | the answer

Settings: foes=a,b (a boss stands once, the others repeat), crowd=, bars=, speaker=, quality=, power=,
layer=, and loot= and cost= as item*count. Enemies and items go by the names below, or by id.
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

from content import item, text

STORY = Path(__file__).parent / "story"


def numbered(first, names):
    return {name: str(first + n) for n, name in enumerate(names.split())}


BOSSES = numbered(3001, """butcher foreman buffet matron lockdown ringmaster barnacle harvest furnace blackout
    abominable rigor queen morel twelve director hulk tyrant zero""") | numbered(4001, "tony molly")
ENEMIES = (
    numbered(1001, """shambler commuter jogger worker shopper glutton spitter nurse riot clown sailor scarecrow
        cinder livewire popsicle private hazmat sporehead subject hiveguard""")
    | numbered(2001, "looter raider firebug poacher trooper grenadier drone")
    | numbered(6001, "peddler survivor kid scientist radio")
    | BOSSES
)
ITEMS = {"exp": 1000, "gold": 1001, "gem": 1002, "crystal": 1003, "stone": 1009, "leader_exp": 1010,
         "core": 24101, "key": 28001, "skip": 28002, "ticket": 28203}


def items(words):
    """A list of items from "gold*500,24001*2"."""
    pairs = (word.split("*") for word in words.split(",") if word)
    return [item(ITEMS.get(name) or int(name), int(count)) for name, count in pairs]


@dataclass
class Entry:
    kind: str
    id: int
    settings: dict
    texts: list = field(default_factory=list)
    answers: list = field(default_factory=list)  # (text, id of the follow-up event or None)

    def number(self, name, default=None):
        return int(self.settings[name]) if name in self.settings else default

    @property
    def foes(self):
        return self.settings["foes"].split(",")


def read(name):
    entries = []
    for number, line in enumerate((STORY / f"{name}.txt").read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if heading := re.fullmatch(r"\[(\w+) (\d+)\]((?: \w+=\S+)*)", line):
            settings = dict(word.split("=") for word in heading[3].split())
            entries.append(Entry(heading[1], int(heading[2]), settings))
        elif not entries or line.count(" | ") != 1:
            sys.exit(f"{name}.txt:{number}: expected a heading, or a text in both languages")
        elif answer := re.fullmatch(r"> (?:(\d+) )?(.+) \| (.+)", line):
            entries[-1].answers.append((text(answer[2], answer[3]), answer[1]))
        else:
            entries[-1].texts.append(text(*line.split(" | ")))
    return entries


@dataclass
class Area:
    number: int
    name: list
    stages: list = field(default_factory=list)
    events: list = field(default_factory=list)

    def of_kind(self, kind):
        return [event for event in self.events if event.kind == kind]


def read_areas():
    areas = []
    for entry in read("campaign"):
        if entry.kind == "area":
            areas.append(Area(entry.id, entry.texts[0]))
        else:
            (areas[-1].stages if entry.kind == "stage" else areas[-1].events).append(entry)
    return areas
