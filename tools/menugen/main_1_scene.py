#!/usr/bin/env python3
"""Writes the main menu scene assets/scenes/main_1.json.

The menu has 60 level buttons and a handful of pop-up windows; writing them
by hand would repeat the same few blocks hundreds of times, so this script
builds the scene from small helpers and the tables below.

    tools/menugen/main_1_scene.py            rewrite assets/scenes/main_1.json
    tools/menugen/main_1_scene.py --check    exit 1 when the committed file differs

Layout (canvas units, 1280 x 720 reference, y up): a title bar; the season
card on the left with one tab per season and a page of 20 level buttons
each; the special-events card on the right (champion's gambit, tournament,
leaderboard); the band of the menu's entries along the bottom (see BAND). The pop-ups (gambit
confirmation, error, leaderboard, first run) and the loading screen lie on
top and start hidden.
"""

import json
import sys
from pathlib import Path

import gifts_panel
import profile_panel
import settings_panel
import shop_panel
from scene_parts import *  # noqa: F401,F403 (the widget helpers, colours and shared names)

SCENE = ROOT / "assets" / "scenes" / "main_1.json"

GAMBIT_SCENE = "gambit_1"
GAMBIT_COST = 3
GAMBIT_PRIZE = 6  # equal to the gambit level's own cake reward

# The menu's look of each season with levels: the hint under its title and
# the colour of its level buttons.
SEASON_LOOKS = {
    "oct_21": ("An autumn of hungry ants. Win a level to open the next one.", "#E07B39"),
    "dec_21": ("Winter ants march on the holiday cake. Win a level to open the next one.", "#3F8FD8"),
    "jan_22": ("The newest levels. Win a level to open the next one.", "#F25C8A"),
}


def seasons_with_levels():
    """Tabs in table (calendar) order, each with the build index of its first
    level: 0 is this menu, then the seasons' levels in this order."""
    seasons, first = [], 1
    for key, title, has_levels in TABLE:
        if not has_levels:
            continue
        if key not in SEASON_LOOKS:
            sys.exit(f"{Path(__file__).name}: no SEASON_LOOKS entry for the season '{key}' of {SEASONS_TABLE}")
        hint, colour = SEASON_LOOKS[key]
        shown = title + " \u2014 current season" if key == CURRENT_SEASON else title
        seasons.append({"key": key, "page": title[:3], "tab": title, "title": shown, "hint": hint,
                        "colour": colour, "first": first, "month": title})
        first += LEVELS_PER_SEASON
    return seasons


SEASONS = seasons_with_levels()
CURRENT = next(s for s in SEASONS if s["key"] == CURRENT_SEASON)

SEASONAL_LEADERS = [("Marzipan", "03:58"), ("Juniper", "04:12"), ("Toffee Tom", "04:40"),
                    ("Hazel", "05:05"), ("Biscuit", "05:31")]
GAMBIT_LEADERS = [("Hazel", "9"), ("Crumble", "7"), ("Juniper", "6"), ("Pip", "4"), ("Sprinkles", "3")]

# Guest names end with one of these (the account controller picks one of ten).
GUEST_SUFFIXES = ["Ant", "Bee", "Cake", "Donut", "Eclair", "Fudge", "Glaze", "Honey", "Icing", "Jam"]

# ---- the parts of the menu ----

def level_button_path(season, n):
    return f"{CARD}/{season['page']}/Levels/L{n}"


def add_level_marks(level, path, n):
    """A won level's tick (the level selector shows it) and a locked level's
    lock with the reason, shown while the button cannot be pressed."""
    level["children"].append(obj("Won", rect((1, 1), (-4, -4), (26, 26), pivot=(1, 1)), image(WHITE, "icon_tick"),
                                 active=False))
    reason = f"Win level {n - 1} first" if n > 1 else "Locked"
    level["children"].append(obj("Lock", fill(), image("#2B1A12F0", catches=True), children=[
        obj("Icon", rect((0.5, 1), (0, -6), (28, 28), pivot=(0.5, 1)), image(WHITE, "icon_lock")),
        obj("Reason", rect((0, 0), (0, 4), (-8, 26), pivot=(0.5, 0), anchor_max=(1, 0)), text(reason, 15, CREAM)),
    ], active=False))
    level["behaviours"].append({"type": "LockedBadge", "fields": {"control": path, "badge": path + "/Lock"}})


def season_page(season):
    cols, w, h, gap_x, gap_y = 5, 148, 70, 18, 14
    first = season["first"]
    buttons = []
    for j in range(LEVELS_PER_SEASON):
        row, col = divmod(j, cols)
        x = col * (w + gap_x)
        y = -row * (h + gap_y)
        level = button(f"L{j + 1}", (0, 1), (x, y), (w, h), season["colour"], str(j + 1),
                       [call(MENU, "levelSelector", "loadLev", first + j)], caption_size=32, pivot=(0, 1))
        add_level_marks(level, level_button_path(season, j + 1), j + 1)
        buttons.append(level)
    grid_w = cols * w + (cols - 1) * gap_x
    return obj(season["page"], rect((0, 0), (0, 0), (0, -84), pivot=(0.5, 0), anchor_max=(1, 1)), children=[
        obj("Title", rect((0, 1), (32, -8), (560, 40), pivot=(0, 1)),
            text(season["title"], 28, CHOCOLATE, bold=True, align="MiddleLeft")),
        obj("Hint", rect((0, 1), (32, -48), (780, 28), pivot=(0, 1)),
            text(season["hint"], 18, CHOCOLATE, align="MiddleLeft")),
        obj("Levels", rect((0.5, 1), (0, -82), (grid_w, 4 * h + 3 * gap_y), pivot=(0.5, 1)), children=buttons),
    ], active=season["key"] == CURRENT_SEASON)


