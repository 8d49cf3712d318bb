/*
 * Builds the JSON that makes a planned level a co-op level: the scene objects for the ally, chat,
 * connection and reports, the additional canvas parts, and the jinx box template. Scene objects
 * and canvas parts are joined by strings: a field or button call names its target by object path,
 * type or method, so a renamed object must be renamed wherever its path is spelled. The result of
 * objects() refers to parts that extendCanvas() adds, so a scene needs both. extendCanvas() edits
 * a canvas that already holds its GameOver and NextWave parts, while the other two public methods
 * return new JSON.
 */
#include "CoopLevel.h"

#include "UiJson.h"
#include "towers/TowerKinds.h"

#include <stdexcept>
#include <string>

namespace tw::levelgen {
namespace {

// The ally builds the kinds every player has from the start, paid in coins
// and without a build limit, at their palette prices.
bool allyBuilds(const TowerKind& kind) {
    return kind.unlock == TowerUnlock::open && !kind.paidInCakes && !kind.buildLimited;
}

// Walks towerKinds with the same filter and order as allyPrices(), so entry i here and entry i
// there describe the same tower. A change to the filter belongs in allyBuilds(), where it reaches
// both lists.
Json allyKinds(const std::string& prefix) {
    Json names = Json::array();
    for (const TowerKind& kind : towerKinds)
        if (allyBuilds(kind)) names.push_back(prefix + std::string(kind.name));
    return names;
}

Json allyPrices() {
    Json prices = Json::array();
    for (const TowerKind& kind : towerKinds)
        if (allyBuilds(kind)) prices.push_back(kind.price);
    return prices;
}

using ui::Anchor;
using ui::Call;

// Anchors are fractions of the parent with y = 1 at the top, so offsets from a top anchor go down
// with negative y: {12, -74} at topLeft is 12 to the right and 74 down.
constexpr Anchor topLeft{0, 1}, topRight{1, 1}, bottomRight{1, 0}, centre{0.5, 0.5};

std::string emoji(int n) { return "emoji_" + std::to_string(n); }

// Numbers from 0 to count - 1, so the place in the list equals the number in the name; a count of
// 0 gives an empty array.
Json names(const std::string& prefix, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(prefix + std::to_string(i));
    return list;
}

Json withBehaviour(const std::string& name, const std::string& type, Json fields) {
    return {{"name", name}, {"behaviours", Json::array({{{"type", type}, {"fields", std::move(fields)}}})}};
}

// Places on the paths where a jinx box may appear: the middle of every
// stretch of every path that lies on the screen.
Json jinxPlaces(const MapLayout& map, Json& refs) {
    // Also appends each place's object path to refs, which must be a JSON array. Starting at i = 1
    // leaves out the stretch from the first way point: a path of 5 points gives 3 places, one of 2
    // points gives none. Paths that share a stretch each add their own place there.
    Json parent = {{"name", "JinxPlaces"}, {"children", Json::array()}};
    // Counts on across all paths, so the names stay unique under the one parent and each reference
    // finds its own place.
    int n = 0;
    for (const auto& path : map.paths)
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const Point a = path[i], b = path[i + 1];
            const std::string name = "J" + std::to_string(n++);
            parent["children"].push_back({{"name", name}, {"position", {(a.x + b.x) / 2, 0, (a.z + b.z) / 2}}});
            refs.push_back("JinxPlaces/" + name);
        }
    return parent;
}

// The answer sets are made of the picker's emojis: 0 angry, 1 sunglasses,
// 2 unamused, 3 laughing, 4 grinning, 5 smiling, 6 heart eyes, 7 crying,
// 8 shocked, 9 thinking, 10 waving, 11 thumbs up.
Json ally(const std::vector<PlannedSpot>& spots, const Json& jinxRefs) {
    // AllNode gets every spot, locked ones included, while InitGameNode gets just the ally's
    // opening share of the free ones. Names count from 1 by position in `spots`, so the order of
    // that list decides which spot a name means.
    Json all = Json::array(), opening = Json::array();
    int open = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::string name = "Spot" + std::to_string(i + 1);
        all.push_back(name);
        // The lock test comes first, so a locked spot does not advance `open`. With spots 1, 3, 4
        // and 5 free and 2 locked, the counter reads 0, 1, 2, 3 and the ally opens with Spot3 and
        // Spot5.
        if (!spots[i].locked && open++ % 2 == 1) opening.push_back(name);  // every other free spot
    }
    // Turns picker numbers into sprite names, so the sets below can be written with the numbers
    // listed above.
    const auto set = [](std::initializer_list<int> emojis) {
        Json s = Json::array();
        for (int e : emojis) s.push_back(emoji(e));
        return s;
    };
    // The P2 and bubble paths must match the object names made by partner() and bubble(), and the
    // tower names and prices are paired by index.
    return withBehaviour(
        "Ally", "multiPlayerManager_a",
        {{"Q2ofLevel", 4},
         {"Q3ofLevel", 8},
         {"Q4ofLevel", 12},
         {"sportTojinx", jinxRefs},
         {"jinxBox", "jinx_box"},
         {"AllNode", all},
         {"InitGameNode", opening},
         {"turretToBuild", allyKinds("tower_")},
         {"turretToBuildCost", allyPrices()},
         {"WS", "Spawner"},
         {"P2Img", "Canvas/Partner/Frame/Picture"},
         {"P2Frame", "Canvas/Partner/Frame"},
         {"P2Imgsprt", names("partner_", CoopLevel::partnerPictures)},
         {"P2Framesprt", names("partner_frame_", CoopLevel::partnerFrames)},
         {"greet_N", 7},
         {"react_N", 8},
         {"initConversation_N", 3},
         {"talktiveWaveLimite", 8},
         {"speechBubble", "Canvas/Partner/Bubble"},
         {"emojiImg", "Canvas/Partner/Bubble/Emoji"},
         {"greetingEmojis", set({10, 5, 11})},
         {"angerReplyInit", set({0, 2})},
         {"annoyedSet", set({2, 9})},
         {"confidentSet", set({1, 4})},
         {"angeredMe", set({0})},
         {"confident2Set", set({11, 3, 4, 6})},
         {"sadnessreplyset", set({7})},
         {"anxiousSet", set({8, 9})},
         {"byeSet", set({10, 2})},
         {"losingSet", set({7, 8})}});
}

