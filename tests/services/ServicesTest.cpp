/*
 * Builds on the base set-up, which calls fillAssets before it creates the scene manager, and then
 * loads the starting scene. The other helpers create objects in the running engine or install the
 * ad provider that a test talks to.
 */
#include "ServicesTest.h"

#include "core/Ssystem.h"
#include "platform/system/Application.h"

namespace fs = std::filesystem;
using namespace tw;

void ServicesTest::SetUp() {
    // The base goes first: it assigns root, which dataDir() reads, and creates the scene manager
    // used below.
    GameFixture::SetUp();
    Application::setPersistentDataPath(dataDir());
    scenes->load("main_1");
}

void ServicesTest::fillAssets(const fs::path& assets) {
    fs::copy(TW_TEST_DATA "/level", assets, fs::copy_options::recursive);
}

GameObject& ServicesTest::panel(const std::string& name, bool shown) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(shown);
    return *object;
}

Text& ServicesTest::textField(const std::string& name) { return make<Text>(name); }

Button& ServicesTest::button(const std::string& name) { return make<Button>(name); }

BuiltInAdProvider& ServicesTest::useAds(const std::string& script) {
    std::string error;
    auto parsed = AdScript::parse(script, error);
    EXPECT_TRUE(parsed) << error;
    // A script that fails to parse is reported, and the test goes on with a default AdScript.
    auto provider = std::make_unique<BuiltInAdProvider>(parsed.value_or(AdScript{}));
    BuiltInAdProvider& ref = *provider;
    AdProvider::install(std::move(provider));
    return ref;
}

// operator[] inserts 0 for a path not written yet, so no save reads as 0.
int ServicesTest::saves() { return files.writes[*Ssystem::path(Ssystem::primary)]; }
