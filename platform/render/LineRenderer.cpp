/*
 * Reads and writes a line's points by index; a negative write is ignored and a read outside the
 * line gives Vec3().
 */
#include "platform/render/LineRenderer.h"

namespace tw {

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0) return;
    // Setting index 3 on an empty line makes four points, the first three Vec3().
    if (static_cast<std::size_t>(index) >= positions.size()) positions.resize(static_cast<std::size_t>(index) + 1);
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < positions.size() ? positions[static_cast<std::size_t>(index)]
                                                                           : Vec3();
}

}  // namespace tw