# The two cards sit centred on the screen's middle (2 units up), so a taller
# window shares its extra height above and below them.
CARDS_Y = 2


def season_card():
    tabs = []
    for i, season in enumerate(SEASONS):
        colour = TAB_ACTIVE if season["key"] == CURRENT_SEASON else TAB_IDLE
        tabs.append(button(season["page"], (0, 1), (24 + i * 214, -18), (200, 50), colour, season["tab"],
                           [call(CARD, "PanelSwitch", "Show", i)], caption_size=21, pivot=(0, 1)))
    switch = {"type": "PanelSwitch", "fields": {
        "panels": [f"{CARD}/{s['page']}" for s in SEASONS],
        "tabs": [f"{CARD}/Tabs/{s['page']}" for s in SEASONS],
        "activeTabColor": TAB_ACTIVE, "idleTabColor": TAB_IDLE,
        "shownAtStart": [s["key"] for s in SEASONS].index(CURRENT_SEASON)}}
    return obj("SeasonCard", rect((0, 0.5), (24, CARDS_Y), (860, 500), pivot=(0, 0.5)), image(WHITE, "ui_panel"), switch,
               children=[obj("Tabs", fill(), children=tabs)] + [season_page(s) for s in SEASONS])


def events_card():
    gambit_sub = f"Pay {GAMBIT_COST} cakes, win {GAMBIT_PRIZE}"
    return obj("EventsCard", rect((1, 0.5), (-24, CARDS_Y), (348, 500), pivot=(1, 0.5)), image(WHITE, "ui_panel"),
               children=[
        obj("Title", rect((0.5, 1), (0, -20), (300, 40), pivot=(0.5, 1)),
            text("Special events", 28, CHOCOLATE, bold=True)),
        button("Gambit", (0.5, 1), (0, -76), (300, 116), GOLD, "Champion's Gambit",
               [call(MENU, "levelSelector", "championGambitClicked")], caption_size=24, sub=gambit_sub,
               pivot=(0.5, 1)),
        button("Tournament", (0.5, 1), (0, -210), (300, 116), SKY, "Tournament",
               [call(MENU, "levelSelector", "tourn_selection")], caption_size=26, sub="A random hard level",
               pivot=(0.5, 1)),
        button("Leaderboard", (0.5, 1), (0, -344), (300, 116), MINT, "Leaderboard",
               [call(POPUPS, "PanelSwitch", "Show", 2),
                call("Canvas/Leaderboard", "leaderBoard", "refreshSeasonal"),
                call("Canvas/Leaderboard", "PanelSwitch", "Show", 0)],
               caption_size=26, sub="The best players", pivot=(0.5, 1)),
    ])


def top_bar():
    return obj("TopBar", rect((0, 1), (0, 0), (0, 88), pivot=(0.5, 1), anchor_max=(1, 1)), image(CHOCOLATE), children=[
        obj("Logo", rect((0, 0.5), (22, 0), (72, 72), pivot=(0, 0.5)), image(WHITE, "cake")),
        obj("Title", rect((0, 0.5), (106, 13), (420, 50), pivot=(0, 0.5)),
            text("Tartwall", 44, CREAM, bold=True, align="MiddleLeft")),
        obj("Tagline", rect((0, 0.5), (108, -26), (440, 24), pivot=(0, 0.5)),
            text("Keep the ants away from the cake!", 18, "#F3D9B8", align="MiddleLeft")),
        *gifts_panel.top_bar_buttons(),
        profile_panel.top_bar_card(),
        obj("Player", rect((1, 0.5), (-332, 0), (180, 40), pivot=(1, 0.5)),
            text("", 20, CREAM, bold=True, align="MiddleRight")),
        obj("CakesBox", rect((1, 0.5), (-24, 0), (220, 60), pivot=(1, 0.5)), image(WHITE, "ui_panel"), children=[
            obj("Icon", rect((0, 0.5), (12, 0), (46, 46), pivot=(0, 0.5)), image(WHITE, "icon_cake")),
            obj("Count", rect((0, 0.5), (64, 0), (60, 44), pivot=(0, 0.5)),
                text("0", 30, CHOCOLATE, bold=True)),
            obj("Caption", rect((0, 0.5), (128, 0), (76, 44), pivot=(0, 0.5)),
                text("Cakes", 20, CHOCOLATE, align="MiddleLeft")),
        ]),
    ])


