# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Text as tesseract may read it: the letters and marks it is known to take
for one another are made one, so that a reading can be matched against what
the game wrote without hanging on a confusion."""

import re

# Each group reads as its first member. Tesseract takes 1, l, I, i, | and !
# for one another, and O, o and 0, depending on the characters around them;
# quotes come out straight or curly, doubled or single.
CONFUSIONS = ("l1Ii|!", "o0O", '"“”„\'‘’`')
_FORM = str.maketrans({member: group[0] for group in CONFUSIONS for member in group})


def ocr_form(text: str) -> str:
    """The text with every known confusion made one, case folded and each
    run of blanks made one blank."""
    return " ".join(text.casefold().translate(_FORM).split())


def ocr_pattern(*parts: str, gap: str = r"[^\"]*") -> re.Pattern:
    """A pattern that finds the parts, in their OCR form, in a reading's OCR
    form, with `gap` matching whatever stands between two of them."""
    return re.compile(gap.join(re.escape(ocr_form(part)) for part in parts))
