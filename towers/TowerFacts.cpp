/*
 * Turns a tower's configured values into the text shown to the player. numbersOf reads a tower or
 * a prototype into a plain Numbers, and upgradeOf does the same for the successor. The line
 * builders then pair the two, where an empty second set means there is no upgrade. Nothing is kept
 * between calls.
 */
#include "towers/TowerFacts.h"

#include "towers/TowerKinds.h"
#include "towers/bullet.h"
#include "towers/turrete.h"

#include <cmath>
#include <sstream>

namespace tw {

namespace {

std::string number(float value) {
    std::ostringstream out;
    // Whole values get no decimals, values below 10 two and larger ones one: 0.75 stays "0.75",
    // 12.34 becomes "12.3".
    out.precision(value == std::floor(value) ? 0 : (std::abs(value) < 10 ? 2 : 1));
    out << std::fixed << value;
    std::string text = out.str();
    // Trailing zeros go only when there is a point, or "100" would shrink to "1"; "2.50" becomes
    // "2.5".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

TowerFacts::Numbers TowerFacts::numbersOf(const turrete& tower) {
    Numbers numbers;
    numbers.beam = tower.use_ray;
    numbers.range = tower.range;
    if (tower.use_ray) {
        numbers.damage = tower.ray_damage;
        // The permanent slow wins when both kinds are set; with neither the share is 0.
        numbers.slow = tower.can_perma_slow ? tower.perma_slow_factor : tower.can_slow ? tower.slow_factor : 0;
    } else {
        numbers.rate = tower.fireRate;
        // A projectile tower's damage lives on its bullet prototype; without one it stays 0.
        if (GameObject* shot = tower.bulletTemplate.prototype())
            if (const bullet* b = shot->GetComponent<bullet>()) numbers.damage = b->damage_b;
    }
    return numbers;
}

std::optional<TowerFacts::Numbers> TowerFacts::upgradeOf(const turrete& tower) {
    if (!tower.isUpgradable) return std::nullopt;
    GameObject* next = tower.nextTowerForUpg.prototype();
    const turrete* successor = next ? next->GetComponent<turrete>() : nullptr;
    if (!successor) return std::nullopt;
    return numbersOf(*successor);
}

std::string TowerFacts::title(const turrete& tower) {
    // The kind is read from the configured type, so a template's prototype has its name too.
    const std::string type(enumName(tower.tower_type));
    const TowerKind* kind = findTowerKind(type);
    // A type missing from the table is shown by its raw name.
    return kind ? std::string(kind->title) : type;
}

std::string TowerFacts::line(const std::string& label, float now, std::optional<float> next,
                             const std::string& unit) {
    std::string text = label + " " + number(now) + unit;
    // The arrow appears only when the upgrade changes this value; otherwise one number stands
    // alone.
    if (next && *next != now) text += " \xE2\x86\x92 " + number(*next) + unit;
    return text + "\n";
}

std::string TowerFacts::numberLines(const Numbers& now, const std::optional<Numbers>& next) {
    auto after = [&](float Numbers::*field) -> std::optional<float> {
        if (!next) return std::nullopt;
        return (*next).*field;
    };
    std::string text = line(now.beam ? "Damage per second" : "Damage", now.damage, after(&Numbers::damage), "");
    if (!now.beam) text += line("Shots per second", now.rate, after(&Numbers::rate), "");
    text += line("Range", now.range, after(&Numbers::range), "");
    // Also shown when only the upgrade slows: 0 now and 0.5 next give "Slows by 0% → 50%".
    if (now.slow > 0 || (next && next->slow > 0)) {
        auto percent = [](float share) { return share * 100; };
        std::optional<float> slowAfter;
        if (next) slowAfter = percent(next->slow);
        text += line("Slows by", percent(now.slow), slowAfter, "%");
    }
    return text;
}

std::string TowerFacts::lines(const Numbers& now, const std::optional<Numbers>& next, int saleValue) {
    return numberLines(now, next) + (next ? "" : "Fully upgraded\n") + "Sells for " + std::to_string(saleValue);
}

std::string TowerFacts::buildLines(const turrete& tower, int cost, bool inCakes) {
    return numberLines(numbersOf(tower), std::nullopt) + "Costs " + std::to_string(cost) +
           (inCakes ? " Cakes" : " Ant Coins");
}

std::string TowerFacts::linesFor(const turrete& tower) {
    // Integer division rounds the sale value down: a tur_price of 125 sells for 62.
    return lines(numbersOf(tower), upgradeOf(tower), tower.tur_price / 2) + "\n" + record(tower.kills, tower.damageDone);
}

std::string TowerFacts::record(int kills, float damage) { return "This level: " + tally(kills, damage); }

std::string TowerFacts::tally(int kills, float damage) {
    return std::to_string(kills) + (kills == 1 ? " kill, " : " kills, ") +
           std::to_string(static_cast<long>(std::lround(damage))) + " damage";
}

TowerFacts::Dock TowerFacts::dockSide(float towerScreenX, float screenWidth) {
    // The exact middle counts as the right half: on a width of 1000, 500 docks left and 499 docks
    // right.
    return towerScreenX >= screenWidth / 2 ? Dock::left : Dock::right;
}

}  // namespace tw