def background():
    """The garden behind the cards, with ants marching under the bottom band."""
    ants = [obj(f"Ant{i}", rect((0, 0), (x, 50), (40, 40), pivot=(0.5, 0.5)), image(WHITE, "ant"))
            for i, x in enumerate((160, 236, 300, 420, 488))]
    return [
        obj("Background", fill(), image("#F7DDB5")),
        obj("Ground", rect((0, 0), (0, 0), (0, 100), pivot=(0.5, 0), anchor_max=(1, 0)), image("#8CC063"),
            children=[obj("Path", rect((0, 0), (0, 34), (0, 32), pivot=(0.5, 0), anchor_max=(1, 0)),
                          image("#D8B680"))] + ants +
            [obj("Cake", rect((1, 0), (-40, 14), (76, 76), pivot=(1, 0)), image(WHITE, "cake"))]),
    ]


# Addresses the partner search checks the connection with (a plain GET each).
PROBE_URLS = ["https://www.google.com/generate_204", "https://www.cloudflare.com/cdn-cgi/trace",
              "https://example.com/"]


def search_box():
    """The search's message box: headline, sub-line and one button (Cancel or Ok)."""
    win = obj("Window", rect((0.5, 0.5), (0, 0), (660, 320), pivot=(0.5, 0.5)), image(WHITE, "ui_panel", catches=True),
              children=[
                  obj("Picture", rect((0.5, 1), (0, -22), (72, 72), pivot=(0.5, 1)), image(WHITE, "partner_0")),
                  obj("BigText", rect((0.5, 0.5), (0, 30), (600, 80), pivot=(0.5, 0.5)),
                      text("", 28, CHOCOLATE, bold=True)),
                  obj("SmallText", rect((0.5, 0.5), (0, -30), (600, 36), pivot=(0.5, 0.5)), text("", 20, INK)),
                  obj("Button", rect((0.5, 0), (0, 26), (220, 62), pivot=(0.5, 0)), image(STEEL, catches=True),
                      button_behaviour(call(SEARCH, "multiPlayerSceneManager", "MainMenu_button_cancelSearch")),
                      children=[obj("Caption", fill(), text("Cancel", 24, WHITE, bold=True))]),
              ])
    return obj("SearchBox", fill(), image("#1A0F0ABB", catches=True), children=[win], active=False)


def search_object():
    box = "Canvas/SearchBox/Window"
    return obj(SEARCH, {"type": "multiPlayerSceneManager", "fields": {
        "url": PROBE_URLS, "loadingUI": "Canvas/Loading", "searchingUI": "Canvas/SearchBox",
        "mainbutton": f"{box}/Button", "bigText": f"{box}/BigText", "smallText": f"{box}/SmallText",
        "buttonText": f"{box}/Button/Caption", "LS": MENU}})


def confirmation():
    return window("Confirmation", (660, 340), "Champion's Gambit", [
        obj("Message", rect((0.5, 0.5), (0, 12), (580, 130), pivot=(0.5, 0.5)), text("", 22, INK)),
        button("Accept", (0.5, 0), (-120, 28), (220, 62), MINT, "Pay and play",
               [call(MENU, "levelSelector", "infLevSelector", GAMBIT_SCENE)], pivot=(0.5, 0)),
        button("Cancel", (0.5, 0), (120, 28), (220, 62), STEEL, "Not now",
               [call(POPUPS, "PanelSwitch", "HideAll")], pivot=(0.5, 0)),
    ])


def quit_confirmation():
    return window("QuitConfirm", (560, 300), "Leave the game?", [
        obj("Message", rect((0.5, 0.5), (0, 10), (480, 80), pivot=(0.5, 0.5)),
            text("Your progress is saved. See you soon!", 22, INK)),
        button("Leave", (0.5, 0), (-120, 28), (200, 62), "#F25C8A", "Quit", [call(MENU, "quit_manager", "Quit_G")],
               pivot=(0.5, 0)),
        button("Stay", (0.5, 0), (120, 28), (200, 62), MINT, "Stay", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(0.5, 0)),
    ])


def error_panel():
    return window("Error", (620, 320), "Not this time", [
        obj("Message", rect((0.5, 0.5), (0, 10), (540, 130), pivot=(0.5, 0.5)), text("", 22, INK)),
        button("Ok", (0.5, 0), (0, 28), (200, 62), "#F25C8A", "OK", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(0.5, 0)),
    ])


