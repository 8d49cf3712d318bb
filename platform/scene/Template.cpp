#include "platform/scene/Template.h"

#include "platform/object/GameObject.h"

namespace tw {

Template::Template(GameObject* prototype, std::string_view name) : prototype_(prototype), name_(name) {}

GameObject* Template::prototype() const { return prototype_.get(); }

}  // namespace tw
