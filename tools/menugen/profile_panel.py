"""The main menu's profile panel and the player's card in the top bar.

The panel previews any of the pictures "I_0".."I_11" and frames "F_0".."F_2"
(sprites drawn by the program, listed in core/ProfileItems.h), says how a
locked one is obtained, sells some for cakes and saves the previewed pair.
The behaviour is profileChecker on the object PROFILE; the sprite lists sit
on an inactive player-state object (only its lists are used in the menu, so
none of its level hooks run). Imported by main_1_scene.py.
"""

import re
from pathlib import Path

import scene_parts as m

ITEMS_TABLE = Path(__file__).resolve().parents[2] / "core" / "ProfileItems.h"

PROFILE = "ProfileChecker"
PROFILE_SPRITES = "ProfileSprites"
PANEL = m.PROFILE_PANEL
WIN = PANEL + "/Window"
CARD = "Canvas/TopBar/Card"

# One record per picture, in list order: name, how it was obtained (shown once
# unlocked), how to obtain it (shown while locked; the price follows when it
# is sold), price in cakes (None: not sold).
PICTURES = [
    ("Sugar Ant", "", "", None),
    ("Chocolate Ant", "", "", None),
    ("Cake", "A gift to every player: the cake you keep safe.", "Buy it for", 5),
    ("Champagne", "Every level of January 2022 won, or bought with cakes.",
     "Win all 20 levels of January 2022, or buy it for", 40),
    ("Christmas Hat", "A holiday gift to every player.", "A holiday gift to every player.", None),
    ("Christmas Tree", "Every level of December 2021 won, or bought with cakes.",
     "Win all 20 levels of December 2021, or buy it for", 30),
    ("Golden Coin", "The second coin upgrade owned, or bought with cakes.",
     "Buy the second coin upgrade in the shop, or buy it for", 20),
    ("Coin Pile", "The coin boost used 25 times.", "Use the coin boost 25 times to unlock it.", None),
    ("Ant King", "Crowned.", "Kept for a special occasion: it cannot be unlocked yet.", None),
    ("Masked Ant", "A gift to every player.", "A gift to every player.", None),
    ("Milkshake", "The first life upgrade owned, or bought with cakes.",
     "Buy the first life upgrade in the shop, or buy it for", 20),
    ("Ice Cream", "The second life upgrade owned, or bought with cakes.",
     "Buy the second life upgrade in the shop, or buy it for", 30),
]
FRAMES = [
    ("Plain Frame", "", "", None),
    ("Purple Frame", "A gift to every player.", "Buy it for", 5),
    ("Golden Frame", "The coin boost used 35 times, or bought with cakes.",
     "Use the coin boost 35 times, or buy it for", 40),
]
DEFAULTS = {"I_0", "I_1", "F_0"}


def read_items(path=ITEMS_TABLE):
    """The picture and frame identifiers of the game's table, in order."""
    ids = re.findall(r'\{"([IF]_\d+)", "[^"]*"\}', path.read_text(encoding="utf-8"))
    pictures = [i for i in ids if i.startswith("I_")]
    frames = [i for i in ids if i.startswith("F_")]
    if len(pictures) != len(PICTURES) or len(frames) != len(FRAMES):
        raise SystemExit(f"{path}: {len(pictures)} pictures and {len(frames)} frames, but profile_panel.py "
                         f"describes {len(PICTURES)} and {len(FRAMES)}")
    return pictures, frames


PICTURE_IDS, FRAME_IDS = read_items()


def card(name, anchor, pos, size, pivot, calls=None):
    """A saved or previewed pair: the picture with its frame drawn on top."""
    behaviours = [m.rect(anchor, pos, size, pivot=pivot), m.image(m.WHITE, PICTURE_IDS[0], catches=bool(calls))]
    if calls:
        behaviours.append(m.button_behaviour(*calls))
    return m.obj(name, *behaviours, children=[m.obj("Frame", m.fill(), m.image(m.WHITE, FRAME_IDS[0]))])


def open_calls():
    """Opening the panel: previews back to the saved pair, the panel's own refresh and the saved card."""
    return [m.show_popup(PANEL), m.call(PROFILE, "profileChecker", "resetProfileImgs"),
            m.call(PROFILE, "profileChecker", "updateShopProfilePic"),
            m.call(PROFILE, "profileChecker", "updateProfilePic")]


def top_bar_card():
    """The player's card in the top bar (the menu's profile display); it opens the panel."""
    return card("Card", (1, 0.5), (-256, 0), (64, 64), (1, 0.5), open_calls())


