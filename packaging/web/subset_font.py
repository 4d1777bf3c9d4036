#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2027 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Cuts a caption font down to the letters the page can show.

    subset_font.py SOURCE TARGET --facts FACTS_JSON [--family NEW]

The page carries its captions' fonts inside the program, so every glyph
kept is downloaded by every player. Latin and Cyrillic with their
punctuation cover every caption, number and name the window letters; the
outlines, hinting and layout features of what is kept stay as they are, so
the captions come out as the desktop's do.

The game's facts name the texts the window letters: a cut font that lacks
a letter of one of them, or of the numbers the labels count in, fails the
build rather than letter it in Qt's fallback.

A font under a licence that reserves its name for the original is given
another with --family: NEW takes the place of the family's own name in the
names that identify the font, and the copyright, trademark and licence
names stay whole.
"""

import argparse
import json

from fontTools import subset
from fontTools.ttLib import TTFont

LETTERS = (
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1: the no-break space, « and », accented letters
    (0x0400, 0x045F),  # Cyrillic, Ё and ё among them
    (0x2010, 0x2027),  # dashes, quotes, the ellipsis
    (0x2030, 0x203A),  # per mille, single guillemets
    (0x2116, 0x2116),  # №
)

# Family, unique, full, PostScript, typographic family, WWS family and
# variations PostScript prefix: the names a font is found by.
IDENTIFYING_NAMES = (1, 3, 4, 6, 16, 21, 25)
POSTSCRIPT_NAMES = (6, 25)
FAMILY, TYPOGRAPHIC_FAMILY = 1, 16


def letters():
    return [code for first, last in LETTERS for code in range(first, last + 1)]


# What the labels count in: the score, the seconds, the best score.
NUMBERS = "0123456789-"


def texts_lettered(facts):
    captions = [control["caption"] for control in facts["controls"]]
    return captions + [facts["record_caption"] + NUMBERS, facts["verdict_caption"], NUMBERS]


def check_letters(font, facts, source):
    mapped = font.getBestCmap()
    for text in texts_lettered(facts):
        missing = sorted({letter for letter in text if ord(letter) not in mapped and not letter.isspace()})
        if missing:
            raise SystemExit(f"subset_font.py: the font cut from {source} has no {' '.join(missing)} for «{text}»")


def own_family(font):
    names = font["name"]
    return str(names.getDebugName(TYPOGRAPHIC_FAMILY) or names.getDebugName(FAMILY))


def rename(font, family):
    old = own_family(font)
    for record in font["name"].names:
        if record.nameID not in IDENTIFYING_NAMES:
            continue
        text = record.toUnicode()
        if record.nameID in POSTSCRIPT_NAMES:
            text = text.replace(old.replace(" ", ""), family.replace(" ", ""))
        else:
            text = text.replace(old, family)
        record.string = text
    if own_family(font) != family:
        raise SystemExit(f"subset_font.py: the font names its family {own_family(font)!r}, not {old!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--facts", required=True)
    parser.add_argument("--family")
    arguments = parser.parse_args()

    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # FontForge's own table holds nothing but the times it saved the font.
    options.drop_tables += ["FFTM"]
    font = TTFont(arguments.source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=letters())
    subsetter.subset(font)
    with open(arguments.facts, encoding="utf-8") as facts:
        check_letters(font, json.load(facts), arguments.source)
    if arguments.family:
        rename(font, arguments.family)
    font.save(arguments.target)


if __name__ == "__main__":
    main()