def leaderboard():
    board = "Canvas/Leaderboard"
    tabs = [button(name, (0.5, 1), (-236 + i * 236, -86), (228, 50), TAB_ACTIVE if i == 0 else TAB_IDLE, caption,
                   [call(board, "leaderBoard", method), call(board, "PanelSwitch", "Show", i)],
                   caption_size=19, pivot=(0.5, 1))
            for i, (name, caption, method) in enumerate([("Seasonal", "Seasonal", "refreshSeasonal"),
                                                         ("Gambit", "Champion's Gambit", "refreshgambit"),
                                                         ("Challenge", "Challenges", "refreshChallenge")])]
    rows = []
    for i, (name, value) in enumerate(SEASONAL_LEADERS):
        shade = "#F3DFC1" if i % 2 == 0 else "#FBEBD3"
        rows.append(obj(f"Row{i + 1}", rect((0.5, 1), (0, -196 - i * 52), (620, 48), pivot=(0.5, 1)), image(shade),
                        children=[
                            obj("Rank", rect((0, 0.5), (16, 0), (40, 40), pivot=(0, 0.5)),
                                text(str(i + 1), 22, CHOCOLATE, bold=True)),
                            obj("Name", rect((0, 0.5), (72, 0), (320, 40), pivot=(0, 0.5)),
                                text(name, 22, INK, align="MiddleLeft")),
                            obj("Value", rect((1, 0.5), (-20, 0), (180, 40), pivot=(1, 0.5)),
                                text(value, 22, INK, bold=True, align="MiddleRight")),
                        ]))
    header = obj("Header", rect((0.5, 1), (0, -150), (620, 40), pivot=(0.5, 1)), children=[
        obj("Player", rect((0, 0.5), (72, 0), (320, 36), pivot=(0, 0.5)),
            text("Player", 20, CHOCOLATE, bold=True, align="MiddleLeft")),
        obj("Value", rect((1, 0.5), (-20, 0), (180, 36), pivot=(1, 0.5)),
            text("Time", 20, CHOCOLATE, bold=True, align="MiddleRight")),
    ])
    close = button("Close", (0.5, 0), (0, 24), (200, 58), STEEL, "Close", [call(POPUPS, "PanelSwitch", "HideAll")],
                   pivot=(0.5, 0))
    panel = window("Leaderboard", (760, 560), "Leaderboard", tabs + [header] + rows + [close])
    row_path = board + "/Window/Row{}/{}"
    panel["behaviours"] += [
        {"type": "leaderBoard", "fields": {
            "WinnersNamesTMP": [row_path.format(i + 1, "Name") for i in range(len(rows))],
            "time": [row_path.format(i + 1, "Value") for i in range(len(rows))],
            "time_amount": board + "/Window/Header/Value",
            "SeasonalWinnersNames": [{"PersonsNAme": n, "time": t} for n, t in SEASONAL_LEADERS],
            "GambitWinnersNames": [{"PersonsNAme": n, "time": t} for n, t in GAMBIT_LEADERS]}},
        {"type": "PanelSwitch", "fields": {
            "tabs": [board + f"/Window/{name}" for name in ("Seasonal", "Gambit", "Challenge")],
            "activeTabColor": TAB_ACTIVE, "idleTabColor": TAB_IDLE}},
    ]
    return panel


def first_run():
    body = ("Ants are marching on your cake! Build towers beside their path, tap ants to squash them, "
            "and win levels to earn cakes.")
    return window("FirstRun", (700, 420), "Welcome to Tartwall!", [
        obj("Cake", rect((0.5, 1), (0, -84), (96, 96), pivot=(0.5, 1)), image(WHITE, "cake")),
        obj("Message", rect((0.5, 0.5), (0, -34), (600, 96), pivot=(0.5, 0.5)), text(body, 22, INK)),
        obj("Hint", rect((0.5, 0), (0, 98), (600, 30), pivot=(0.5, 0)),
            text(f"Start with level 1 of {CURRENT['month']}.", 18, CHOCOLATE)),
        button("Tutorial", (0.5, 0), (-130, 26), (240, 62), SKY, "Play the tutorial",
               [settings_panel.play_tutorial()], caption_size=22, pivot=(0.5, 0)),
        button("Play", (0.5, 0), (130, 26), (240, 62), MINT, "Let's play!", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(0.5, 0)),
    ])


def loading():
    return obj("Loading", fill(), image("#2B1A12", catches=True), children=[
        obj("Cake", rect((0.5, 0.5), (0, 110), (120, 120), pivot=(0.5, 0.5)), image(WHITE, "cake")),
        obj("Caption", rect((0.5, 0.5), (0, 20), (400, 50), pivot=(0.5, 0.5)),
            text("Loading...", 34, CREAM, bold=True)),
        obj("Bar", rect((0.5, 0.5), (0, -40), (600, 30), pivot=(0.5, 0.5)),
            {"type": "Slider", "fields": {"interactable": False}}),
    ], active=False)


# ---- online services: achievements, the cake ad, the configuration gate ----

# The achievement list by position, shared with the level generator (the
# gambit level shows the gambit achievement's unlock pop-up).
ACHIEVEMENTS = json.loads((Path(__file__).resolve().parents[1] / "levelgen" / "parts" /
                           "achievements.json").read_text(encoding="utf-8"))
ACH_ROWS = [a for a in ACHIEVEMENTS if a["AchName"]]  # positions 2 to 4 hold no achievement
UPDATE_TEXT = "A new version of Tartwall is out! Please update the game to keep playing."
INACTIVE_TEXT = "Tartwall is taking a break right now. Please come back a little later!"


def ach_row_path(a, part=""):
    return f"{ACH_PANEL}/Window/List/A{a['position']}" + (f"/{part}" if part else "")


