"""The upgrade and boost shop of the main menu scene (used by main_1_scene.py).

The shop behaviour sits on the top-level object "Shop" (so its timed
achievement reports outlive the panel being closed); the panel
"Canvas/ShopPanel" is one of the menu's pop-ups. Its window has three tabs with a
page of item cards each, a description box with the purchase button (or, on
the boosts tab, the video and cakes buttons), a free-cake ad button, and its
own confirmation, error, result and achievement pop-ups on top.

The items' names, descriptions and base prices are configuration and live
here (ITEMS); the shop's code has no built-in value for them.
"""

import scene_parts as ui

SHOP = "Shop"
PANEL = ui.SHOP_PANEL
WINDOW = PANEL + "/Window"
BOOST_ADS = "BoostAds"
TABS = [("Upgrades", "enhancementsSelected"), ("Towers", "TurretsSelected"), ("Boosts", "boostsSelected")]

# One row per item, in the order of the shop's item lists: the list it
# belongs to, its selection operation, name, description, base cost in cakes
# and the picture on its card.
ITEMS = [
    ("enhancementGoods", "life_upg_1", "Extra Life I",
     "Start every level with more lives, and a bigger cake to guard.", 4, "icon_heart"),
    ("enhancementGoods", "life_upg_2_button", "Extra Life II",
     "Even more lives at the start of every level. Needs Extra Life I.", 8, "icon_heart"),
    ("enhancementGoods", "coin_upg_1_button", "Starting Coins I",
     "Start every level with more Ant Coins to build with.", 4, "icon_coin"),
    ("enhancementGoods", "coin_upg_2_button", "Starting Coins II",
     "Even more Ant Coins at the start of every level. Needs Starting Coins I.", 8, "icon_coin"),
    ("enhancementGoods", "slowMo_button", "Slow Motion",
     "Unlocks the slow-motion button in every level.", 3, "icon_star"),
    ("enhancementGoods", "FFW_button", "Fast Forward",
     "Unlocks the fast-forward button in every level.", 3, "icon_star"),
    ("enhancementGoods", "addSprayTowers", "Extra Spray Tower",
     "Build one more ant spray tower in each level (up to five). Each one costs more than the last.", 2,
     "tower_poison"),
    ("enhancementGoods", "upgTaps", "Stronger Taps",
     "Your taps hurt ants more: twice as hard, then almost four times. Two upgrades.", 3, "ant"),
    ("TurretGoods", "unlockbugSpray", "Ant Repellent",
     "The ant spray tower: a cloud that hurts every ant inside it. Adds it to your towers.", 5, "tower_poison"),
    ("TurretGoods", "unlockbugSpray_2", "Ant Repellent II",
     "Lets you upgrade your spray towers to level 2. Needs Ant Repellent.", 8, "tower_poison"),
    ("TurretGoods", "unlockbugSpray_3", "Ant Repellent III",
     "Lets you upgrade your spray towers to level 3, the strongest. Needs Ant Repellent II.", 12, "tower_poison"),
    ("boostGoods", "lifeboost", "Life Boost", "One more life in your next level.", 2, "icon_heart"),
    ("boostGoods", "coinboost", "Coin Boost", "100 more Ant Coins at the start of your next level.", 2, "icon_coin"),
    ("boostGoods", "dropboost", "Drop Boost", "Ants pay half as much again in your next level.", 3, "icon_cake"),
]
LISTS = ["enhancementGoods", "TurretGoods", "boostGoods"]

TAB_TEXTS = {
    "enhanceD": "Permanent upgrades: more lives and coins when a level starts, speed controls, more spray towers "
                "and stronger taps. Pick one to see what it does.",
    "turD": "The ant spray tower and its two upgrades. Pick one to see what it does.",
    "boostD": "A boost lasts for your next level only. Pick one, then pay with cakes or watch a short video.",
}

CARD_W, CARD_H, GAP = 172, 188, 12
SELECTED = "#FFE08A"
PAGE_COLOURS = {"enhancementGoods": "#F25C8A", "TurretGoods": "#4CC38A", "boostGoods": "#3FA9F5"}


def page_path(list_name):
    return f"{WINDOW}/{list_name}"


