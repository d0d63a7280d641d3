"""The music, in the notation of score.py."""
from sound.instruments import bell, flute, horn, marimba, pluck, reed
from sound.score import Tune

TUNES = {
    # The squad's theme: sunrise, and a long road ahead.
    "BG_main": Tune(
        tempo=100,
        chords="C G Am F  C G F G  F G Em Am  F G C G",
        lead=flute,
        melody="""E4 - G4 - C5 - G4 E4 | D4 - G4 - B4 - - . | C4 - E4 - A4 - G4 E4 | F4 - - E4 C4 - - . |
                  E4 - G4 - C5 - D5 C5 | B4 - G4 - D4 - G4 - | A4 - G4 F4 C4 - F4 A4 | G4 - - - - - . . |
                  A4 - - G4 F4 - A4 - | B4 - - A4 G4 - D5 - | E5 - B4 - G4 - A4 B4 | C5 - A4 - E4 - - . |
                  F4 - A4 - C5 - F5 E5 | D5 - B4 - G4 - B4 D5 | E5 - - D5 C5 - G4 - | D5 - - - B4 - . .""",
        bassline="1 - - 1 5 - 1 -",
        backing=pluck,
        arpeggio="1 5 8 5 3 5 8 5",
        drums="k . h . s . h . | k . h k s . h h",
    ),
    "BG_day": Tune(
        tempo=112,
        chords="G Em C D  G Em Am D  C D Bm Em  C D G D",
        lead=flute,
        melody="""D5 - B4 G4 . G4 A4 B4 | E5 - B4 - G4 - . . | E5 - C5 G4 . G4 C5 E5 | D5 - - - A4 - . . |
                  D5 - B4 G4 . G4 B4 D5 | G5 - E5 - B4 - . B4 | C5 - E5 C5 A4 - B4 C5 | D5 - - - . . . . |
                  E5 - - D5 C5 - G4 - | F#5 - - E5 D5 - A4 - | B4 - D5 - F#5 - E5 D5 | E5 - - - B4 - . . |
                  C5 - E5 - G5 - E5 C5 | A4 - D5 - F#5 - E5 F#5 | G5 - D5 - B4 - G4 - | A4 - - - . . . .""",
        bassline="1 - . . 5 - . 5",
        backing=pluck,
        arpeggio=". . 3 5 . . 8 5",
        drums="k . w h k . w h | k . w h k h s h",
        swing=0.22,
    ),
    "BG_night": Tune(
        tempo=84,
        chords="Am F C G  Am F Dm E  F G Em Am  Dm Am E E",
        lead=bell,
        melody="""E5 - - - A4 - C5 - | A4 - - - . . F4 A4 | G4 - C5 - E5 - - - | D5 - - - B4 - . . |
                  E5 - - - A5 - G5 E5 | F5 - - - C5 - . . | D5 - F5 - A4 - D5 C5 | B4 - - - G#4 - . . |
                  A4 - C5 - F5 - - E5 | D5 - - - G4 - B4 - | E5 - G5 - B4 - - D5 | C5 - - - A4 - . . |
                  F5 - - E5 D5 - A4 - | E5 - - D5 C5 - A4 - | B4 - - - G#4 - B4 - | E5 - - - . . . .""",
        bassline="1 - - - - - 5 -",
        backing=marimba,
        arpeggio="1 . 5 8 . 5 3 .",
        drums="k . . . h . . . | . . . h w . . .",
    ),
    "BG_battle": Tune(
        tempo=144,
        chords="Dm Dm Bb C  Dm Dm Gm A  Bb C Am Dm  Gm Bb A A",
        lead=horn,
        melody="""D4 - . D4 F4 - A4 - | D5 - - C5 A4 - F4 - | F4 - . F4 Bb4 - A4 Bb4 | G4 - - - E4 - C4 - |
                  D4 - . D4 F4 - A4 - | D5 - - E5 F5 - E5 D5 | D5 - Bb4 - G4 - A4 Bb4 | A4 - - - C#5 - . . |
                  D5 - - Bb4 - - F4 - | E5 - - C5 - - G4 - | A4 - C5 - E5 - D5 C5 | D5 - - - A4 - . . |
                  Bb4 - . Bb4 D5 - C5 Bb4 | D5 - . D5 F5 - E5 D5 | E5 - - C#5 - - A4 - | A4 . A4 . E4 - . .""",
        bassline="1 1 8 1 1 8 1 5",
        backing=pluck,
        arpeggio="5 . 8 5 . 8 5 3",
        drums="k h s h k k s h | k h s k h k s s",
    ),
    "BG_pvp": Tune(
        tempo=128,
        chords="Em C G D  Em C Am B  C D G Em  Am C B B",
        lead=reed,
        melody="""E4 . E4 G4 B4 - A4 G4 | E4 - G4 - C5 - . . | B4 . B4 C5 D5 - B4 G4 | A4 - - - F#4 - . . |
                  E4 . E4 G4 B4 - E5 D5 | C5 - G4 - E5 - . . | C5 - B4 A4 E4 - A4 C5 | B4 - - - D#5 - . . |
                  E5 - - C5 - - G4 - | F#5 - - D5 - - A4 - | G5 - D5 - B4 - C5 D5 | E5 - - - B4 - . . |
                  A4 . A4 C5 E5 - D5 C5 | G4 . G4 C5 E5 - D5 C5 | B4 - F#4 - B4 - D#5 - | B4 - - - . . . .""",
        bassline="1 - 1 1 - 1 5 8",
        backing=pluck,
        arpeggio=". 5 . 8 . 5 . 3",
        drums="k . h k s . h . | k . h k s h s h",
    ),
    "BG_shop": Tune(
        tempo=116,
        chords="F Dm Gm C  F Dm C F  Bb C Am Dm  Gm C F C",
        lead=marimba,
        melody="""A4 C5 F5 . C5 . A4 . | A4 D5 F5 . D5 . . . | Bb4 . D5 . G5 F5 D5 Bb4 | C5 . E5 . G4 . . . |
                  A4 C5 F5 . A5 . G5 F5 | D5 . F5 . A4 . . . | G4 C5 E5 . G5 . F5 E5 | F5 . C5 . F4 . . . |
                  D5 . . F5 Bb5 . F5 . | E5 . . G5 C5 . E5 . | C5 D5 E5 . A5 . G5 E5 | F5 . D5 . A4 . . . |
                  G4 Bb4 D5 . G5 . F5 D5 | E5 . C5 . G4 C5 E5 G5 | F5 . A5 . F5 . C5 . | E5 . D5 . C5 . . .""",
        bassline="1 - 5 - 8 - 5 -",
        backing=pluck,
        arpeggio=". . 5 3 . . 8 .",
        drums="k . w h . . w h",
        swing=0.3,
    ),
}
