#pragma once
// Short-lived effects (build, upgrade, sale, muzzle and hit effects): a copy
// of a template that removes itself after its lifetime. An empty template
// spawns nothing, so effects stay optional in the templates.

#include "platform/math/Quaternion.h"
#include "platform/scene/Template.h"
#include "platform/math/Vec3.h"

namespace tw {

void spawnEffect(const Template& effect, const Vec3& position, const Quaternion& rotation, float lifetime);

}  // namespace tw