def card_path(list_name, i):
    return f"{page_path(list_name)}/Item{i}"


def item_card(list_name, i, item):
    _, selection, name, _, cost, picture = item
    col, row = i % 4, i // 4
    return ui.obj(f"Item{i}", ui.rect((0, 1), (col * (CARD_W + GAP), -row * (CARD_H + GAP)), (CARD_W, CARD_H),
                                      pivot=(0, 1)),
                  ui.image(ui.WHITE, "ui_panel", catches=True),
                  ui.button_behaviour(ui.call(SHOP, "upg_shop", selection),
                                      ui.call(page_path(list_name), "PanelSwitch", "Show", i)),
                  children=[
                      ui.obj("Name", ui.rect((0.5, 1), (0, -10), (CARD_W - 16, 44), pivot=(0.5, 1)),
                             ui.text(name, 17, ui.CHOCOLATE, bold=True)),
                      ui.obj("Picture", ui.rect((0.5, 0.5), (0, 4), (72, 72), pivot=(0.5, 0.5)),
                             ui.image(ui.WHITE, picture, preserve=True)),
                      ui.obj("PriceBox", ui.rect((0.5, 0), (0, 10), (CARD_W - 30, 40), pivot=(0.5, 0)),
                             ui.image(PAGE_COLOURS[list_name]), children=[
                                 ui.obj("Icon", ui.rect((0, 0.5), (8, 0), (32, 32), pivot=(0, 0.5)),
                                        ui.image(ui.WHITE, "icon_cake")),
                                 ui.obj("Price", ui.rect((0, 0.5), (46, 0), (CARD_W - 84, 36), pivot=(0, 0.5)),
                                        ui.text(str(cost), 24, ui.WHITE, bold=True, align="MiddleLeft")),
                             ]),
                      ui.obj("SoldOut", ui.fill(), ui.image("#2B1A12B0"), children=[
                          ui.obj("Banner", ui.rect((0.5, 0.5), (0, 0), (CARD_W, 44), pivot=(0.5, 0.5)),
                                 ui.image(ui.GOLD), children=[ui.label("Sold out", 22, ui.INK)]),
                      ], active=False),
                  ])


def items_of(list_name):
    return [item for item in ITEMS if item[0] == list_name]


def item_page(list_name, shown):
    """The cards of one item list; the selected card is tinted (a switch of marks, no panels)."""
    cards = [item_card(list_name, i, item) for i, item in enumerate(items_of(list_name))]
    marks = {"type": "PanelSwitch", "fields": {"tabs": [card_path(list_name, i) for i in range(len(cards))],
                                               "activeTabColor": SELECTED, "idleTabColor": ui.WHITE}}
    return ui.obj(list_name, ui.rect((0, 1), (30, -160), (4 * CARD_W + 3 * GAP, 2 * CARD_H + GAP), pivot=(0, 1)),
                  marks, children=cards, active=shown)


def blueprints(list_name):
    out = []
    for i, (_, _, name, description, cost, _) in enumerate(items_of(list_name)):
        card = card_path(list_name, i)
        out.append({"Item_Name": name, "Item_Description": description, "cost": cost, "itemButton": card,
                    "priceText": card + "/PriceBox/Price", "soldOutText": card + "/SoldOut"})
    return out


def tab_buttons():
    tabs = []
    for i, (caption, operation) in enumerate(TABS):
        colour = ui.TAB_ACTIVE if i == 0 else ui.TAB_IDLE
        tabs.append(ui.button(caption, (0, 1), (30 + i * 212, -92), (200, 52), colour, caption,
                              [ui.call(SHOP, "upg_shop", operation), ui.call(WINDOW, "PanelSwitch", "Show", i),
                               ui.call(page_path(LISTS[i]), "PanelSwitch", "HideAll")],
                              caption_size=22, pivot=(0, 1)))
    return ui.obj("Tabs", ui.fill(), children=tabs)


