#pragma once
// What the tower panel tells about a tower: its name, its numbers (damage,
// rate, range, slow) with what an upgrade changes, its sale value, and which
// side of the screen the panel docks to so it never covers the tower; and the
// numbers and price of a tower about to be built.

#include <optional>
#include <string>

namespace tw {

class turrete;

class TowerFacts {
public:
    // The numbers of one tower, as shown.
    struct Numbers {
        float damage = 0;  // per projectile, or per second for a beam
        bool beam = false;
        float rate = 0;    // shots per second (0 for a beam)
        float range = 0;
        float slow = 0;    // share of the ant's speed taken away, 0..1
    };

    enum class Dock { left, right };

    static Numbers numbersOf(const turrete& tower);
    // The successor's numbers, when the tower can be upgraded.
    static std::optional<Numbers> upgradeOf(const turrete& tower);
    // The tower's name as the player reads it.
    static std::string title(const turrete& tower);
    // One line per number, "before → after" where the upgrade changes it,
    // then the sale value.
    static std::string lines(const Numbers& now, const std::optional<Numbers>& next, int saleValue);
    // Those lines and what the tower has done in this level.
    static std::string linesFor(const turrete& tower);
    // The numbers of a tower about to be built and its price, for the build preview.
    static std::string buildLines(const turrete& tower, int cost, bool inCakes);
    static std::string record(int kills, float damage);
    // "K kills, D damage".
    static std::string tally(int kills, float damage);
    // The panel docks on the half of the screen the tower is not on.
    static Dock dockSide(float towerScreenX, float screenWidth);

private:
    // One line per number, "before → after" where the upgrade changes it.
    static std::string numberLines(const Numbers& now, const std::optional<Numbers>& next);
    static std::string line(const std::string& label, float now, std::optional<float> next, const std::string& unit);
};

}  // namespace tw
