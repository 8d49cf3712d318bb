#pragma once
// A line through world points (a beam), drawn while the behaviour is enabled.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

#include <vector>

namespace tw {

class LineRenderer : public Behaviour {
public:
    float width = 0.1f;
    Color color = Color::white();
    std::vector<Vec3> positions;

    template <class V>
    void fields(V& v) {
        v("width", width);
        v("color", color);
        v("positions", positions);
    }

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count) { positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // Grows the line when `index` is past its end.
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
};

}  // namespace tw
