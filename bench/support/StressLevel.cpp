#include "StressLevel.h"

#include "game/BehaviourTypes.h"
#include "game/GameStatics.h"
#include "core/player_stats.h"
#include "enemies/WayPoints.h"
#include "enemies/enemy.h"
#include "level/Gmanager.h"
#include "level/gonnaDie.h"
#include "towers/buildManager.h"
#include "waves/waveSpawner.h"
#include "platform/object/BehaviourLists.h"
#include "platform/object/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/object/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/SphereCollider.h"
#include "towers/bullet.h"
#include "towers/turrete.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tw::bench {

namespace {

constexpr float rowLength = 60;    // the path runs back and forth in rows along x
constexpr float rowGap = 10;       // rows this far apart: a tower reaches its own row only
constexpr float antSpacing = 1.5f; // path length per ant where the ants start
constexpr float pathMargin = 100;  // path left ahead of the first ant
constexpr float towerOffset = 1.5f;
constexpr float antHealth = 1e12f; // no tower kills an ant within a benchmark
constexpr int goldenEvery = 25;    // the special-ant tower hunts golden ants only
constexpr float sensorAhead = 5;   // the cake sensor stands this far ahead of the first ant
constexpr float sensorRadius = 1;

// Of every ten towers six shoot single-target projectiles, three beam and one
// shoots exploding projectiles; each kind cycles through its upgrade levels.
constexpr std::array projectileTowers{"tower_slipper", "tower_slipper_2", "tower_slipper_3"};
constexpr std::array beamTowers{"tower_mag",   "tower_flu",   "tower_poison",   "tower_tapflu",   "tower_mag_2",
                                "tower_flu_2", "tower_poison_2", "tower_tapflu_2", "tower_mag_3", "tower_flu_3",
                                "tower_poison_3"};
constexpr std::array splashTowers{"tower_boot", "tower_boot_2", "tower_boot_3"};

template <std::size_t N>
const char* cycled(const std::array<const char*, N>& kinds, std::size_t n) {
    return kinds[n % N];
}

const char* towerTemplate(std::size_t i) {
    const std::size_t slot = i % 10, round = i / 10;
    if (slot < 6) return cycled(projectileTowers, round * 6 + slot);
    if (slot < 9) return cycled(beamTowers, round * 3 + slot - 6);
    return cycled(splashTowers, round);
}

constexpr std::array antTemplates{"ant_ordinary_p0", "ant_fast_p0", "ant_armoured_p0"};

const BehaviourRegistry& everyType(BehaviourRegistry& registry) {
    registerAllTypes(registry);
    return registry;
}

void resetGameState() {
    GameStatics::resetAll();
    player_stats::lives = 1 << 30;
}

}  // namespace

StressLevel::StressLevel(int ants, int towers, double churnPerSecond, double warmUpSeconds)
    : templates_(everyType(registry_), TARTWALL_ASSET_DIR "/templates") {
    resetGameState();
    placeLevelManager();
    buildPath(ants);
    placeAnts(ants);
    placeTowers(towers);
    placeCakeSensor();
    engine_.frame(frameSeconds);
    startAntsOnTheirLegs();
    churnPerFrame_ = churnPerSecond * frameSeconds;
    // Room for every ant the benchmark may spawn, so churn does not grow the list.
    ants_.reserve(ants_.size() + static_cast<std::size_t>(churnPerSecond * 120) + 16);
    engine_.runFor(warmUpSeconds, frameSeconds);
}

void StressLevel::frame() {
    churn();
    engine_.frame(frameSeconds);
}

// The level manager pays a killed ant's worth into the player's stats. Lives
// stay out of reach of the cake sensor's ants.
void StressLevel::placeLevelManager() {
    engine_.beginBatch();
    GameObject* manager = GameObject::Create("GameManager");
    auto* stats = manager->AddComponent<player_stats>();
    manager->AddComponent<Gmanager>()->PS = stats;
    engine_.endBatch();
    player_stats::lives = 1 << 30;
}

// The oldest ants die (killed by the player) and as many spawn at the start.
void StressLevel::churn() {
    churnDue_ += churnPerFrame_;
    for (; churnDue_ >= 1; churnDue_ -= 1) {
        while (oldestAnt_ < ants_.size() && !ants_[oldestAnt_]) ++oldestAnt_;
        if (oldestAnt_ == ants_.size()) return;
        enemy* ant = ants_[oldestAnt_++].get();
        ant->killer = "player";
        ant->TakeDamage(ant->health);
        spawnAnt(churned_++, 0);
    }
}

int StressLevel::coins() { return player_stats::Money; }

StressLevel::~StressLevel() { resetGameState(); }

