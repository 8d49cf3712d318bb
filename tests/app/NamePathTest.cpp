// A name path finds what Transform::Find finds: the first child bearing each
// name, through renames and a name no object bore when the path was made.
#include "app/NamePath.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

class NamePathTest : public GameTest {
protected:
    NamePathTest() {
        root = GameObject::Create("Root");
        hud = GameObject::Create("HUD", &root->transform());
        GameObject::Create("Coins", &hud->transform());
        second = GameObject::Create("HUD", &root->transform());  // a second HUD, after the first
        GameObject::Create("Cakes", &second->transform());
    }
    void expectAsFind(const std::string& when) {
        for (const char* path : {"HUD", "HUD/Coins", "HUD/Cakes", "Later", "Later/Coins", "", "Root", "HUD/"}) {
            const NamePath named(path);
            EXPECT_EQ(named.below(root), root->transform().Find(path)) << when << ": " << path;
        }
    }
    Engine engine;
    GameObject *root, *hud, *second;
};

TEST_F(NamePathTest, FindsWhatFindFinds) {
    const NamePath later("Later");  // made before any object bears the name
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"at first", [] {}},
        {"the first HUD renamed", [&] { hud->setName("Old"); }},
        {"a child named Later", [&] { GameObject::Create("Later", &root->transform()); }},
        {"the first HUD named HUD again", [&] { hud->setName("HUD"); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectAsFind(what);
        EXPECT_EQ(later.below(root), root->transform().Find("Later")) << what;
    }
    EXPECT_EQ(NamePath("HUD").below(nullptr), nullptr);
}

}  // namespace
}  // namespace tw