def achievement_row(i, a):
    col, row = divmod(i, 5)
    return obj(f"A{a['position']}", rect((0, 1), (col * 520, -row * 84), (504, 76), pivot=(0, 1)), image("#FBEBD3"),
               children=[
                   obj("Picture", rect((0, 0.5), (10, 0), (56, 56), pivot=(0, 0.5)), image(WHITE, a["AchSprite"]),
                       children=[obj("Cover", fill(), image("#2B1A12C0"))]),
                   obj("Name", rect((0, 1), (76, -4), (270, 26), pivot=(0, 1)),
                       text(a["AchName"], 19, CHOCOLATE, bold=True, align="MiddleLeft")),
                   obj("Description", rect((0, 1), (76, -31), (270, 20), pivot=(0, 1)),
                       text(a["AchDes"], 14, INK, align="MiddleLeft")),
                   obj("Bar", rect((0, 0), (76, 8), (200, 14), pivot=(0, 0)),
                       {"type": "Slider", "fields": {"interactable": False}}),
                   obj("Percent", rect((0, 0), (284, 4), (70, 20), pivot=(0, 0)),
                       text("0%", 14, CHOCOLATE, align="MiddleLeft")),
                   button("Claim", (1, 0.5), (-10, 0), (136, 52), MINT, "Claim Reward",
                          [call("AchievementList", "PlayGames", "claimAchReward", a["position"])], caption_size=16,
                          sub=f"+{a['AchRew']} cakes", pivot=(1, 0.5)),
               ])


def achievements_panel():
    rows = [achievement_row(i, a) for i, a in enumerate(ACH_ROWS)]
    signing = obj("SignIn", rect((0.5, 0), (0, 24), (1040, 58), pivot=(0.5, 0)), children=[
        button("Platform", (0, 0.5), (0, 0), (250, 58), SKY, "Sign in",
               [call("AchievementList", "PlayGames", "InitPlayGamesServices")], caption_size=20, pivot=(0, 0.5)),
        button("Local", (0, 0.5), (266, 0), (250, 58), SKY, "Quick sign-in",
               [call("AchievementList", "PlayGames", "GplayLogIn")], caption_size=20, pivot=(0, 0.5)),
        button("Screen", (0, 0.5), (532, 0), (250, 58), GOLD, "All achievements",
               [call("AchievementList", "PlayGames", "ShowAchievements")], caption_size=20, pivot=(0, 0.5)),
        button("Close", (1, 0.5), (0, 0), (200, 58), STEEL, "Close", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(1, 0.5)),
    ])
    overlay = obj("SigningIn", fill(), image("#1A0F0ADD", catches=True), children=[
        obj("Text", rect((0.5, 0.5), (0, 0), (800, 60), pivot=(0.5, 0.5)), text("Loading...", 30, CREAM, bold=True))])
    return window("Achievements", (1100, 640), "Achievements", [
        obj("List", rect((0.5, 1), (0, -84), (1024, 420), pivot=(0.5, 1)), children=rows), signing, overlay])


def achievements_object():
    entries = []
    for a in ACHIEVEMENTS:
        entry = {k: v for k, v in a.items() if k != "position"}
        if a["AchName"]:
            entry.update({"claimButton": ach_row_path(a, "Claim"), "ClaimButtonText": ach_row_path(a, "Claim/Label"),
                          "blackHidingSprite": ach_row_path(a, "Picture/Cover"),
                          "progressBar": ach_row_path(a, "Bar"), "progresPct": ach_row_path(a, "Percent")})
        entries.append(entry)
    return obj("AchievementList", {"type": "PlayGames", "fields": {
        "loadingUi": f"{ACH_PANEL}/Window/SigningIn", "loadingUIText": f"{ACH_PANEL}/Window/SigningIn/Text",
        "Achivement": entries}})


def ad_message():
    """The cake ad's message; its OK closes only the message (the shop may be open beneath)."""
    panel = window("AdMessage", (640, 330), "Free cake", [
        obj("Message", rect((0.5, 0.5), (0, 10), (560, 140), pivot=(0.5, 0.5)), text("", 22, INK)),
        button("Ok", (0.5, 0), (0, 28), (200, 62), "#F25C8A", "OK",
               [call("Canvas/AdMessage", "PanelSwitch", "HideAll")], pivot=(0.5, 0)),
    ])
    panel["behaviours"].append({"type": "PanelSwitch", "fields": {"panels": ["Canvas/AdMessage"]}})
    return panel


def ads_object():
    return obj("Ads", {"type": "cinemaMaster", "fields": {
        "errorUI": "Canvas/AdMessage", "errorText": "Canvas/AdMessage/Window/Message", "Authy": ACCOUNT}})


def restore_message():
    return window("RestoreMessage", (640, 330), "Restore from cloud", [
        obj("Message", rect((0.5, 0.5), (0, 10), (560, 140), pivot=(0.5, 0.5)), text("", 22, INK)),
        button("Ok", (0.5, 0), (0, 28), (200, 62), "#F25C8A", "OK", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(0.5, 0)),
    ])


def restore_ads_object():
    """The restore ad the account controller plays before a cloud restore."""
    return obj("RestoreAds", {"type": "cinemaMaster2", "fields": {
        "errorUIAds": "Canvas/RestoreMessage", "text": "Canvas/RestoreMessage/Window/Message", "authy": ACCOUNT}})


