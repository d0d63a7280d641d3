"""Heroes, classes, enemies and pets, with every skill and state."""

from content import write_table
from units.book import FIXED, Book
from units.classes import CLASSES, STARTING_CHOICES
from units.enemies import ENEMIES, add_enemy_skills
from units.gear import add_gear_skills
from units.hero import CARD_STARS, add_common_skills
from units.heroes import HEROES
from units.looks import BASIC_ATTACKS
from units.pets import pet_rows
from units.presets import preset_rows
from units.specialists import UNFALLEN
from units.specials import special_skill_rows
from units.states import special_state_rows
from units.wording import both


def starting_choice_rows():
    heroes = {hero.id: hero for hero in HEROES}
    lines = {talent.id: both(talent.line) for talent in CLASSES}
    return [
        {
            "order": order,
            "id": str(talent),
            "des": lines[talent],
            **{f"event{number}": heroes[id].card(1) for number, id in enumerate(squad, 1)},
        }
        for order, (talent, squad) in enumerate(STARTING_CHOICES, 1)
    ]


def main():
    book = Book()
    book.add_all(BASIC_ATTACKS | UNFALLEN, FIXED)
    add_common_skills(book)
    add_enemy_skills(book)
    add_gear_skills(book)

    write_table("qx_hero", [hero.row(book) for hero in HEROES])
    write_table("qx_heroloot", [hero.card_row(star) for star in CARD_STARS for hero in HEROES])
    write_table("qx_talent", [talent.row(book) for talent in CLASSES])
    write_table("qx_choose", starting_choice_rows())
    write_table("qx_team", preset_rows())
    write_table("qx_enemy", [enemy.row(book) for enemy in ENEMIES])
    write_table("qx_pet", pet_rows(book))

    write_table("qx_skill", book.skill_rows())
    write_table("qx_state", book.state_rows())
    write_table("qx_specialskill", special_skill_rows(book))
    write_table("qx_specialstate", special_state_rows())


if __name__ == "__main__":
    main()