// A trigger on the last stretch before the cake.
Json sensor(const MapLayout& map) {
    // Only the first path gets the sensor, and the map must have at least one path, since front()
    // is taken before any check.
    const auto& path = map.paths.front();
    if (path.size() < 2) throw std::runtime_error("map '" + map.name + "': a path needs two way points");
    const Point a = path[path.size() - 2], b = path.back();
    // Share of the way from the second-last point to the last: from x = 0 to x = 10 the sensor
    // stands at x = 6.
    const double t = 0.6;
    Json o = {{"name", "NearTheCake"}, {"position", {a.x + (b.x - a.x) * t, 0, a.z + (b.z - a.z) * t}}};
    o["behaviours"] = {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}, {"radius", 0.9}}}},
                       {{"type", "gonnaDie"}, {"fields", {{"tovik", "Ally"}}}}};
    return o;
}

// Used for both the ally's and the player's bubble. The child must keep the name "Emoji", because
// the Ally and Chat objects each refer to it by path to change the picture.
Json bubble(const std::string& name, Anchor anchor, std::pair<double, double> at) {
    return ui::object(name, {ui::rect(anchor, at, {72, 72}), ui::image("#FFFFFFFF", "speech_bubble", false)},
                      {ui::object("Emoji", {ui::stretched(), ui::image("#FFFFFFFF", emoji(5), false)})}, false);
}