def side_column():
    """The description of the selection and what can be done with it."""
    shop = lambda operation: ui.call(SHOP, "upg_shop", operation)
    return ui.obj("Side", ui.rect((1, 1), (-30, -160), (340, 456), pivot=(1, 1)), children=[
        ui.obj("Description", ui.rect((0.5, 1), (0, 0), (340, 200), pivot=(0.5, 1)), ui.image("#FBEBD3"), children=[
            ui.obj("Text", ui.fill(14), ui.text(TAB_TEXTS["enhanceD"], 20, ui.INK, align="UpperLeft"))]),
        ui.button("Purchase", (0.5, 1), (0, -214), (300, 72), ui.MINT, "Buy", [shop("purchaseButtonClicked")],
                  caption_size=28, pivot=(0.5, 1)),
        ui.button("VideoBoost", (0.5, 1), (0, -214), (300, 72), "#F25C8A", "Watch a video",
                  [shop("purchaseButtonClicked")], caption_size=22, sub="Free boost", pivot=(0.5, 1)),
        ui.button("CakeBoost", (0.5, 1), (0, -298), (300, 72), ui.GOLD, "Pay with cakes", [shop("buyboost")],
                  caption_size=22, pivot=(0.5, 1)),
        ui.button("FreeCake", (0.5, 0), (-82, 0), (170, 64), "#F25C8A", "Free cake",
                  [ui.call("Ads", "cinemaMaster", "PlayRewardedAd")], caption_size=20, sub="Watch an ad",
                  pivot=(0.5, 0)),
        ui.button("Close", (0.5, 0), (92, 0), (150, 64), ui.STEEL, "Close",
                  [ui.call(ui.POPUPS, "PanelSwitch", "HideAll")], caption_size=22, pivot=(0.5, 0)),
    ])


def cakes_box():
    return ui.obj("Cakes", ui.rect((1, 1), (-30, -92), (190, 52), pivot=(1, 1)), ui.image("#FBEBD3"), children=[
        ui.obj("Icon", ui.rect((0, 0.5), (10, 0), (40, 40), pivot=(0, 0.5)), ui.image(ui.WHITE, "icon_cake")),
        ui.obj("Count", ui.rect((0, 0.5), (56, 0), (60, 40), pivot=(0, 0.5)),
               ui.text("0", 26, ui.CHOCOLATE, bold=True)),
        ui.obj("Caption", ui.rect((0, 0.5), (118, 0), (66, 40), pivot=(0, 0.5)),
               ui.text("Cakes", 19, ui.CHOCOLATE, align="MiddleLeft")),
    ])


def popup(name, size, title, body, closer):
    """A pop-up inside the shop window; `closer` is its dismissing button."""
    panel = ui.window(name, size, title, body + [closer])
    panel["behaviours"].append({"type": "PanelSwitch", "fields": {"panels": [f"{WINDOW}/{name}"]}})
    return panel


def message(height):
    return ui.obj("Message", ui.rect((0.5, 0.5), (0, 16), (520, height), pivot=(0.5, 0.5)), ui.text("", 22, ui.INK))


def confirmation():
    return popup("Confirm", (600, 320), "Are you sure?", [
        message(110),
        ui.button("Yes", (0.5, 0), (-120, 28), (200, 62), ui.MINT, "Yes", [ui.call(SHOP, "upg_shop", "yesButton")],
                  pivot=(0.5, 0)),
    ], ui.button("No", (0.5, 0), (120, 28), (200, 62), ui.STEEL, "No", [ui.call(SHOP, "upg_shop", "refreshShop")],
                 pivot=(0.5, 0)))


def error():
    return popup("Error", (600, 320), "Not this time", [message(130)],
                 ui.button("Ok", (0.5, 0), (0, 28), (200, 62), "#F25C8A", "OK",
                           [ui.call(SHOP, "upg_shop", "refreshShop")], pivot=(0.5, 0)))


def result():
    return popup("Result", (560, 320), "Thank you!", [
        ui.obj("Picture", ui.rect((0.5, 1), (0, -80), (80, 80), pivot=(0.5, 1)), ui.image(ui.WHITE, "icon_tick")),
        ui.obj("Message", ui.rect((0.5, 0), (0, 104), (500, 60), pivot=(0.5, 0)), ui.text("", 22, ui.INK)),
    ], ui.button("Ok", (0.5, 0), (0, 28), (200, 62), ui.MINT, "OK",
                 [ui.call(f"{WINDOW}/Result", "PanelSwitch", "HideAll")], pivot=(0.5, 0)))