def gate_notice():
    return window("Notice", (700, 360), "Tartwall", [
        obj("Message", rect((0.5, 0.5), (0, 10), (600, 150), pivot=(0.5, 0.5)), text("", 24, INK)),
        button("Ok", (0.5, 0), (0, 28), (200, 62), CHOCOLATE, "OK", [call("Gate", "statChecker", "okStat")],
               pivot=(0.5, 0)),
    ])


def gate_object():
    blocked = ["Canvas/EventsCard/Gambit", "Canvas/EventsCard/Tournament", "Canvas/EventsCard/Leaderboard",
               band_path("ShopButton"), band_path("Achievements"), band_path("FreeCake"), band_path("Coop")]
    return obj("Gate", {"type": "statChecker", "fields": {
        "gameUI": "Canvas/Notice", "Descritpion": "Canvas/Notice/Window/Message",
        "gameNeedsUpdateD": UPDATE_TEXT, "GameIsInactiveD": INACTIVE_TEXT,
        "statC": CARD, "GM": MENU, "player": "Boot", "buttons": blocked}})


def show_account(panel):
    """Shows one of the account windows (and hides the other pop-ups)."""
    return show_popup(panel)


def account_panel():
    """The player's name and cakes, and the account controls: cloud save and
    restore and log-out for account holders, log-in or sign-up for guests."""
    auth = lambda method: call(ACCOUNT, "Auth", method)
    return window("AccountPanel", (700, 460), "Account", [
        obj("Name", rect((0.5, 1), (0, -88), (600, 44), pivot=(0.5, 1)), text("", 28, INK, bold=True)),
        obj("CakesLabel", rect((0.5, 1), (-60, -136), (120, 36), pivot=(0.5, 1)), text("Cakes:", 22, CHOCOLATE)),
        obj("Cakes", rect((0.5, 1), (60, -136), (120, 36), pivot=(0.5, 1)), text("0", 24, CHOCOLATE, bold=True)),
        button("Save", (0.5, 1), (-150, -196), (260, 64), MINT, "Save to cloud", [auth("voluntarySave")],
               pivot=(0.5, 1)),
        button("Restore", (0.5, 1), (150, -196), (260, 64), SKY, "Restore from cloud", [auth("RestorData")],
               pivot=(0.5, 1)),
        button("LogOut", (0.5, 1), (0, -280), (260, 58), STEEL, "Log out", [auth("signout")], pivot=(0.5, 1)),
        button("Init", (0.5, 1), (0, -280), (320, 58), GOLD, "Log in or sign up",
               [show_account("Canvas/AccountChoice")], pivot=(0.5, 1)),
        button("Close", (0.5, 0), (0, 24), (200, 58), STEEL, "Close", [call(POPUPS, "PanelSwitch", "HideAll")],
               pivot=(0.5, 0)),
    ])


def account_choice():
    return window("AccountChoice", (640, 380), "Keep your cakes safe", [
        obj("Message", rect((0.5, 1), (0, -86), (560, 80), pivot=(0.5, 1)),
            text("Log in to keep your progress in the cloud, or sign up for a new account.", 22, INK)),
        button("LogIn", (0.5, 0), (-140, 112), (240, 62), MINT, "Log in", [show_account("Canvas/AccountLogIn")],
               pivot=(0.5, 0)),
        button("Register", (0.5, 0), (140, 112), (240, 62), SKY, "Sign up",
               [show_account("Canvas/AccountRegister")], pivot=(0.5, 0)),
        button("Guest", (0.5, 0), (0, 28), (280, 58), STEEL, "Play as a guest",
               [call(POPUPS, "PanelSwitch", "HideAll")], pivot=(0.5, 0)),
    ])


def account_form(name, title, fields, status, confirm, size):
    """A form of labelled input fields, a status line and confirm/back buttons."""
    body = []
    for i, (field, placeholder, content) in enumerate(fields):
        body.append(input_field(field, (0.5, 1), (0, -92 - i * 64), (520, 52), placeholder, content, pivot=(0.5, 1)))
    y = -92 - len(fields) * 64
    body.append(obj("Status", rect((0.5, 1), (0, y - 4), (580, 52), pivot=(0.5, 1)), text(status, 19, INK)))
    body.append(button("Submit", (0.5, 0), (-130, 26), (220, 60), MINT, confirm[0],
                       [call(ACCOUNT, "Auth", confirm[1])], pivot=(0.5, 0)))
    body.append(button("Back", (0.5, 0), (130, 26), (220, 60), STEEL, "Back",
                       [call(ACCOUNT, "Auth", "clearFields"), show_account("Canvas/AccountChoice")], pivot=(0.5, 0)))
    return window(name, size, title, body)


def account_log_in():
    panel = account_form("AccountLogIn", "Log in", [("Email", "E-mail", "EmailAddress"),
                                                    ("Password", "Password", "Password")],
                         "Who is that in the horizon is see...  Is it our beloved hero ?", ("Log in", "LoginButton"),
                         (660, 480))
    panel["children"][0]["children"].append(
        obj("Forgot", rect((0.5, 0), (0, 96), (560, 28), pivot=(0.5, 0)),
            text("Forgot your password? Our support team can help.", 17, INK)))
    return panel


