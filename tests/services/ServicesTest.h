#pragma once
// The fixture of the services tests: the game fixture over the level test
// data (a menu stand-in at build index 0 and a small level), the data
// directory as the persistent data path, and helpers to make objects with
// widgets and behaviours in code.

#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/BuiltInAdProvider.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class ServicesTest : public tw::GameFixture {
protected:
    ServicesTest() : GameFixture("services", 5) {}
    void SetUp() override;
    void fillAssets(const std::filesystem::path& assets) override;

    std::filesystem::path dataDir() const { return root / "data"; }
    // A new root object, hidden or shown, with a behaviour of type T.
    template <class T>
    T& make(const std::string& name) {
        return *tw::GameObject::Create(name)->AddComponent<T>();
    }
    tw::GameObject& panel(const std::string& name, bool shown = false);
    tw::Text& textField(const std::string& name);
    tw::Button& button(const std::string& name);
    // Installs a built-in ad provider answering as `script` says ("finished", ...).
    tw::BuiltInAdProvider& useAds(const std::string& script);
    void frames(int count) { engine.runFrames(count, frame); }
    void runFor(double seconds) { engine.runFor(seconds, frame); }
    int saves();  // writes of the primary save file so far
};
