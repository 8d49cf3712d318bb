"""The main menu's update gift, update news and daily-bonus clock.

The gift button (top bar) claims this season's gift once; the season is the
one the inactive level manager SEASON names. The news button opens the news
panel, marks the news as seen and hides its badge. Imported by main_1_scene.py.
"""

import scene_parts as m

GIFTS = "Gifts"
SEASON = "Season"
GIFT_AMOUNT = 5
GIFT_PANEL = m.GIFT_PANEL
NEWS_PANEL = m.NEWS_PANEL
NEWS_BUTTON = "Canvas/TopBar/News"
NEWS = ("This update brings profile pictures and frames: unlock them by playing, or buy some with cakes, "
        "and show them on your card in every level. Each monthly update also brings a small thank-you gift.")


def top_bar_buttons():
    """The gift button (shown while this season's gift is unclaimed) and the news button with its badge."""
    gift = m.button("Gift", (1, 0.5), (-632, 0), (96, 48), "#F25C8A", "Gift",
                    [m.call(GIFTS, "upgGifts", "claimGift"), m.call(GIFTS, "dailyBonusMaster", "updateStamp")],
                    caption_size=21, pivot=(1, 0.5))
    gift["active"] = False
    news = m.button("News", (1, 0.5), (-524, 0), (96, 48), m.SKY, "News",
                    [m.show_popup(NEWS_PANEL), m.call("ProfileSprites", "player_stats", "sawupdNews"),
                     m.call(NEWS_BUTTON, "PanelSwitch", "HideAll")], caption_size=21, pivot=(1, 0.5))
    news["behaviours"].append({"type": "PanelSwitch", "fields": {"panels": [NEWS_BUTTON + "/Badge"]}})
    news["children"].append(m.obj("Badge", m.rect((1, 1), (10, 10), (26, 26), pivot=(1, 1)),
                                  m.image(m.WHITE, "icon_star")))
    return [gift, news]


def gift_panel():
    return m.window("GiftPanel", (720, 380), "A gift for you!", [
        m.obj("Cake", m.rect((0.5, 1), (0, -80), (72, 72), pivot=(0.5, 1)), m.image(m.WHITE, "icon_cake")),
        m.obj("Message", m.rect((0.5, 0.5), (0, -28), (660, 150), pivot=(0.5, 0.5)), m.text("", 20, m.INK)),
        # Closing the note refreshes the gift button: the claimed gift's button goes.
        m.button("Ok", (0.5, 0), (0, 24), (200, 58), m.MINT, "Thanks!",
                 [m.call(m.POPUPS, "PanelSwitch", "HideAll"), m.call(GIFTS, "upgGifts", "giftStatRefresh")],
                 pivot=(0.5, 0)),
    ])


def news_panel():
    return m.window("NewsPanel", (700, 360), "What's new", [
        m.obj("Message", m.rect((0.5, 0.5), (0, 10), (620, 170), pivot=(0.5, 0.5)), m.text(NEWS, 21, m.INK)),
        m.button("Close", (0.5, 0), (0, 24), (200, 58), m.STEEL, "Close", [m.call(m.POPUPS, "PanelSwitch", "HideAll")],
                 pivot=(0.5, 0)),
    ])


def gift_objects():
    """The gift, news and clock behaviours, and the menu's level manager that names the season.

    The level manager sits on an inactive object: only its season is read in
    the menu, none of its level hooks run."""
    gifts = m.obj(GIFTS, {"type": "upgGifts", "fields": {
        "GiftIconButton": "Canvas/TopBar/Gift", "GiftWoohooPanel": GIFT_PANEL,
        "thankyouText": GIFT_PANEL + "/Window/Message", "GiftAmount": GIFT_AMOUNT, "authy": m.ACCOUNT, "GM": SEASON}},
        {"type": "updNews", "fields": {"newUINotification": NEWS_BUTTON + "/Badge"}},
        {"type": "dailyBonusMaster"})
    season = m.obj(SEASON, {"type": "Gmanager", "fields": {"seasonalLevel": m.CURRENT_SEASON}}, active=False)
    return [season, gifts]


ESCAPE_BUTTONS = [GIFT_PANEL + "/Window/Ok", NEWS_PANEL + "/Window/Close"]