def account_register():
    return account_form("AccountRegister", "Sign up", [("Name", "Player name", "Standard"),
                                                       ("Email", "E-mail", "EmailAddress"),
                                                       ("Password", "Password", "Password"),
                                                       ("Confirm", "Password again", "Password")],
                        "Oh.. a new challenger. Did you come to outsmart us?", ("Sign up", "RegeButton"),
                        (660, 600))


def account_message():
    """The account's message; its OK closes the message (not one of the Popups) and shows the account panel."""
    panel = window("AccountMessage", (640, 340), "Account", [
        obj("Message", rect((0.5, 0.5), (0, 10), (560, 150), pivot=(0.5, 0.5)), text("", 21, INK)),
        button("Ok", (0.5, 0), (0, 28), (200, 62), "#F25C8A", "OK",
               [call("Canvas/AccountMessage", "PanelSwitch", "HideAll"), show_account("Canvas/AccountPanel")],
               pivot=(0.5, 0)),
    ])
    panel["behaviours"].append({"type": "PanelSwitch", "fields": {"panels": ["Canvas/AccountMessage"]}})
    return panel


def account_busy():
    return obj("AccountBusy", fill(), image("#1A0F0ABB", catches=True), children=[
        obj("Caption", rect((0.5, 0.5), (0, 0), (400, 50), pivot=(0.5, 0.5)),
            text("Please wait...", 30, CREAM, bold=True)),
    ], active=False)


def account_object():
    """The account controller; it survives scene loads."""
    panel, log_in, register = "Canvas/AccountPanel/Window", "Canvas/AccountLogIn/Window", "Canvas/AccountRegister/Window"
    return obj(ACCOUNT, {"type": "Auth", "fields": {
        "ChoiceUI": "Canvas/AccountChoice", "RegesteryUI": "Canvas/AccountRegister", "LogInUI": "Canvas/AccountLogIn",
        "loadingUI": "Canvas/AccountBusy", "ErrorUISettings": "Canvas/AccountMessage",
        "ErrorTextField": "Canvas/AccountMessage/Window/Message",
        "PlayerName": panel + "/Name", "playerN": "Canvas/TopBar/Player", "playerC": panel + "/Cakes",
        "saveButton": panel + "/Save", "initButton": panel + "/Init", "LogOut": panel + "/LogOut",
        "forgotPassword": log_in + "/Forgot", "emailField": log_in + "/Email", "passField": log_in + "/Password",
        "Uname": register + "/Name", "EmailRege": register + "/Email", "Pass": register + "/Password",
        "PassConfirm": register + "/Confirm", "LogInMessage": log_in + "/Status",
        "WarningRegeText": register + "/Status",
        "successColor": "#2E9E5B", "FailedColor": "#D8343F", "Dcolor": INK, "m": GUEST_SUFFIXES,
        "CM2": "RestoreAds"}})


def menu_object():
    by_key = {s["key"]: s for s in SEASONS}
    buttons = lambda key: [level_button_path(by_key[key], n) for n in range(1, LEVELS_PER_SEASON + 1)]
    earlier = [{"SeasonName": key, "SeasonTMPUIName": f"{CARD}/{by_key[key]['page']}/Title",
                "LevelsButton": buttons(key)} for key in by_key if key != CURRENT_SEASON]
    selector = {"type": "levelSelector", "fields": {
        "LoadingUI": "Canvas/Loading", "progressBar": "Canvas/Loading/Bar",
        "levelButtons": buttons(CURRENT_SEASON), "PermaLevelsParams": earlier,
        "infLevCost": GAMBIT_COST, "intLevRew": GAMBIT_PRIZE,
        "ConfirmationUI": "Canvas/Confirmation", "textForConfirmation": "Canvas/Confirmation/Window/Message",
        "errorUI": "Canvas/Error", "TextplaceHolder": "Canvas/Error/Window/Message"}}
    cakes = {"type": "money_updater", "fields": {"cakes_text": "Canvas/TopBar/CakesBox/Count"}}
    quit_panel = {"type": "quit_manager", "fields": {"quit_canvas": "Canvas/QuitConfirm"}}
    return obj(MENU, selector, cakes, quit_panel)


def show_quit():
    return show_popup(QUIT_PANEL)


# ---- the bottom band ----
# One row of equal entries along the bottom of the menu, in this order. Each
# row: object name, colour, caption, sub-line, and the calls of its button.
# A panel of the menu adds its entry here.
BAND_ENTRY = (144, 70)
BAND_GAP = 12
BAND_WIDTH = 1232  # at most: entries narrow to fit the 1280 units of the screen


