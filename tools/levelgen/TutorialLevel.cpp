/*
 * Builds the tutorial scene as JSON in three parts: the level's plan, the objects added to the
 * scene, and two panels added to its canvas. One page table feeds the page records, the extra
 * objects and the lists that point to them, so an index means the same page everywhere. The
 * behaviours and buttons find each other by object name or path, so a renamed object must be
 * renamed in every string that mentions it.
 */
#include "TutorialLevel.h"

#include "AntTemplates.h"
#include "UiJson.h"
#include "core/Seasons.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tw::levelgen {
namespace {

using ui::Anchor;
using ui::Call;

// These paths must match the object names given in tutorialPanel() and signPanel(); objects() and
// the Esc binding use them to reach the panels.
constexpr const char* panel = "Canvas/Tutorial";
constexpr const char* window = "Canvas/Tutorial/Window";
constexpr const char* extraPanel = "Canvas/TutorialSign";
// Used both as the Picture object's first sprite and as the script's Timg field, so the two agree.
constexpr const char* plainPicture = "cake";
constexpr Point signSpot{3.5, -3.6};  // on the grass below the meadow road, clear of the build spots

// The members point to string literals and own nothing. An absent picture or extra is "", not
// null, because the tests below read the first character.
struct Page {
    const char* picture;  // "" for the plain picture
    const char* text;
    const char* extra;    // the page's extra object's text; "" for none
};

// The position in this table is the page's number. extraObject() treats number 1 as the palette
// hint, so a page inserted before it moves the hint's place on screen to another page.
const std::vector<Page>& pages() {
    static const std::vector<Page> all = {
        {"", "Ants are marching along the road to your cake. Stop them before they reach it!", ""},
        {"spot_free",
         "Choose a tower in the palette at the bottom of the screen, then tap a free build spot beside the road "
         "to build it there.",
         "\u25BC  The tower palette is down here  \u25BC"},
        {"icon_coin",
         "Towers cost Ant Coins. Every ant your towers stop pays you coins. Tap a tower to upgrade or sell it.", ""},
        {"ant_golden",
         "You can tap ants to squash them yourself. Keep an eye out for the golden ant: it is worth a lot of coins!",
         "Tap the star beside the road to learn more"},
        {"icon_heart", "An ant that reaches the cake costs you a life. Keep your lives and win the level. Good luck!", ""},
    };
    return all;
}

// One record per page in table order. Page 0 has no picture and gives hasImg false with an empty
// img; page 1 gives hasImg true with img "spot_free".
Json pageRecords() {
    Json records = Json::array();
    for (const Page& page : pages()) {
        const bool hasImg = *page.picture != '\0';
        records.push_back({{"hasImg", hasImg}, {"img", hasImg ? page.picture : ""}, {"text", page.text}});
    }
    return records;
}

// Lists a path for every page, even one without an extra, so that entry i belongs to page i:
// "Canvas/Tutorial/Extra0" up to "Canvas/Tutorial/Extra4" for the five pages.
Json extraObjectPaths() {
    Json paths = Json::array();
    for (std::size_t i = 0; i < pages().size(); ++i) paths.push_back(std::string(panel) + "/Extra" + std::to_string(i));
    return paths;
}

// Page numbers count from 0. With the present table, pages 1 and 3 have extra text, so the result
// is [1, 3].
Json pagesWithExtras() {
    Json numbers = Json::array();
    for (std::size_t i = 0; i < pages().size(); ++i)
        if (*pages()[i].extra != '\0') numbers.push_back(i);
    return numbers;
}

// Hidden until its page; the palette's hint sits between the window and the
// palette, the other one between the window and the top bar.
Json extraObject(std::size_t i) {
    const Page& page = pages()[i];
    const std::string name = "Extra" + std::to_string(i);
    // A page without extra text still gets a hidden object of zero size, so that its path from
    // extraObjectPaths() leads to something.
    if (*page.extra == '\0') return ui::object(name, {ui::rect({0.5, 0.5}, {0, 0}, {0, 0})}, {}, false);
    const bool palette = i == 1;
    const Anchor anchor = palette ? Anchor{0.5, 0} : Anchor{0.5, 1};
    return ui::object(name, {ui::rect(anchor, {0, palette ? 112.0 : -62.0}, {560, 56}), ui::image("#F2B705")},
                      {ui::object("Label", {ui::stretched(), ui::text(page.extra, 22, "#2B1A12")})}, false);
}

Json windowTitle(const std::string& value) {
    return ui::object("Title", {ui::rect({0.5, 1}, {0, -26}, {600, 48}), ui::text(value, 32, "#6B3E26")});
}

// Shown from the start, unlike the sign's panel. The extras are siblings of the window, not its
// children, which is what the paths from extraObjectPaths() expect.
Json tutorialPanel() {
    std::vector<Json> extras;
    for (std::size_t i = 0; i < pages().size(); ++i) extras.push_back(extraObject(i));
    // Picture and Text hold only placeholders here, because the page records supply the contents.
    // Continue makes three calls: to the tutorial script, to the level manager and to the golden
    // ant's spawner; the objects "TutorialPages" and "GoldSpawner" come from objects().
    Json win = ui::object("Window", {ui::rect({0.5, 0.5}, {0, 30}, {760, 420}), ui::image("#FFFFFF", "ui_panel")},
                          {windowTitle("How to play"),
                           ui::object("Picture", {ui::rect({0.5, 1}, {0, -80}, {100, 100}), ui::image("#FFFFFF", plainPicture, false)}),
                           ui::object("Text", {ui::rect({0.5, 0.5}, {0, -40}, {660, 120}), ui::text("", 24, "#2B1A12", false)}),
                           ui::captionButton("Next", "Next", {0.5, 0}, {-130, 26}, {220, 62},
                                             {{"TutorialPages", "TutorialScript", "Nextbutton"}}, "#3FA9F5"),
                           ui::captionButton("Continue", "Let's play!", {0.5, 0}, {130, 26}, {220, 62},
                                             {{"TutorialPages", "TutorialScript", "continuee"},
                                              {"Level", "Gmanager", "TutorialIsOver"},
                                              {"GoldSpawner", "tutGoldSpawner", "startCorot"}},
                                             "#4CC38A")});
    std::vector<Json> children = {win};
    for (Json& e : extras) children.push_back(std::move(e));
    return ui::object("Tutorial", {ui::stretched(), ui::image("#1A0F0A99")}, children);
}

// Resume calls back into the behaviour on the "Sign" object that objects() creates, so that name
// must be the same in both places.
Json signPanel() {
    Json win = ui::object(
        "Window", {ui::rect({0.5, 0.5}, {0, 0}, {700, 380}), ui::image("#FFFFFF", "ui_panel")},
        {windowTitle("Waves get harder"),
         ui::object("Text", {ui::rect({0.5, 0.5}, {0, 10}, {620, 150}),
                             ui::text("Every wave brings more ants, and later ones are faster and tougher. Upgrade "
                                      "your towers between waves, and unlock more build spots when you need them.",
                                      22, "#2B1A12", false)}),
         ui::captionButton("Resume", "Back to the game", {0.5, 0}, {0, 26}, {260, 62},
                           {{"Sign", "tutorialAdditional", "resume"}}, "#4CC38A")});
    return ui::object("TutorialSign", {ui::stretched(), ui::image("#1A0F0A99")}, {win}, false);
}

// Takes the first object of the golden kind's template and makes it a scene object at the start of
// the first path. The map must have at least one path with at least one point.
Json goldAnt(const MapLayout& map) {
    for (const AntKind* kind : AntTemplates::specials()) {
        if (kind->name != "golden") continue;
        Json ant = AntTemplates::specialTemplate(*kind).at("objects").at(0);
        // The spawner's GoldAnt field refers to the ant by this name, and the ant stays inactive
        // in the scene until then.
        ant["name"] = "GoldAnt";
        ant["active"] = false;
        ant["position"] = Json::array({map.paths.front().front().x, 0, map.paths.front().front().z});
        return ant;
    }
    // Stops generation instead of producing a scene whose spawner refers to an ant that is not
    // there.
    throw std::logic_error("the ant kinds table has no golden ant");
}

}  // namespace

