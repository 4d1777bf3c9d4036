"""Where the window puts things, in client coordinates, and which faces
each picture slot may show."""

from rect import Rect

TITLE = "Брамур"
CLIENT_SIZE = (800, 600)
# The outer top-left corner of the window, frame and all, where it opens.
WINDOW_PLACE = (15, 105)

# Slots: the four ordinary ones take any of the four faces, the special one
# the figure in both its looks.
ORDINARY_FACES = frozenset({"f1.ico", "f2.ico", "f5.ico", "f4.ico"})
SPECIAL_FIRST_LOOK = "f3.ico"
SPECIAL_SECOND_LOOK = "f3b.ico"
SLOTS = {
    "Image2": (Rect(392, 318, 65, 65), ORDINARY_FACES),
    "Image3": (Rect(280, 208, 65, 65), ORDINARY_FACES),
    "Image4": (Rect(480, 224, 65, 65), ORDINARY_FACES),
    "Image6": (Rect(48, 352, 65, 65), ORDINARY_FACES),
    "Image5": (Rect(176, 336, 65, 100), frozenset({SPECIAL_FIRST_LOOK, SPECIAL_SECOND_LOOK})),
}
ORDINARY_SLOTS = ("Image2", "Image3", "Image4", "Image6")
SPECIAL_SLOT = "Image5"

# Labels size themselves to their captions; these areas hold the longest
# caption each one shows in a story, and nothing of their neighbours.
SCORE = Rect(108, 5, 92, 28)            # Label1
SECONDS = Rect(108, 45, 92, 28)         # Label2
SCORE_CAPTION = Rect(12, 5, 90, 28)     # Label3
SECONDS_CAPTION = Rect(12, 45, 94, 28)  # Label4
COUNTDOWN = Rect(172, 437, 60, 28)      # Label5
VERDICT = Rect(181, 310, 64, 24)        # Label6, up to the house wall
RECORD = Rect(436, 53, 170, 24)         # Label7

BUTTONS = {
    "Button2": (Rect(208, 16, 75, 25), "СТАРТ"),
    "Button3": (Rect(320, 16, 81, 25), "ПАУЗА"),
    "Button4": (Rect(440, 16, 81, 25), "СТОП"),
    "Button1": (Rect(672, 16, 91, 25), "ВЫХОД"),
}

# What a player reads at start-up, and where; a button's caption is read
# inside its frame.
CAPTIONS = [
    (SCORE_CAPTION, "Очки:"),
    (SECONDS_CAPTION, "Время:"),
    *((area.shrunk_by(2), caption) for area, caption in BUTTONS.values()),
]