def band_entries():
    return [
        ("ShopButton", MINT, "Shop", "Upgrades, boosts", shop_panel.open_calls()),
        ("ProfileButton", "#E07B39", "Profile", "Your card", profile_panel.open_calls()),
    ] + settings_panel.band_entries() + [
        ("Achievements", GOLD, "Achievements", "Your trophies",
         [show_popup(ACH_PANEL), call("AchievementList", "PlayGames", "refreshAch")]),
        ("FreeCake", "#F25C8A", "Free cake", "Watch an ad", [call("Ads", "cinemaMaster", "PlayRewardedAd")]),
        ("AccountButton", SKY, "Account", "Cloud save",
         [show_account("Canvas/AccountPanel"), call(ACCOUNT, "Auth", "updatePlayerInfo")]),
        ("Coop", PURPLE, "Co-op", "Play with an ally",
         [call(SEARCH, "multiPlayerSceneManager", "chooseACoopMultiLvl")]),
        ("Quit", STEEL, "Quit", "Leave the game", [show_quit()]),
    ]


def bottom_band():
    """The menu's entries, centred in a row along the bottom edge."""
    entries = band_entries()
    gaps = (len(entries) - 1) * BAND_GAP
    width, height = min(BAND_ENTRY[0], (BAND_WIDTH - gaps) // len(entries)), BAND_ENTRY[1]
    row = len(entries) * width + gaps
    buttons = [button(name, (0, 0.5), (i * (width + BAND_GAP), 0), (width, height), colour, caption, calls,
                      caption_size=21, sub=sub, pivot=(0, 0.5))
               for i, (name, colour, caption, sub, calls) in enumerate(entries)]
    return obj("Band", rect((0.5, 0), (0, 14), (row, height), pivot=(0.5, 0)), children=buttons)


def scene():
    popups = {"type": "PanelSwitch", "fields": {"panels": POPUP_PANELS}}
    # Esc closes the open pop-up (its dismissing button; the co-op search box's button cancels the search
    # or closes its message); with none open it asks whether to quit.
    keys = {"type": "KeyBindings", "fields": {"escapeButtons": shop_panel.ESCAPE_BUTTONS + [
        "Canvas/QuitConfirm/Window/Stay", "Canvas/Confirmation/Window/Cancel", "Canvas/Error/Window/Ok",
        "Canvas/Leaderboard/Window/Close", "Canvas/Achievements/Window/SignIn/Close", "Canvas/AdMessage/Window/Ok",
        "Canvas/AccountPanel/Window/Close", "Canvas/AccountLogIn/Window/Back", "Canvas/AccountRegister/Window/Back",
        "Canvas/FirstRun/Window/Play", "Canvas/SearchBox/Window/Button", "Canvas/AccountChoice/Window/Guest",
        "Canvas/AccountMessage/Window/Ok", "Canvas/RestoreMessage/Window/Ok"] + profile_panel.ESCAPE_BUTTONS +
        gifts_panel.ESCAPE_BUTTONS + settings_panel.ESCAPE_BUTTONS},
        "events": {"onEscape": [show_quit()]}}
    canvas = obj("Canvas", {"type": "Canvas", "fields": {"referenceResolution": [1280, 720],
                                                                "screenMatchMode": "expand"}}, keys, children=(
        background() + [top_bar(), season_card(), events_card(), settings_panel.with_tutorial_pulse(bottom_band()),
                        confirmation(), error_panel(), leaderboard(), first_run(), achievements_panel(),
                        shop_panel.shop_panel(),
                        ad_message(), account_panel(), account_choice(), account_log_in(), account_register(),
                        account_message(), account_busy(), restore_message(), search_box(), quit_confirmation(),
                        profile_panel.profile_panel(), gifts_panel.gift_panel(), gifts_panel.news_panel(),
                        settings_panel.settings_window(), loading(),
                        gate_notice()]))
    # The save is restored first, so the level selector locks by the restored progress.
    # The menu's own music loop (written by tools/synth_audio).
    music = obj("Music", {"type": "AudioSource", "fields": {"loop": True, "volume": 0.7}},
                {"type": "mixer", "fields": {"source": "Music", "clips": ["music_menu"]}})
    return {"objects": [
        obj("Boot", {"type": "Updater", "fields": {"initUI": "Canvas/FirstRun"}}),
        menu_object(),
        account_object(),
        search_object(),
        music,
        obj(POPUPS, popups),
        achievements_object(),
        ads_object(),
        shop_panel.shop_object(),
        shop_panel.boost_ads_object(),
        restore_ads_object(),
        gate_object(),
        *profile_panel.profile_objects(),
        *gifts_panel.gift_objects(),
        *settings_panel.settings_objects(),
        canvas,
    ]}


def render(value, depth=0):
    """JSON with one object member per line and short arrays of numbers or
    strings kept on one line, so the file stays readable and diffs stay small."""
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, dict):
        members = [f"{inner}{json.dumps(k)}: {render(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}" if members else "{}"
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False)
        if all(not isinstance(v, (dict, list)) for v in value) and len(flat) <= 80:
            return flat
        return "[\n" + ",\n".join(inner + render(v, depth + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def main():
    rendered = render(scene()) + "\n"
    if "--check" in sys.argv[1:]:
        if SCENE.read_text(encoding="utf-8") != rendered:
            print(f"{SCENE} is out of date: run {Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    SCENE.write_text(rendered, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