Json partner() {
    // The picture is a child of the frame, which gives the path Canvas/Partner/Frame/Picture used
    // by the Ally object. The bubble's x of 92 is the frame's 12 plus its width of 72 and a gap of
    // 8.
    Json frame = ui::object("Frame", {ui::rect(topLeft, {12, -74}, {72, 72}), ui::image("#FFFFFFFF", "partner_frame_0", false)},
                            {ui::object("Picture", {ui::stretched(), ui::image("#FFFFFFFF", "partner_0", false)})});
    Json name = ui::label("Name", "Ally", 18, topLeft, {12, -150}, {72, 24});
    Json box = ui::object("Partner", {ui::stretched()}, {frame, name, bubble("Bubble", topLeft, {92, -74})});
    return box;
}

Json picker() {
    std::vector<Json> buttons;
    for (int i = 0; i < CoopLevel::emojiCount; ++i) {
        // Four buttons to a row in steps of 62, the 56 of a button and a gap of 6; i / 4 is
        // integer division and gives the row. Button 5 lands at x = 72, y = -72. The 260 by 198
        // panel has room for three rows.
        const double x = 10 + (i % 4) * 62, y = -10 - (i / 4) * 62;
        // The call passes i, which is also the emoji's index in the Chat object's `emojis` list,
        // so both must keep the same numbering.
        buttons.push_back(ui::object("E" + std::to_string(i),
                                     {ui::rect(topLeft, {x, y}, {56, 56}), ui::image("#FFFFFFFF", emoji(i)),
                                      ui::button({{"Chat", "EmojeManager", "emojiSelected", i}})}));
    }
    return ui::object("EmojiPicker", {ui::rect(bottomRight, {-16, 190}, {260, 198}), ui::image("#23232FE6")}, buttons,
                      false);
}

Json searchBox() {
    // Title and Sub start empty; the Connection object holds references to both and to the
    // button's caption, so the one box can carry different messages.
    return ui::object(
        "SearchBox", {ui::rect(centre, {0, 0}, {560, 240}), ui::image("#23232FF2")},
        {ui::label("Title", "", 26, {0.5, 1}, {0, -24}, {520, 80}), ui::label("Sub", "", 20, {0.5, 1}, {0, -110}, {520, 40}),
         ui::object("Button",
                    {ui::rect({0.5, 0}, {0, 20}, {160, 52}), ui::image("#345C8C"),
                     ui::button({{"Connection", "multiPlayerSceneManager", "MainMenu_button_cancelSearch"}})},
                    {ui::object("Caption", {ui::stretched(), ui::text("Ok", 22)})})},
        false);
}

Json coopMenu() {
    // Every entry calls the scene manager on the Connection object and differs just in its method.
    // Rows are 58 apart: 48 for the button and 10 between.
    const auto entry = [](const std::string& name, const std::string& caption, double y, const std::string& method) {
        return ui::captionButton(name, caption, {0.5, 1}, {0, y}, {300, 48}, {{"Connection", "multiPlayerSceneManager", method}});
    };
    return ui::object("CoopMenu", {ui::rect(centre, {0, 0}, {380, 400}), ui::image("#23232FF2")},
                      {ui::label("Title", "Co-op", 30, {0.5, 1}, {0, -16}, {300, 44}),
                       entry("Continue", "Continue", -72, "continue_button"),
                       entry("Restart", "Restart level", -130, "restart_level"),
                       entry("NewAlly", "Find another ally", -188, "retry_button_coop"),
                       entry("MainMenu", "Main menu", -246, "multiLevel_return_to_main"),
                       entry("Leave", "Leave the battle", -304, "terminate")},
                      false);
}

