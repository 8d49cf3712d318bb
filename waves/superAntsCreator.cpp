/*
 * Rolls for a special ant and, on success, picks one of three entries by comparing random rolls.
 * The wave spawner's beforeWave calls chanceForSpawn, which leads through whatToSpawn to
 * spawnSpecialAnt. The count in spawnedAmount carries over between calls and enforces the cap.
 */
#include "waves/superAntsCreator.h"

#include <string>

#include "platform/time/Random.h"
#include "waves/waveSpawner.h"

namespace tw {

void superAntsCreator::Awake() { LevelDataError::report(*this, dataErrors()); }

void superAntsCreator::chanceForSpawn() {
    const int r = Random::Range(0, 10);
    if (r < spawnChance && spawnedAmount < spawnMxAmount) whatToSpawn();
}

// Every tie for the highest roll goes to entry 2.
void superAntsCreator::whatToSpawn() {
    // Keeps ant[0] to ant[2] below in range; a shorter list spawns nothing and leaves
    // spawnedAmount unchanged.
    if (ant.size() < entriesUsed) return;
    const int a = Random::Range(0, ant[0].chance);
    const int b = Random::Range(0, ant[1].chance);
    const int c = Random::Range(0, ant[2].chance);
    // Rolls of 5, 5 and 1 fail both strict tests, so entry 2 wins despite the lowest roll.
    if (a > b && a > c)
        spawnSpecialAnt(0);
    else if (b > a && b > c)
        spawnSpecialAnt(1);
    else
        spawnSpecialAnt(2);
}

void superAntsCreator::spawnSpecialAnt(int n) {
    GameObject* point = WS ? WS->DefaultSpawnPoint.get() : nullptr;
    const Template& tmpl = ant[n].Ant;
    if (point && tmpl) Object::Instantiate(tmpl, point->transform().position(), point->transform().rotation());
    spawnedAmount += 1;
}

std::vector<FieldProblem> superAntsCreator::dataErrors() const {
    std::vector<FieldProblem> errors;
    if (ant.size() < entriesUsed)
        errors.push_back({"ant", std::to_string(ant.size()) + " entries; the special-ant list needs at least 3"});
    for (std::size_t i = 0; i < ant.size() && i < entriesUsed; ++i)
        if (!ant[i].Ant) errors.push_back({"ant[" + std::to_string(i) + "].Ant", "no ant template"});
    return errors;
}

}  // namespace tw