LevelPlan TutorialLevel::plan() {
    LevelPlan l;
    l.scene = scene;
    l.season = std::string(currentSeason);
    // signSpot is chosen for this map; another map needs another place for the sign.
    l.map = "meadow";
    l.difficulty = 0;
    l.waves = 3;
    l.startMoney = 300;
    l.startLives = 5;
    l.next = LevelPlan::Next::menu;
    l.tutorial = true;
    return l;
}

Json TutorialLevel::objects(const MapLayout& map) {
    // The collider's 1.1 by 1.1 footprint equals the star's sprite size, so the area that takes a
    // tap matches the picture.
    Json sign = {{"name", "Sign"}, {"position", Json::array({signSpot.x, 0, signSpot.z})}};
    sign["behaviours"] = Json::array({
        {{"type", "Renderer"}, {"fields", {{"sprite", "icon_star"}, {"size", {1.1, 1.1}}, {"sortingOrder", 3}}}},
        {{"type", "BoxCollider"}, {"fields", {{"size", {1.1, 0.2, 1.1}}}}},
        {{"type", "tutorialAdditional"}, {"fields", {{"GM", "Level"}, {"AdditionalUI", extraPanel}}}},
    });
    return Json::array({
        {{"name", "TutorialPages"},
         {"behaviours",
          Json::array({{{"type", "TutorialScript"},
                        {"fields",
                         {{"TutorialCanvas", panel},
                          {"page_Text", std::string(window) + "/Text"},
                          {"panelItem", pageRecords()},
                          {"imgs", extraObjectPaths()},
                          {"specialDs", pagesWithExtras()},
                          {"imgLoc", std::string(window) + "/Picture"},
                          {"Timg", plainPicture},
                          {"nextB", std::string(window) + "/Next"},
                          {"continueB", std::string(window) + "/Continue"}}}}})}},
        {{"name", "GoldSpawner"},
         {"behaviours", Json::array({{{"type", "tutGoldSpawner"}, {"fields", {{"GoldAnt", "GoldAnt"}}}}})}},
        goldAnt(map),
        sign,
    });
}

// Changes the level's canvas in place and appends both panels after the children it already has.
void TutorialLevel::extendCanvas(Json& canvas) {
    canvas["children"].push_back(tutorialPanel());
    canvas["children"].push_back(signPanel());
    // Esc goes back to the game from the sign's panel too.
    for (Json& b : canvas["behaviours"])
        if (b["type"] == "KeyBindings") {
            // The sign's button goes in front of the buttons already listed, so the list must
            // exist in the KeyBindings fields before this runs.
            Json& escape = b["fields"]["escapeButtons"];
            escape.insert(escape.begin(), std::string(extraPanel) + "/Window/Resume");
        }
}

}  // namespace tw::levelgen