void StressLevel::buildPath(int ants) {
    antSpan_ = static_cast<float>(std::max(ants, 1)) * antSpacing;
    const float length = antSpan_ + pathMargin;
    float walked = 0;
    Vec3 at{0, 0, 0};
    corners_ = {at};
    cornerDistance_ = {0};
    for (int row = 0; walked < length; ++row) {
        at.x = row % 2 == 0 ? rowLength : 0;
        corners_.push_back(at);
        walked += rowLength;
        cornerDistance_.push_back(walked);
        at.z += rowGap;
        corners_.push_back(at);
        walked += rowGap;
        cornerDistance_.push_back(walked);
    }
    engine_.beginBatch();
    GameObject* path = GameObject::Create("Path");
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        std::string name = std::to_string(i);
        name.insert(0, 1, 'W');
        GameObject::Create(std::move(name), &path->transform())->transform().setPosition(corners_[i]);
    }
    path->AddComponent<WayPoints>();
    engine_.endBatch();
}

Vec3 StressLevel::along(float distance, int* nextCorner) const {
    const auto next = std::upper_bound(cornerDistance_.begin(), cornerDistance_.end(), distance);
    const auto i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next - cornerDistance_.begin(), 1,
                                                                      static_cast<std::ptrdiff_t>(corners_.size()) - 1));
    if (nextCorner) *nextCorner = static_cast<int>(i);
    const float t = (distance - cornerDistance_[i - 1]) / (cornerDistance_[i] - cornerDistance_[i - 1]);
    return corners_[i - 1] + (corners_[i] - corners_[i - 1]) * t;
}

Vec3 StressLevel::across(float distance) const {
    int i = 0;
    along(distance, &i);
    const Vec3 d = (corners_[i] - corners_[i - 1]).normalized();
    return {-d.z, 0, d.x};
}

void StressLevel::placeAnts(int ants) {
    // The first ant is furthest along, the last one at the start.
    for (int i = 0; i < ants; ++i) {
        const float distance = antSpan_ - static_cast<float>(i) * antSpacing;
        spawnAnt(i, distance);
        antDistance_.push_back(distance);
    }
}

enemy* StressLevel::spawnAnt(int i, float distance) {
    const bool golden = i % goldenEvery == goldenEvery - 1;
    const char* kind = golden ? "super_golden" : antTemplates[static_cast<std::size_t>(i) % antTemplates.size()];
    GameObject* go = Object::Instantiate(templates_.get(kind), along(distance), Quaternion::identity());
    auto* ant = go->GetComponent<enemy>();
    ant->startHealth = antHealth;
    ants_.emplace_back(ant);
    return ant;
}

// An ant starts towards the first way point; each is sent to the way point
// ahead of the place it stands instead.
void StressLevel::startAntsOnTheirLegs() {
    const auto& points = WayPoints::points;
    for (std::size_t i = 0; i < ants_.size(); ++i) {
        enemy* ant = ants_[i].get();
        if (!ant) continue;
        int next = 0;
        along(antDistance_[i], &next);
        ant->wavepointIndex = next;
        ant->target = points[static_cast<std::size_t>(next)];
    }
}

void StressLevel::placeTowers(int towers) {
    for (int i = 0; i < towers; ++i) {
        const float distance = (static_cast<float>(i) + 0.5f) / static_cast<float>(towers) * antSpan_;
        const float side = i % 2 == 0 ? towerOffset : -towerOffset;
        const Vec3 spot = along(distance) + across(distance) * side;
        GameObject* go =
            Object::Instantiate(templates_.get(towerTemplate(static_cast<std::size_t>(i))), spot, Quaternion::identity());
        towers_.emplace_back(go->GetComponent<turrete>());
    }
}

// A trigger the ants walk through, as near the cake, so every step has
// trigger contacts to find.
void StressLevel::placeCakeSensor() {
    GameObject* sensor = GameObject::Create("CakeSensor");
    sensor->transform().setPosition(along(antSpan_ + sensorAhead));
    auto* trigger = sensor->AddComponent<SphereCollider>();
    trigger->setTrigger(true);
    trigger->setRadius(sensorRadius);
    sensor->AddComponent<gonnaDie>();
}

turrete& StressLevel::searcher() const { return *towers_.front(); }

bullet& StressLevel::spawnBlast() {
    const Vec3 among = along(antSpan_ / 2);
    GameObject* go = Object::Instantiate(templates_.get("bullet_heavy"), among, Quaternion::identity());
    return *go->GetComponent<bullet>();
}

int StressLevel::liveAnts() const {
    return static_cast<int>(std::count_if(ants_.begin(), ants_.end(), [](const Ref<enemy>& a) { return bool(a); }));
}

int StressLevel::liveProjectiles() {
    return static_cast<int>(engine_.lists().instances(behaviourTypeOf<bullet>()).size());
}

int StressLevel::beamsOn() const {
    int on = 0;
    for (const Ref<turrete>& t : towers_)
        if (const LineRenderer* line = t ? t->linerenderer.get() : nullptr; line && line->enabled()) ++on;
    return on;
}

}  // namespace tw::bench