def achievement():
    return popup("Achievement", (560, 340), "Achievement unlocked!", [
        ui.obj("Picture", ui.rect((0.5, 1), (0, -80), (90, 90), pivot=(0.5, 1)), ui.image(ui.WHITE, "icon_star")),
        ui.obj("Name", ui.rect((0.5, 0), (0, 104), (500, 50), pivot=(0.5, 0)),
               ui.text("", 26, ui.CHOCOLATE, bold=True)),
    ], ui.button("Ok", (0.5, 0), (0, 28), (200, 62), ui.GOLD, "Hooray!",
                 [ui.call(f"{WINDOW}/Achievement", "PanelSwitch", "HideAll")], pivot=(0.5, 0)))


def shop_panel():
    """The panel (hidden until opened)."""
    pages = [item_page(name, i == 0) for i, name in enumerate(LISTS)]
    panel = ui.window("ShopPanel", (1180, 640), "Upgrade shop",
                      [cakes_box(), tab_buttons()] + pages + [side_column(), result(), confirmation(), error(),
                                                               achievement()])
    win = panel["children"][0]
    win["behaviours"].append({"type": "PanelSwitch", "fields": {
        "panels": [page_path(name) for name in LISTS], "tabs": [f"{WINDOW}/Tabs/{caption}" for caption, _ in TABS],
        "activeTabColor": ui.TAB_ACTIVE, "idleTabColor": ui.TAB_IDLE}})
    return panel


def shop_object():
    side, result_path = f"{WINDOW}/Side", f"{WINDOW}/Result/Window"
    fields = {name: blueprints(name) for name in LISTS}
    fields.update({
        "DescTxt": side + "/Description/Text", "purchaseB": side + "/Purchase", "purchaseBGO": side + "/Purchase",
        "PurchaseStatPanUI": f"{WINDOW}/Result", "purchStatUIText": result_path + "/Message",
        "confPanelImg": result_path + "/Picture", "successSprite": "icon_tick",
        "cakeBoostGO": side + "/CakeBoost", "addBoostGO": side + "/VideoBoost", "cakeBoostB": side + "/CakeBoost",
        "addBoostB": side + "/VideoBoost", "setPurchaseBToAct": True,
        "ConfirmationUI": f"{WINDOW}/Confirm", "costText": f"{WINDOW}/Confirm/Window/Message",
        "ErrorUI": f"{WINDOW}/Error", "ErrorUIText": f"{WINDOW}/Error/Window/Message",
        "AchUI": f"{WINDOW}/Achievement", "achImgLoc": f"{WINDOW}/Achievement/Window/Picture",
        "AchNameUI": f"{WINDOW}/Achievement/Window/Name",
        "Authy": ui.ACCOUNT, "PG": "AchievementList", "mu": SHOP, "CM3": BOOST_ADS})
    fields.update(TAB_TEXTS)
    return ui.obj(SHOP, {"type": "upg_shop", "fields": fields},
                  {"type": "money_updater", "fields": {"cakes_text": f"{WINDOW}/Cakes/Count"}})


def boost_ads_object():
    return ui.obj(BOOST_ADS, {"type": "cinemaMaster3", "fields": {"ushop": SHOP}})


def open_calls():
    """What the menu's shop entry calls: the panel shown on its first tab, refreshed."""
    return [ui.show_popup(PANEL), ui.call(SHOP, "upg_shop", "shopShown"),
            ui.call(SHOP, "upg_shop", "enhancementsSelected"), ui.call(WINDOW, "PanelSwitch", "Show", 0),
            ui.call(page_path(LISTS[0]), "PanelSwitch", "HideAll")]


# Esc closes the topmost open pop-up of the shop, then the shop itself.
ESCAPE_BUTTONS = [f"{WINDOW}/Achievement/Window/Ok", f"{WINDOW}/Result/Window/Ok", f"{WINDOW}/Error/Window/Ok",
                  f"{WINDOW}/Confirm/Window/No", f"{WINDOW}/Side/Close"]
