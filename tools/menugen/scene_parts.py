"""The building blocks of the main menu scene, shared by main_1_scene.py and
the panel modules (shop_panel, profile_panel, gifts_panel, settings_panel):
the seasons table of the game, the colours, the widget helpers, the names of
the objects the panels refer to and the order of the pop-ups. It imports no
other module of the generator, so every panel module can import it.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SEASONS_TABLE = ROOT / "core" / "Seasons.h"

# ---- game data ----


def read_seasons_table(path=SEASONS_TABLE):
    """The seasons table of the game (core/Seasons.h): its rows (key, title,
    has levels), the current season and the levels per season."""
    text = path.read_text(encoding="utf-8")
    rows = re.findall(r'\{"(\w+)", "([^"]+)", (true|false)\}', text)
    current = re.search(r'currentSeason = "(\w+)"', text)
    per_season = re.search(r"levelsPerSeason = (\d+)", text)
    if not rows or not current or not per_season:
        sys.exit(f"{path}: cannot read the seasons table (rows, currentSeason, levelsPerSeason)")
    return [(key, title, has == "true") for key, title, has in rows], current.group(1), int(per_season.group(1))


TABLE, CURRENT_SEASON, LEVELS_PER_SEASON = read_seasons_table()
# ---- colours ----

INK = "#2B1A12"
CHOCOLATE = "#6B3E26"
CREAM = "#FFF4E0"
WHITE = "#FFFFFF"
GOLD = "#F2B705"
MINT = "#4CC38A"
SKY = "#3FA9F5"
STEEL = "#7D8A96"
TAB_IDLE = "#C9A27A"
TAB_ACTIVE = "#6B3E26"

# ---- scene helpers ----


def rect(anchor, pos, size, pivot=None, anchor_max=None):
    """A RectTransform anchored at `anchor` (or stretched to `anchor_max`)."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
        "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def fill(inset=0):
    """Stretches over the whole parent, `inset` units in from every edge."""
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), pivot=(0.5, 0.5), anchor_max=(1, 1))


def image(colour=WHITE, sprite="", catches=False, preserve=False):
    fields = {"sprite": sprite, "color": colour, "raycastTarget": catches}
    if preserve:
        fields["preserveAspect"] = True
    return {"type": "Image", "fields": fields}


def text(value, size, colour=INK, bold=False, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "bold": bold, "alignment": align,
                                       "color": colour, "raycastTarget": False}}


def call(obj, behaviour, method, arg=None):
    c = {"object": obj, "behaviour": behaviour, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button_behaviour(*calls, interactable=True):
    b = {"type": "Button", "events": {"onClick": list(calls)}}
    if not interactable:
        b["fields"] = {"interactable": False}
    return b


def obj(name, *behaviours, children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if behaviours:
        o["behaviours"] = list(behaviours)
    if children:
        o["children"] = list(children)
    return o


def label(value, size, colour=WHITE, bold=True, inset=(0, 0, 0, 0), align="MiddleCenter"):
    """A text child covering its parent, inset (left, bottom, right, top)."""
    left, bottom, right, top = inset
    r = rect((0, 0), ((left - right) / 2, (bottom - top) / 2), (-(left + right), -(bottom + top)),
             pivot=(0.5, 0.5), anchor_max=(1, 1))
    return obj("Label", r, text(value, size, colour, bold, align))


def button(name, anchor, pos, size, colour, caption, calls, caption_size=24, sub=None, pivot=None):
    """A skinned push button with a caption (and an optional second line)."""
    children = []
    if sub:
        children.append(label(caption, caption_size, inset=(8, size[1] * 0.42, 8, 6)))
        children.append(obj("Sub", rect((0, 0), (0, 4), (-16, size[1] * 0.42 - 5), pivot=(0.5, 0), anchor_max=(1, 0)),
                            text(sub, 17, WHITE)))
    else:
        children.append(label(caption, caption_size))
    return obj(name, rect(anchor, pos, size, pivot), image(colour, catches=True), button_behaviour(*calls),
               children=children)


def input_field(name, anchor, pos, size, placeholder, content="Standard", pivot=None):
    """A one-line text entry (passwords are shown masked)."""
    return obj(name, rect(anchor, pos, size, pivot), image(WHITE, catches=True),
               {"type": "InputField", "fields": {"placeholder": placeholder, "contentType": content}})


def window(name, size, title, body, active=False):
    """A pop-up: a dimmed backdrop that catches the pointer and a cream window."""
    win = obj("Window", rect((0.5, 0.5), (0, 0), size, pivot=(0.5, 0.5)), image(WHITE, "ui_panel", catches=True),
              children=[obj("Title", rect((0.5, 1), (0, -26), (size[0] - 60, 48), pivot=(0.5, 1)),
                            text(title, 32, CHOCOLATE, bold=True))] + body)
    return obj(name, fill(), image("#1A0F0ABB", catches=True), children=[win], active=active)


# ---- names the panels share ----

MENU = "Menu"
POPUPS = "Popups"
QUIT_PANEL = "Canvas/QuitConfirm"
CARD = "Canvas/SeasonCard"
SEARCH = "Search"
PURPLE = "#8A5CD0"
ACCOUNT = "Account"
ACH_PANEL = "Canvas/Achievements"
BAND = "Canvas/Band"
ACCOUNT_PANELS = ["Canvas/AccountPanel", "Canvas/AccountChoice", "Canvas/AccountLogIn", "Canvas/AccountRegister"]
SHOP_PANEL = "Canvas/ShopPanel"
PROFILE_PANEL = "Canvas/ProfilePanel"
GIFT_PANEL = "Canvas/GiftPanel"
NEWS_PANEL = "Canvas/NewsPanel"
SETTINGS_PANEL = "Canvas/Settings"

# The pop-ups the Popups switch shows by position (one at a time).
POPUP_PANELS = ["Canvas/Confirmation", "Canvas/Error", "Canvas/Leaderboard", "Canvas/FirstRun", ACH_PANEL,
                "Canvas/AdMessage"] + ACCOUNT_PANELS + ["Canvas/RestoreMessage", QUIT_PANEL, SHOP_PANEL,
                                                        PROFILE_PANEL, GIFT_PANEL, NEWS_PANEL, SETTINGS_PANEL]


def show_popup(panel):
    """The call that shows pop-up `panel` (and hides the others)."""
    return call(POPUPS, "PanelSwitch", "Show", POPUP_PANELS.index(panel))


def band_path(name):
    return f"{BAND}/{name}"
