"""The main menu's settings window and the tutorial's place in the menu, for
main_1_scene.py.

The settings window sets the graphics quality (a dropdown), the colour of the
towers' range indicators (four toggles of one group), the master, music and
effects volumes (sliders) and a mute (a toggle). The `settings` behaviour on
the window sets the controls from the stored values each time it is shown;
the controls call it when the player changes them.

The tutorial entry of the bottom band loads the tutorial level and pulses
until the tutorial has been played; the first-run window offers it too.
"""

import scene_parts as ui

PANEL = ui.SETTINGS_PANEL
WINDOW = PANEL + "/Window"
MIXER = "Mixer"
RANGE_COLORS = "RangeColors"
TUTORIAL_SCENE = "tutorial_1"
TUTORIAL_COLOUR = "#2F9C95"
QUALITY_NAMES = ["Low", "Medium", "High", "Ultra"]
# The toggles' colours, as RangeColorChanger draws them.
RANGE_CHOICES = [("blue", "Blue", "#0096FF"), ("silver", "Silver", "#A1A1A1"), ("green", "Green", "#4DFF1A"),
                 ("red", "Red", "#FF6659")]
VOLUMES = [("MasterVolume", "Master volume", "VolumeSetting"), ("MusicVolume", "Music", "MusicVolumeSetting"),
           ("EffectsVolume", "Effects", "EffectsVolumeSetting")]
QUIETEST = 0.0001  # a slider at 0 would be minus infinity decibels
# Esc closes the window through this button.
ESCAPE_BUTTONS = [WINDOW + "/Close"]


def _call(method, arg=None):
    return ui.call(PANEL, "settings", method, arg)


def _caption(name, y, value):
    return ui.obj(name, ui.rect((0, 1), (48, y), (230, 44), pivot=(0, 1)),
                  ui.text(value, 22, ui.CHOCOLATE, bold=True, align="MiddleLeft"))


def _quality():
    drop = ui.obj("Quality", ui.rect((0, 1), (290, -92), (260, 44), pivot=(0, 1)),
                  {"type": "Dropdown", "fields": {"options": QUALITY_NAMES, "value": 2},
                   "events": {"onValueChanged": [_call("SetQuality")]}})
    return [_caption("QualityCaption", -92, "Graphics quality"), drop]


def _colour_toggle(i, choice):
    stored, caption, colour = choice
    return ui.obj(caption, ui.rect((0, 0.5), (i * 112, 0), (104, 44), pivot=(0, 0.5)), children=[
        ui.obj("Box", ui.rect((0, 0.5), (0, 0), (36, 36), pivot=(0, 0.5)), ui.image(ui.WHITE, catches=True),
               {"type": "Toggle", "fields": {"group": WINDOW + "/Colours"},
                "events": {"onValueChanged": [_call("RangeToggled", stored)]}}),
        ui.obj("Swatch", ui.rect((0, 0.5), (42, 0), (18, 18), pivot=(0, 0.5)), ui.image(colour)),
        ui.obj("Label", ui.rect((0, 0.5), (64, 0), (48, 36), pivot=(0, 0.5)),
               ui.text(caption, 15, ui.INK, align="MiddleLeft")),
    ])


def _colours():
    toggles = [_colour_toggle(i, c) for i, c in enumerate(RANGE_CHOICES)]
    group = ui.obj("Colours", ui.rect((0, 1), (290, -156), (448, 44), pivot=(0, 1)),
                   {"type": "ToggleGroup"}, children=toggles)
    return [_caption("ColourCaption", -156, "Range colour"), group]


def _volume(i, volume):
    name, caption, method = volume
    y = -220 - i * 60
    slider = ui.obj(name, ui.rect((0, 1), (290, y), (400, 40), pivot=(0, 1)),
                    {"type": "Slider", "fields": {"minValue": QUIETEST, "maxValue": 1, "value": 1},
                     "events": {"onValueChanged": [_call(method)]}})
    return [_caption(name + "Caption", y, caption), slider]


def _mute():
    y = -220 - len(VOLUMES) * 60
    return ui.obj("Mute", ui.rect((0, 1), (290, y), (300, 44), pivot=(0, 1)), children=[
        ui.obj("Box", ui.rect((0, 0.5), (0, 0), (36, 36), pivot=(0, 0.5)), ui.image(ui.WHITE, catches=True),
               {"type": "Toggle", "events": {"onValueChanged": [_call("MuteSetting")]}}),
        ui.obj("Label", ui.rect((0, 0.5), (48, 0), (240, 36), pivot=(0, 0.5)),
               ui.text("Mute all sound", 20, ui.INK, align="MiddleLeft")),
    ])


def settings_window():
    """The window, hidden; the Popups switch shows it."""
    body = _quality() + _colours()
    for i, volume in enumerate(VOLUMES):
        body += _volume(i, volume)
    body.append(_mute())
    body.append(ui.button("Close", (0.5, 0), (0, 24), (200, 58), ui.STEEL, "Close",
                          [ui.call(ui.POPUPS, "PanelSwitch", "HideAll")], pivot=(0.5, 0)))
    panel = ui.window("Settings", (800, 560), "Settings", body)
    colours = {stored: f"{WINDOW}/Colours/{caption}/Box" for stored, caption, _ in RANGE_CHOICES}
    panel["behaviours"].append({"type": "settings", "fields": {
        "masterMixer": MIXER, "blue": colours["blue"], "silver": colours["silver"], "green": colours["green"],
        "red": colours["red"], "QualityDrop": WINDOW + "/Quality", "masterSlider": WINDOW + "/MasterVolume",
        "musicSlider": WINDOW + "/MusicVolume", "effectsSlider": WINDOW + "/EffectsVolume", "muteToggle": WINDOW + "/Mute/Box",
        "rangeColors": RANGE_COLORS}})
    return panel


def settings_objects():
    """The mixer the volumes go to, the range-colour setters (their renderer
    shares the indicators' material; the menu has no camera, so it is not
    drawn), the updater that sets the controls when the menu is created and
    the tutorial entry's hint."""
    return [
        tutorial_hint(),
        ui.obj(MIXER, {"type": "AudioMixer", "fields": {"mixerName": "Master"}}),
        ui.obj(RANGE_COLORS, {"type": "Renderer", "fields": {"material": "range_indicator"}},
               {"type": "RangeColorChanger", "fields": {"rend": "."}}),
        ui.obj("SettingsUpdater", {"type": "settingsUpdater", "fields": {"LS": ui.MENU, "sets": PANEL}}),
    ]


def open_settings():
    return ui.show_popup(PANEL)


def play_tutorial():
    return ui.call(ui.MENU, "levelSelector", "loadTut", TUTORIAL_SCENE)


def band_entries():
    """The entries of the menu's bottom band: the settings window and the tutorial."""
    return [("Settings", ui.CHOCOLATE, "Settings", "Sound and look", [open_settings()]),
            ("Tutorial", TUTORIAL_COLOUR, "Tutorial", "How to play", [play_tutorial()])]


def with_tutorial_pulse(band):
    """The band with the tutorial entry's animation, which tutChecker switches on
    until the tutorial has been played."""
    for entry in band["children"]:
        if entry["name"] == "Tutorial":
            entry["behaviours"].append({"type": "Animator", "fields": {"state": "pulse"}})
    return band


def tutorial_hint():
    return ui.obj("TutorialHint", {"type": "tutChecker", "fields": {"anim": ui.band_path("Tutorial")}})
