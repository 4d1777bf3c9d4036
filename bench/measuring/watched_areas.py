"""Client coordinates of what is watched on the screen."""

CLIENT = (0, 0, 800, 600)
SCENE_PATCH = (600, 500, 16, 16)
EXIT_BUTTON = (672, 16, 91, 25)
START_BUTTON = (208, 16, 75, 25)
POINTS_CAPTION = (16, 8, 55, 22)
SECONDS = (112, 48, 40, 22)
FIGURE = (176, 336, 65, 100)
FIGURE_SPOT = (176 + 32, 336 + 50)
# Cheap patches that tell a painted window from an unpainted one; the whole
# client area is compared once they match.
FIRST_FRAME_SENTINELS = (SCENE_PATCH, EXIT_BUTTON, POINTS_CAPTION)
WATCHED = (CLIENT, SCENE_PATCH, EXIT_BUTTON, START_BUTTON, POINTS_CAPTION, SECONDS, FIGURE)