def thumbnail(item, index, x, y, method, size=84):
    """A thumbnail that previews its item; a lock covers it until the item is unlocked."""
    children = []
    if item not in DEFAULTS:
        children.append(m.obj("Lock", m.fill(), m.image("#2B1A12A0"), children=[
            m.obj("Icon", m.rect((1, 0), (-2, 2), (28, 28), pivot=(1, 0)), m.image(m.WHITE, "icon_lock"))]))
    return m.obj(item, m.rect((0, 1), (x, y), (size, size), pivot=(0, 1)), m.image(m.WHITE, item, catches=True),
                 m.button_behaviour(m.call(PROFILE, "profileChecker", method, index)), children=children)


def grid(name, items, method, pos, columns):
    size, gap = 84, 12
    thumbs = [thumbnail(item, i, (i % columns) * (size + gap), -(i // columns) * (size + gap), method)
              for i, item in enumerate(items)]
    rows = (len(items) + columns - 1) // columns
    return m.obj(name, m.rect((0, 1), pos, (columns * (size + gap) - gap, rows * (size + gap) - gap), pivot=(0, 1)),
                 children=thumbs)


def caption(name, value, pos, width=300):
    return m.obj(name, m.rect((0, 1), pos, (width, 30), pivot=(0, 1)),
                 m.text(value, 22, m.CHOCOLATE, bold=True, align="MiddleLeft"))


def preview():
    """The previewed pair, its not-owned ribbon, the description and the buy and save buttons."""
    ribbon = m.obj("NotOwned", m.rect((0.5, 0), (0, 8), (180, 34), pivot=(0.5, 0)), m.image("#D8343FE6"),
                   children=[m.label("Not owned", 20)], active=False)
    pair = card("Preview", (0, 1), (60, -96), (220, 220), (0, 1))
    pair["children"].append(ribbon)
    return [
        pair,
        m.obj("Description", m.rect((0, 1), (30, -330), (280, 110), pivot=(0, 1)), m.text("", 19, m.INK)),
        m.button("Buy", (0, 1), (30, -452), (134, 58), m.GOLD, "Buy", [m.call(PROFILE, "profileChecker",
                                                                               "purchaseItem")], pivot=(0, 1)),
        m.button("Save", (0, 1), (176, -452), (134, 58), m.MINT, "Save",
                 [m.call(PROFILE, "profileChecker", "SavePreviewedProfile"),
                  m.call(PROFILE, "profileChecker", "updateProfilePic")], pivot=(0, 1)),
    ]


def profile_panel():
    saved = card("Card", (0, 0.5), (0, 0), (56, 56), (0, 0.5))
    body = preview() + [
        caption("PicturesCaption", "Pictures", (350, -86)),
        grid("Pictures", PICTURE_IDS, "updatePreviewImg", (350, -120), 6),
        caption("FramesCaption", "Frames", (350, -318)),
        grid("Frames", FRAME_IDS, "updatePreviewFrame", (350, -352), 6),
        m.obj("Saved", m.rect((1, 0), (-40, 26), (230, 58), pivot=(1, 0)), children=[
            saved, m.obj("Caption", m.rect((0, 0.5), (66, 0), (164, 40), pivot=(0, 0.5)),
                         m.text("Your card", 20, m.CHOCOLATE, bold=True, align="MiddleLeft"))]),
        m.button("Close", (0.5, 0), (0, 24), (200, 58), m.STEEL, "Close",
                 [m.call(m.POPUPS, "PanelSwitch", "HideAll")], pivot=(0.5, 0)),
    ]
    return m.window("ProfilePanel", (980, 600), "Profile", body)


def record(item, row, grid_name):
    name, obtained, to_obtain, price = row
    fields = {"Purchasable": price is not None, "imgName": name, "howItWasObtained": obtained,
              "howToObtain": to_obtain, "purchasePrice": price or 0}
    if item not in DEFAULTS:
        fields["locked"] = f"{WIN}/{grid_name}/{item}/Lock"
    return fields


def profile_objects():
    """The panel's behaviour and the inactive holder of the sprite lists."""
    checker = {"type": "profileChecker", "fields": {
        "prevImg": WIN + "/Preview", "prevFrame": WIN + "/Preview/Frame", "ownership": WIN + "/Preview/NotOwned",
        "ItemDescription": WIN + "/Description", "purchaseButton": WIN + "/Buy", "saveButton": WIN + "/Save",
        "MainProImg": CARD, "MainProFrame": CARD + "/Frame",
        "prevProImg": WIN + "/Saved/Card", "prevProFrame": WIN + "/Saved/Card/Frame",
        "img": [record(i, r, "Pictures") for i, r in zip(PICTURE_IDS, PICTURES)],
        "frame": [record(i, r, "Frames") for i, r in zip(FRAME_IDS, FRAMES)],
        "PS": PROFILE_SPRITES, "Authy": m.ACCOUNT}}
    sprites = {"type": "player_stats", "fields": {"AllImgSprites": PICTURE_IDS, "AllFrameSprites": FRAME_IDS}}
    return [m.obj(PROFILE, checker), m.obj(PROFILE_SPRITES, sprites, active=False)]


ESCAPE_BUTTONS = [WIN + "/Close"]
