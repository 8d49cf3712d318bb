/*
 * Adds the ad and achievement objects to a level and connects them by object name. The three
 * public steps belong together: one creates the objects, one points the level manager at them and
 * one changes the canvas. The gambit flag is tested in each, so the list, its pop-up and the
 * reference to it appear together or not at all.
 */
#include "LevelServices.h"

#include "UiJson.h"

namespace tw::levelgen {

namespace {

// Must match the name given to the pop-up below and its place directly under the canvas. The
// fields for the name and the picture extend this path with the names of its children.
const char* const popupPath = "Canvas/AchievementPopup";

Json entries(const Json& parts) {
    Json list = Json::array();
    for (const Json& e : parts) {
        // A copy is changed, so the shared entries keep their position for other readers.
        Json entry = e;
        entry.erase("position");
        list.push_back(entry);
    }
    return list;
}

Json popup() {
    using namespace ui;
    return object("AchievementPopup",
                  {rect({0.5, 1}, {0, -90}, {420, 120}), image("#2B1A12E6"),
                   {{"type", "PanelSwitch"}, {"fields", {{"panels", {"."}}}}}},
                  {label("Heading", "Achievement unlocked!", 20, {0.5, 1}, {40, -28}, {300, 30}),
                   label("Name", "", 26, {0.5, 0.5}, {20, -16}, {220, 36}),
                   object("Picture", {rect({0, 0.5}, {16, 0}, {80, 80}), image("#FFFFFF", "", false)}),
                   captionButton("Close", "OK", {1, 0}, {-10, 10}, {70, 36},
                                 {{popupPath, "PanelSwitch", "HideAll"}}, "#6A348C")},
                  false);
}

}  // namespace

Json LevelServices::objects(const LevelPlan& level, const Json& achievementEntries) {
    Json list = Json::array();
    // Added to each level built through here, since the watch-ad button refers to it.
    list.push_back(ui::object(skipAds, {{{"type", "cinemaMaster1"}, {"fields", {{"GM", "Level"}}}}}));
    if (level.gambit)
        list.push_back(ui::object(achievements, {{{"type", "PlayGames"},
                                                  {"fields",
                                                   {{"Achivement", entries(achievementEntries)},
                                                    {"AchUILv", popupPath},
                                                    {"AchNameUI", std::string(popupPath) + "/Name"},
                                                    {"achImgLoc", std::string(popupPath) + "/Picture"}}}}}));
    return list;
}

void LevelServices::extendCanvas(const LevelPlan& level, Json& canvas) {
    for (Json& panel : canvas["children"]) {
        if (panel["name"] != "GameOver") continue;
        for (Json& control : panel["children"])
            if (control["name"] == "WatchAd")
                for (Json& b : control["behaviours"])
                    if (b["type"] == "Button") b = ui::button({{skipAds, "cinemaMaster1", "PlayRewardedAd_"}});
    }
    if (level.gambit) canvas["children"].push_back(popup());
}

void LevelServices::wireLevelManager(const LevelPlan& level, Json& fields) {
    if (level.gambit) fields["PG"] = achievements;
}

}  // namespace tw::levelgen
