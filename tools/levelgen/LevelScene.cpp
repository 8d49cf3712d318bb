/*
 * Assembles a level scene as one ordered JSON list of objects, each with a name, behaviours and
 * sometimes children. Small builders make the single objects, and build and demo put them in
 * order. Objects refer to each other by plain name strings such as "Spawner", "Level" or "Spot3",
 * so a name changed in one builder must change in the others that mention it. Behaviour fields
 * start from the shared wiring part and are then overlaid with the level's own values. The canvas
 * is copied from its part, changed for the level and appended last.
 */
#include "LevelScene.h"


#include "AntTemplates.h"
#include "CoopLevel.h"
#include "LevelServices.h"
#include "MusicTrack.h"
#include "MapLayout.h"
#include "SpotPlanner.h"
#include "TutorialLevel.h"
#include "UiJson.h"
#include "WavePlanner.h"
#include "core/ProfileItems.h"
#include "core/Seasons.h"
#include "towers/TowerKinds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::levelgen {
namespace {

// Indexed by path number, so a map can have at most four paths; a fifth needs another type here.
constexpr const char* wayPointTypes[] = {"WayPoints", "WayPoints1", "WayPoints2", "WayPoints3"};

// Ground points have only x and z; the height y goes in the middle of the written triple.
Json at(Point p, double y = 0) { return Json::array({p.x, y, p.z}); }

Json object(const std::string& name) { return Json{{"name", name}}; }

Json object(const std::string& name, Point position) {
    Json o = object(name);
    o["position"] = at(position);
    return o;
}

// An empty field set is left out, so the behaviour is written with its type alone.
Json behaviour(const std::string& type, Json fields = Json::object()) {
    Json b{{"type", type}};
    if (!fields.empty()) b["fields"] = std::move(fields);
    return b;
}

// The shared fields of `type` with the level's own on top.
Json wired(const LevelScene::Parts& parts, const std::string& type, const Json& own) {
    // A type missing from the wiring part throws here. The overlay works on top-level keys only: a
    // nested object or array in own replaces the shared one whole and is not merged with it.
    Json fields = parts.wiring.at(type);
    for (const auto& [key, value] : own.items()) fields[key] = value;
    return fields;
}

// Looks at direct children only and returns a reference into the parent, so callers edit the
// canvas in place. Adding to the same children array can invalidate that reference. A missing name
// throws, which stops the generator instead of leaving a panel half wired.
Json& child(Json& parent, const std::string& name) {
    for (Json& c : parent["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("level canvas part: no object '" + name + "' under '" +
                             parent["name"].get<std::string>() + "'");
}

// Returns the first behaviour of that type, again as a reference for editing in place.
Json& behaviourOf(Json& object, const std::string& type) {
    for (Json& b : object["behaviours"])
        if (b["type"] == type) return b;
    throw std::runtime_error("level canvas part: no " + type + " on '" + object["name"].get<std::string>() + "'");
}

// Road tiles along every path, each turned along its stretch of the path; a
// stretch two paths share is laid once.
Json roads(const MapLayout& map) {
    Json road = object("Road");
    std::vector<Point> placed;
    // A tile closer than 0.3 units to one already laid (0.6 of the 0.5 step) is dropped. This also
    // removes the doubled tile at each corner, where one stretch ends and the next begins; the
    // corner keeps the yaw of the stretch laid first.
    const auto lay = [&](Point p, double yaw) {
        for (Point q : placed)
            if (distance(p, q) < LevelScene::tileStep * 0.6) return;
        placed.push_back(p);
        Json tile = object("Tile", p);
        // A square tile turned by a multiple of 90 degrees covers the same ground, so the rotation
        // is written for slanted stretches only.
        if (std::fmod(yaw, 90) != 0) tile["rotation"] = Json::array({0, yaw, 0});
        tile["behaviours"] = Json::array({behaviour("Renderer", {{"sprite", "path"}, {"size", {1.1, 1.1}}, {"sortingOrder", 0}})});
        road["children"].push_back(tile);
    };
    for (const auto& path : map.paths)
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Point a = path[i], b = path[i + 1];
            // The yaw is measured from the z axis toward x: a stretch straight up the screen gives
            // 0, one to the right 90, and one from (0, 0) to (3, 3) gives 45. Rounding to whole
            // degrees lets the test for multiples of 90 compare exactly.
            const double yaw = std::round(std::atan2(b.x - a.x, b.z - a.z) * 180 / std::numbers::pi);
            // Rounding the count up keeps the gap between tiles at or below tileStep: a stretch of
            // 1.2 gives 3 steps of 0.4. The minimum of 1 avoids dividing by zero when two way
            // points coincide.
            const int n = std::max(1, static_cast<int>(std::ceil(distance(a, b) / LevelScene::tileStep)));
            for (int k = 0; k <= n; ++k) lay({a.x + (b.x - a.x) * k / n, a.z + (b.z - a.z) * k / n}, yaw);
        }
    return road;
}

// A lawn of grass tiles under the whole screen.
Json lawn() {
    Json ground = object("Lawn");
    const double side = LevelScene::lawnTile;
    // Tile centres start half a tile inside the edge. With a side of 3 they run from -10.5 to 10.5
    // in x, 8 columns covering -12 to 12, and from -5.5 to 6.5 in z, 5 rows covering -7 to 8. That
    // is more than the camera's view of about 11.56 by 6.5 units each way from the centre, so
    // enlarging the camera may need wider limits here.
    for (double x = -12 + side / 2; x < 12; x += side)
        for (double z = -7 + side / 2; z < 7; z += side) {
            Json tile = object("Grass", {x, z});
            tile["behaviours"] = Json::array({behaviour("Renderer", {{"sprite", "grass"}, {"size", {side, side}}, {"sortingOrder", -1}})});
            ground["children"].push_back(tile);
        }
    return ground;
}

Json wayPoints(const MapLayout& map, std::size_t p) {
    Json path = object("Path" + std::to_string(p));
    path["behaviours"] = Json::array({behaviour(wayPointTypes[p])});
    const auto& points = map.paths[p];
    // The children follow the order of the path, from the spawn point to the cake.
    for (std::size_t i = 0; i < points.size(); ++i) path["children"].push_back(object("W" + std::to_string(i), points[i]));
    return path;
}

// These names must match the Spawn objects that build places at the first point of each path.
Json spawnPoints(const MapLayout& map) {
    Json names = Json::array();
    for (std::size_t p = 0; p < map.paths.size(); ++p) names.push_back("Spawn" + std::to_string(p));
    return names;
}

Json spawner(const std::string& name, const LevelPlan& level, const MapLayout& map, double difficulty,
             const LevelScene::Parts& parts) {
    // The path count and the map's crowd factor go into the plan along with the difficulty, so the
    // same settings can give different waves on another map.
    const WavePlan plan = WavePlanner::plan(level.waves, difficulty, static_cast<int>(map.paths.size()), map.crowd);
    Json own = {
        {"multipleSpawnPoints", map.paths.size() > 1},
        {"DefaultSpawnPoint", "Spawn0"},
        {"MultiSpawnPoints", spawnPoints(map)},
        {"timeBetweenWaves", plan.timeBetweenWaves},
        {"countDownBeforeStart", LevelScene::countdown},
        {"ghostAnts", "ant_ghost"},
        {"GM", "Level"},
        {"waveParam", plan.waves},
    };
    // The SpecialAnts object named here is added by build under the same flag; the two conditions
    // must stay together.
    if (level.goldenAnts) {
        own["summonSpecialAnts"] = true;
        own["waveForSpecialAnt"] = 1;
        own["spc"] = "SpecialAnts";
    }
    Json o = object(name);
    o["behaviours"] = Json::array({behaviour("waveSpawner", wired(parts, "waveSpawner", own))});
    return o;
}

Json specialAnts() {
    Json entries = Json::array();
    for (const AntKind* kind : AntTemplates::specials())
        entries.push_back(
            {{"name", std::string(kind->name)}, {"Ant", AntTemplates::specialName(*kind)}, {"chance", kind->specialChance}});
    Json o = object("SpecialAnts");
    // The link back names the main spawner only, not the gambit's harder one.
    o["behaviours"] = Json::array({behaviour("superAntsCreator",
                                 {{"ant", entries}, {"spawnChance", 6}, {"spawnMxAmount", 2}, {"WS", "Spawner"}})});
    return o;
}

// The season's music loops, written by synth_audio; the level plays one at random.
Json musicOf(const std::string& season) {
    Json clips = Json::array();
    for (const synth::MusicTrack::Style& track : synth::MusicTrack::stylesOf(season)) clips.push_back(track.name);
    return clips;
}

Json levelManager(const LevelPlan& level, const LevelScene::Parts& parts) {
    // Most of the flags below are written only when the level uses them; otherwise the value from
    // the shared wiring, if there is one, stays in force.
    Json own = {{"seasonalLevel", level.season}, {"lvlId", level.lvlId}};
    if (level.cakeReward > 0) {
        own["lvlIsCakeRewarded"] = true;
        own["CakeRewardForW"] = level.cakeReward;
    }
    if (level.tappingEquality) own["tappingEquality"] = true;
    if (level.gambit) {
        own["isGambitLev"] = true;
        own["lvlIsPayedToEnter"] = true;
        own["RewardedLvEntryCost"] = level.entryCost;
    }
    own["clips"] = musicOf(level.season);
    if (level.coop) {
        own["lvlIsMultiPlayer_tovik"] = true;
        own["tovik"] = "Ally";
    }
    if (level.tutorial) own["levelIsTutorial"] = true;
    own["waveS"] = "Spawner";
    own["BM"] = "BuildManager";
    own["PS"] = "Player";
    // Runs before the merge with the shared wiring, so the service fields also win over the shared
    // ones.
    LevelServices::wireLevelManager(level, own);
    Json o = object("Level");
    o["behaviours"] = Json::array({behaviour("Gmanager", wired(parts, "Gmanager", own)), behaviour("AudioSource", {{"volume", 0.7}})});
    return o;
}

// The player-state object's lists of the profile pictures and frames the player's card shows.
template <std::size_t N>
Json spriteNames(const std::array<ProfileItem, N>& items) {
    Json names = Json::array();
    for (const ProfileItem& item : items) names.push_back(std::string(item.id));
    return names;
}

// Takes the fields by value and returns the changed copy. Both lists replace whatever the wiring
// or the demo part held under those keys.
Json withProfileSprites(Json fields) {
    fields["AllImgSprites"] = spriteNames(profilePictures);
    fields["AllFrameSprites"] = spriteNames(profileFrames);
    return fields;
}

// The player's card, bottom right above the palette (in co-op above the chat
// button): the saved profile picture in its frame.
Json playerCard(const LevelPlan& level) {
    const ui::Anchor bottomRight{1, 0};
    const double above = level.coop ? 196 : 112;
    // The updater finds its images by path from the canvas root, so the card must stay a direct
    // child of Canvas and its frame must keep the name Frame.
    return ui::object("PlayerCard",
                      {ui::rect(bottomRight, {-16, above}, {72, 72}), ui::image("#FFFFFFFF", "I_0", false),
                       {{"type", "playerProfileUpdater"},
                        {"fields", {{"Img", "Canvas/PlayerCard"}, {"Frame", "Canvas/PlayerCard/Frame"}, {"PS", "Player"}}}}},
                      {ui::object("Frame", {ui::stretched(), ui::image("#FFFFFFFF", "F_0", false)})});
}

Json playerObject(const LevelPlan& level, const LevelScene::Parts& parts) {
    // The upgrade amounts are derived from the level's start values, not fixed: 200 coins give 300
    // and 400, and 3 lives give 5 and 7. Changing a level's start values therefore shifts its
    // upgrades too.
    Json own = {
        {"startMoney", level.startMoney},
        {"startLives", level.startLives},
        {"coin_upg_1_amount", level.startMoney + 100},
        {"coin_upg_2_amount", level.startMoney + 200},
        {"life_upg_1_amount", level.startLives + 2},
        {"life_upg_2_amount", level.startLives + 4},
        {"cake_spawn_loc", "CakeSpot"},
        {"GM", "Level"},
    };
    Json o = object("Player");
    o["behaviours"] = Json::array({behaviour("player_stats", withProfileSprites(wired(parts, "player_stats", own)))});
    return o;
}

// Shorthand for an object without a position that carries a single behaviour.
Json withBehaviour(const std::string& name, const std::string& type, Json fields) {
    Json o = object(name);
    o["behaviours"] = Json::array({behaviour(type, std::move(fields))});
    return o;
}

// The shop's entries, one per tower kind in palette order.
Json palette() {
    Json list = Json::array();
    // Each entry builds its template name from the kind's name, so a tower template must be called
    // tower_ followed by that name. Kinds with any unlock rule other than open start inactive.
    for (const TowerKind* kind : paletteOrder())
        list.push_back({{"cost", kind->price},
                        {"turret_type", std::string(kind->name)},
                        {"towerTemplate", "tower_" + std::string(kind->name)},
                        {"isActive", kind->unlock == TowerUnlock::open},
                        {"cost_is_cupcake", kind->paidInCakes}});
    return list;
}

Json buildManager(const LevelScene::Parts& parts) {
    // Takes nothing from the level plan, which lets the demo scene use the same object.
    return withBehaviour("BuildManager", "buildManager",
                         wired(parts, "buildManager",
                               {{"StableUnlockPrice", LevelScene::unlockPrice},
                                {"unlockTogglePoint", LevelScene::unlocksBeforeCakes}}));
}

Json shopObject(const LevelScene::Parts& parts) {
    return withBehaviour("Shop", "shop", wired(parts, "shop", {{"turretes", palette()}}));
}

Json spotObject(std::size_t i, const PlannedSpot& spot) {
    // Spots are numbered from 1 while the list starts at 0, so the first planned spot is Spot1.
    // The spot locker builds its names with the same offset and must be kept in step.
    Json o = object("Spot" + std::to_string(i + 1), spot.at);
    o["behaviours"] = Json::array({
        behaviour("Renderer", {{"sprite", "spot_free"}, {"size", {1.2, 1.2}}, {"sortingOrder", 1}, {"color", "#FFFFFF"}}),
        behaviour("BoxCollider", {{"size", {1.2, 0.2, 1.2}}}),
        behaviour("nodes", {{"isLocked", spot.locked},
                            {"disabledColor", "#5A544C"},
                            {"positionOffset", {0, 0.5, 0}},
                            {"rend", "."}}),
    });
    return o;
}

// Spots that already start locked are not offered for random locking. Names keep their original
// numbers: if Spot2 starts locked, the list reads Spot1, Spot3 and so on. The written bounds are
// randomLocks and one more, so 2 gives 2 and 3.
Json spotLocker(const LevelPlan& level, const std::vector<PlannedSpot>& spots) {
    Json open = Json::array();
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (!spots[i].locked) open.push_back("Spot" + std::to_string(i + 1));
    return withBehaviour("SpotLocker", "nodeLocker",
                         {{"minNumberToLock", level.randomLocks}, {"maxNToLock", level.randomLocks + 1}, {"node", open}});
}

// The order of the tests matters: the gambit has level number 0 just as tournaments do, so it must
// be recognised before the test for 0.
std::string title(const LevelPlan& level) {
    if (level.gambit) return "Champion's Gambit";
    if (level.coop) return "Co-op";
    if (level.tutorial) return "Tutorial";
    // The tournament's label is the part of the scene name after its last underscore. Without an
    // underscore, rfind returns npos, adding 1 wraps to 0, and the whole name is used.
    if (level.lvlId == 0) return "Tournament " + level.scene.substr(level.scene.rfind('_') + 1);
    // A season key that is not in the table falls through to the bare scene name.
    for (const Season& season : seasons)
        if (level.season == season.key) return std::string(season.title) + "\nLevel " + std::to_string(level.lvlId);
    return level.scene;
}

Json canvas(const LevelPlan& level, const LevelScene::Parts& parts) {
    // Works on a copy, so one level's edits do not reach the next level built from the same parts.
    Json c = parts.canvas;
    // A reference into the copy: assigning to it below replaces the button in place and keeps its
    // position among its siblings.
    Json& next = child(child(c, "GameOver"), "NextLevel");
    if (level.next == LevelPlan::Next::menu) {
        // Nothing follows in the build list: the win panel offers the
        // main menu (and a retry) only; the level manager shows and hides
        // an empty stand-in.
        next = object("NextLevel");
    } else if (level.next == LevelPlan::Next::season) {
        behaviourOf(child(next, "Label"), "Text")["fields"]["text"] = "Next season";
    }
    Json name = object("LevelTitle");
    name["behaviours"] = Json::array({
        behaviour("RectTransform",
                  {{"anchorMin", {1, 0}}, {"anchorMax", {1, 0}}, {"pivot", {1, 0}}, {"anchoredPosition", {-16, 10}},
                   {"sizeDelta", {220, 80}}}),
        behaviour("Text", {{"text", title(level)},
                           {"fontSize", 22},
                           {"bold", true},
                           {"alignment", "MiddleRight"},
                           {"color", "#FFFFFF"},
                           {"raycastTarget", false}}),
    });
    auto& children = c["children"];
    // The title and the player's card go directly behind the palette, so the siblings that
    // followed it still come after them. If the part has no object named Palette, neither is added
    // and no error is raised.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]["name"] == "Palette") {
            children.insert(children.begin() + static_cast<std::ptrdiff_t>(i + 1), {name, playerCard(level)});
            break;
        }
    return c;
}

Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return Json::parse(in);
    } catch (const Json::exception& e) {
        // Parser messages do not say which file was being read, so the path is put in front.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace

LevelScene::Parts LevelScene::readParts(const std::filesystem::path& directory) {
    // The values fill Parts by position. All four members have the same type, so a swapped order
    // would still compile and only show up later as missing keys or objects.
    return {readJson(directory / "level_canvas.json"), readJson(directory / "level_wiring.json"),
            readJson(directory / "achievements.json"), readJson(directory / "level_demo.json")};
}

Json LevelScene::build(const LevelPlan& level, const Parts& parts) {
    const MapLayout& map = MapLayout::named(level.map);
    // Planned once and shared by the spot objects, the locker and the co-op ally, so a spot's
    // index means the same place in all of them.
    const std::vector<PlannedSpot> spots = SpotPlanner::place(map);
    Json objects = Json::array();
    // The gambit's difficulty switch names the level manager and both spawners, which are added
    // further down.
    if (level.gambit)
        objects.push_back(withBehaviour("Difficulty", "inf_Manager",
                                        {{"winsBeforeDif", level.winsBeforeHarder},
                                         {"GM1", "Level"},
                                         {"WS1", "Spawner"},
                                         {"WS2", "HardSpawner"}}));
    Json camera = object("Camera");
    camera["position"] = Json::array({0, 10, 0});
    // The whole 16:9 map is always shown; other window shapes get bars.
    const double halfWidth = cameraSize * viewAspect;
    // The bounds follow from the camera size: 6.5 times 16/9 gives about 11.56, so the view spans
    // -11.56 to 11.56 across and -6.5 to 6.5 up.
    camera["behaviours"] = Json::array({behaviour("Camera", {{"orthographicSize", cameraSize},
                                                 {"backgroundColor", "#7DB35A"},
                                                 {"boundsMin", Json::array({-halfWidth, -cameraSize})},
                                                 {"boundsMax", Json::array({halfWidth, cameraSize})}})});
    objects.push_back(camera);
    objects.push_back(lawn());
    for (std::size_t p = 0; p < map.paths.size(); ++p) objects.push_back(wayPoints(map, p));
    objects.push_back(roads(map));
    // Each spawn object sits on the first way point of its path, with the same number as the path.
    for (std::size_t p = 0; p < map.paths.size(); ++p)
        objects.push_back(object("Spawn" + std::to_string(p), map.paths[p].front()));
    objects.push_back(object("CakeSpot", map.cake));
    objects.push_back(spawner("Spawner", level, map, level.difficulty, parts));
    // The harder spawner shares the map and the wave count with the main one and differs in name
    // and difficulty.
    if (level.gambit) objects.push_back(spawner("HardSpawner", level, map, level.harderDifficulty, parts));
    if (level.goldenAnts) objects.push_back(specialAnts());
    objects.push_back(levelManager(level, parts));
    // The returned list is a temporary that lives until the loop ends, so its objects can be moved
    // out instead of copied.
    for (Json& o : LevelServices::objects(level, parts.achievements)) objects.push_back(std::move(o));
    objects.push_back(playerObject(level, parts));
    objects.push_back(withBehaviour("Counters", "inLevUpdater", parts.wiring.at("inLevUpdater")));
    objects.push_back(buildManager(parts));
    objects.push_back(shopObject(parts));
    for (std::size_t i = 0; i < spots.size(); ++i) objects.push_back(spotObject(i, spots[i]));
    if (level.randomLocks > 0) objects.push_back(spotLocker(level, spots));
    // The canvas is held back in a local while the service, co-op and tutorial steps add to it.
    Json levelCanvas = canvas(level, parts);
    LevelServices::extendCanvas(level, levelCanvas);
    if (level.coop) {
        for (Json& o : CoopLevel::objects(map, spots)) objects.push_back(std::move(o));
        CoopLevel::extendCanvas(levelCanvas);
    }
    if (level.tutorial) {
        for (Json& o : TutorialLevel::objects(map)) objects.push_back(std::move(o));
        TutorialLevel::extendCanvas(levelCanvas);
    }
    // This stores a copy, so every change to the canvas has to be made before this line.
    objects.push_back(levelCanvas);
    return Json{{"objects", objects}};
}

Json LevelScene::demo(const Parts& parts) {
    Json objects = Json::array();
    // Each object is copied because the parts are read-only here and are used for other scenes as
    // well.
    for (Json o : parts.demo.at("objects")) {
        if (o.contains("behaviours"))
            for (Json& b : o["behaviours"]) {
                const std::string type = b.at("type");
                // The demo's own fields go over the shared ones, as in a normal level. Types
                // without an entry in the wiring part keep their fields unchanged.
                if (parts.wiring.contains(type)) b["fields"] = wired(parts, type, b.value("fields", Json::object()));
                if (type == "player_stats") b["fields"] = withProfileSprites(b["fields"]);
                // Comes after the wiring step because the season may be supplied by the shared
                // fields; if neither source has it, this throws.
                if (type == "Gmanager") b["fields"]["clips"] = musicOf(b["fields"].at("seasonalLevel"));
            }
        objects.push_back(std::move(o));
    }
    objects.push_back(buildManager(parts));
    objects.push_back(shopObject(parts));
    // Only the title and the player's card depend on this plan. Its number of 1 selects the season
    // title instead of the tournament one, and the default next step leaves the part's button as
    // it is.
    LevelPlan plan;
    plan.scene = "level_demo";
    plan.season = std::string(seasons.front().key);
    plan.lvlId = 1;
    objects.push_back(canvas(plan, parts));
    return Json{{"objects", objects}};
}

}  // namespace tw::levelgen