// One copy of the report panel; `index` is its place in the report switch.
Json reportPanel(const std::string& name) {
    // Shared by all three buttons: Yes lists it after its report call, while No and Ok do nothing
    // but close. HideAll takes no panel number, so both copies can use the same call.
    const Call close{"Reports", "PanelSwitch", "HideAll"};
    Json reasons = ui::object("Reasons", {ui::rect({0.5, 1}, {0, -110}, {360, 40}), ui::image("#FFFFFF"),
                                          {{"type", "Dropdown"},
                                           {"fields", {{"options", {"Unfair play", "Rude messages", "Left the battle", "Other"}}}}}});
    return ui::object(
        name, {ui::rect(centre, {0, 0}, {460, 300}), ui::image("#23232FF2")},
        {ui::label("Text", "", 22, {0.5, 1}, {0, -20}, {420, 80}), reasons,
         ui::captionButton("Yes", "Yes", {0.5, 0}, {-90, 24}, {140, 52}, {{"Reports", "reportingManager", "YesReportButton"}, close}),
         ui::captionButton("No", "No", {0.5, 0}, {90, 24}, {140, 52}, {close}),
         ui::captionButton("Ok", "Ok", {0.5, 0}, {0, 24}, {140, 52}, {close})},
        false);
}

// Looks at direct children only and returns the first match; a missing name throws instead of
// producing a canvas with a dead button. The reference points into the parent's children array, so
// adding to that array makes it invalid.
Json& child(Json& parent, const std::string& name) {
    for (Json& c : parent["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("level canvas part: no object '" + name + "'");
}

// Replaces the whole Button behaviour, so the old calls are dropped, not added to. An object
// without a Button stays as it is.
void rewire(Json& button, const std::vector<Call>& calls) {
    for (Json& b : button["behaviours"])
        if (b["type"] == "Button") b = ui::button(calls);
}

}  // namespace

// Returns the objects as one array for the scene. Some references lead to objects made neither
// here nor by extendCanvas(): the level must itself provide Level, Spawner and Canvas/Loading with
// its Bar.
Json CoopLevel::objects(const MapLayout& map, const std::vector<PlannedSpot>& spots) {
    Json jinxRefs = Json::array();
    // Must run before ally(), which copies jinxRefs into its fields; in the other order the ally
    // would get an empty list of places.
    Json places = jinxPlaces(map, jinxRefs);
    const Json urls = {"https://www.google.com/generate_204", "https://www.cloudflare.com/cdn-cgi/trace",
                       "https://example.com/"};
    return Json::array({
        places,
        ally(spots, jinxRefs),
        sensor(map),
        withBehaviour("Chat", "EmojeManager",
                      {{"emojiSelectior", "Canvas/EmojiPicker"},
                       {"emojiBubble", "Canvas/PlayerBubble"},
                       {"emojiOfBubble", "Canvas/PlayerBubble/Emoji"},
                       {"emojis", names("emoji_", emojiCount)},
                       {"mpm", "Ally"}}),
        withBehaviour("Selector", "levelSelector", {{"LoadingUI", "Canvas/Loading"}, {"progressBar", "Canvas/Loading/Bar"}}),
        withBehaviour("Connection", "multiPlayerSceneManager",
                      {{"url", urls},
                       {"MainMenuUi", "Canvas/CoopMenu"},
                       {"loadingUI", "Canvas/Loading"},
                       {"searchingUI", "Canvas/SearchBox"},
                       {"mainbutton", "Canvas/SearchBox/Button"},
                       {"bigText", "Canvas/SearchBox/Title"},
                       {"smallText", "Canvas/SearchBox/Sub"},
                       {"buttonText", "Canvas/SearchBox/Button/Caption"},
                       {"GM", "Level"},
                       {"LS", "Selector"}}),
        withBehaviour("AppWatch", "appMultiplayerStatChecker", {{"MPSM", "Connection"}}),
        {{"name", "Reports"},
         {"behaviours",
          {{{"type", "reportingManager"},
            {"fields",
             {{"ReportUI", "Canvas/ReportPanel"}, {"reportTextUI", "Canvas/ReportPanel/Text"},
              {"yesButton", "Canvas/ReportPanel/Yes"}, {"noButton", "Canvas/ReportPanel/No"},
              {"okButton", "Canvas/ReportPanel/Ok"}, {"dropDown", "Canvas/ReportPanel/Reasons"},
              {"EndReportUI", "Canvas/EndReportPanel"}, {"EndreportTextUI", "Canvas/EndReportPanel/Text"},
              {"EndyesButton", "Canvas/EndReportPanel/Yes"}, {"EndnoButton", "Canvas/EndReportPanel/No"},
              {"EndokButton", "Canvas/EndReportPanel/Ok"}, {"EnddropDown", "Canvas/EndReportPanel/Reasons"}}}},
           {{"type", "PanelSwitch"}, {"fields", {{"panels", {"Canvas/ReportPanel", "Canvas/EndReportPanel"}}}}}}}},
    });
}

// Changes the canvas in place and is meant to run once, as a second run would add every part
// again. It throws if GameOver, its Retry or MainMenu button, or NextWave is absent. NextWave's
// first behaviour is overwritten, so that must be its rect; its new y of -124 clears the buttons,
// which end at -114.
void CoopLevel::extendCanvas(Json& canvas) {
    // `over` refers into the canvas's children, so all work on it has to be finished before the
    // insertions at the end.
    Json& over = child(canvas, "GameOver");
    rewire(child(over, "Retry"), {{"Connection", "multiPlayerSceneManager", "retry_button_coop"}});
    rewire(child(over, "MainMenu"), {{"Connection", "multiPlayerSceneManager", "multiLevel_return_to_main"}});
    over["children"].push_back(ui::captionButton("Report", "Report", {0.5, 0}, {-400, 24}, {130, 52},
                                                 {{"Reports", "reportingManager", "clickToOpenReport"},
                                                  {"Reports", "PanelSwitch", "Show", 1}}));
    // The next wave's preview goes below the co-op buttons in the top bar's corner.
    child(canvas, "NextWave")["behaviours"][0] = ui::rect(topRight, {-12, -124}, {320, 80});
    // The numbers passed to Show are indices into the PanelSwitch's `panels` list in objects(): 0
    // is ReportPanel, opened during play, and 1 is EndReportPanel, opened from the GameOver panel.
    const Json added[] = {
        partner(),
        ui::captionButton("CoopMenuButton", "Co-op", topRight, {-16, -74}, {110, 40},
                          {{"Connection", "multiPlayerSceneManager", "menu_button"}}),
        ui::captionButton("ReportButton", "Report", topRight, {-136, -74}, {110, 40},
                          {{"Reports", "reportingManager", "clickToOpenReport"}, {"Reports", "PanelSwitch", "Show", 0}}),
        ui::object("ChatButton", {ui::rect(bottomRight, {-16, 112}, {72, 72}), ui::image("#FFFFFFFF", "chat_button"),
                                  ui::button({{"Chat", "EmojeManager", "toggleEmojiSelector"}})}),
        bubble("PlayerBubble", bottomRight, {-96, 112}),
        picker(),
        coopMenu(),
        reportPanel("ReportPanel"),
        reportPanel("EndReportPanel"),
        searchBox(),
    };
    auto& children = canvas["children"];
    // Falls back to the end, so without a Loading object the parts are simply appended.
    auto loading = children.end();
    for (auto it = children.begin(); it != children.end(); ++it)
        if ((*it)["name"] == "Loading") loading = it;
    // Inserting invalidates iterators, so the position is taken from the result each time; + 1
    // steps past the new part, back onto Loading. Children Top, Loading with parts a, b become
    // Top, a, b, Loading.
    for (const Json& a : added) loading = children.insert(loading, a) + 1;
}

Json CoopLevel::jinxBoxTemplate() {
    // The name matches the Ally object's `jinxBox` field. The trigger radius of 0.7 reaches a
    // little beyond the drawn box, whose half width is 0.55.
    Json box = {{"name", "jinx_box"}, {"tag", "JinxBox"}};
    box["behaviours"] = {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}, {"radius", 0.7}}}},
                         {{"type", "Renderer"}, {"fields", {{"sprite", "jinx_box"}, {"size", {1.1, 1.1}}, {"sortingOrder", 2}}}}};
    return Json{{"objects", Json::array({box})}};
}

}  // namespace tw::levelgen
