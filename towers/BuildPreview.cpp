/*
 * Gathers the facts about a chosen tower for the preview window and hands them to EffectBoard in
 * one call, keeping no state here.
 */
#include "towers/BuildPreview.h"

#include "core/player_stats.h"
#include "platform/object/GameObject.h"
#include "platform/render/EffectBoard.h"
#include "towers/TowerFacts.h"
#include "towers/TurretBlueprint.h"
#include "towers/turrete.h"

namespace tw {

void BuildPreview::show(const Vec3& at, const TurretBlueprint& chosen) {
    const GameObject* prototype = chosen.towerTemplate.prototype();
    const turrete* tower = prototype ? prototype->GetComponent<turrete>() : nullptr;
    // Without a prototype that carries a turrete, nothing is sent and the board stays as it was.
    if (!tower) return;
    // Same currency as the cost, so a purse equal to the price counts as affordable.
    const int purse = chosen.cost_is_cupcake ? player_stats::Cupcakes : player_stats::Money;
    EffectBoard::showPreview({.at = at,
                              .range = tower->range,
                              .affordable = purse >= chosen.cost,
                              .title = TowerFacts::title(*tower),
                              .numbers = TowerFacts::buildLines(*tower, chosen.cost, chosen.cost_is_cupcake)});
}

void BuildPreview::hide() { EffectBoard::hidePreview(); }

}  // namespace tw
