// Reading scene and template files into live objects.
#include "SceneTestTypes.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/system/Log.h"
#include "platform/ui/Slider.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

namespace tw::scenetest {
namespace {

// Holds an engine, a type registry and a template library for each test. Member order matters:
// templates takes the registry in its constructor, so the registry is declared before it, and the
// engine comes first and is destroyed last. The types are registered in the constructor body,
// after the library has been built, so they must be in place before the first load. The journal is
// cleared because it outlives a single test.
class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() : templates(registry, fixtures() + "/assets/templates") {
        registerTestTypes(registry);
        journal().clear();
    }

    // Parses the file, then creates its objects in the current engine and returns the roots in
    // file order. The relative path is also passed as the display name, which is why error
    // messages begin with it and not with the full fixture path.
    std::vector<GameObject*> load(const std::string& relative) {
        return SceneFile::read(fixtures() + "/" + relative, registry, templates, relative).instantiate();
    }

    // Only SceneError is turned into text; another exception type escapes and fails the test. The
    // marker for a successful load matches no expected message.
    std::string loadError(const std::string& relative) {
        try {
            load(relative);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    Engine engine;
    BehaviourRegistry registry;
    TemplateLibrary templates;
};

TEST_F(SceneFileTest, BuildsTheHierarchyWithFieldsAndReferences) {
    const auto roots = load("assets/scenes/level_1.json");
    ASSERT_EQ(roots.size(), 3u);
    GameObject* manager = roots[0];
    GameObject* spawner = roots[1];
    EXPECT_EQ(manager->tag(), "GameController");
    EXPECT_EQ(spawner->transform().localPosition(), Vec3(1, 0, 2));

    auto* recorder = manager->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->label, "manager");
    EXPECT_EQ(recorder->other.get(), &roots[2]->transform().Find("Panel/Speed")->gameObject());  // by path
    // A reference to a behaviour resolves to the component on the named object, not to the object
    // itself.
    EXPECT_EQ(recorder->counter.get(), spawner->GetComponent<Counter>());
    EXPECT_EQ(spawner->GetComponent<Recorder>()->other.get(), spawner);  // "." is the holder itself
    EXPECT_EQ(spawner->GetComponent<Counter>()->count, 3);

    Transform* panel = roots[2]->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // Pause is inactive in the hierarchy because its parent Panel is switched off.
    EXPECT_FALSE(panel->Find("Pause")->gameObject().activeInHierarchy());
}

TEST_F(SceneFileTest, TheStateHashSeesLoadedFieldsAndIsTheSameForTheSameFile) {
    load("assets/scenes/level_1.json");
    const std::uint64_t first = engine.stateHash();
    std::uint64_t second = 0;
    {
        Engine other;
        // Prototypes are themselves objects in an engine, so the second engine gets its own
        // library. The registry holds only types and can be shared.
        TemplateLibrary otherTemplates(registry, fixtures() + "/assets/templates");
        SceneFile::read(fixtures() + "/assets/scenes/level_1.json", registry, otherTemplates).instantiate();
        // Saved before the change below, so the last check compares two untouched loads of the
        // same file.
        second = other.stateHash();
        // The static Find reaches the object in the engine created last, which is why the change
        // shows in other's hash.
        GameObject::Find("Spawner")->GetComponent<Counter>()->rate = 1.5f;
        EXPECT_NE(other.stateHash(), second);
    }
    EXPECT_EQ(first, second);
}

TEST_F(SceneFileTest, AwakeRunsForEveryObjectBeforeAnyStart) {
    load("assets/scenes/level_1.json");
    // References are set before Awake, so Awake may use them.
    const std::vector<std::string> created = {"Awake manager", "Awake spawner", "OnEnable manager", "OnEnable spawner"};
    EXPECT_EQ(journal(), created);
    // Manager wakes before Spawner, yet it already reads 3 from Spawner's Counter. That works only
    // if the fields of both are filled in before the first Awake.
    EXPECT_EQ(GameObject::Find("Manager")->GetComponent<Recorder>()->counterSeenInAwake, 3);
    // Start is held back until a frame runs, so the journal gains these two entries here and not
    // during the load.
    engine.runFrames(1);
    std::vector<std::string> started = created;
    started.push_back("Start manager");
    started.push_back("Start spawner");
    EXPECT_EQ(journal(), started);
}

TEST_F(SceneFileTest, DisabledBehaviourGetsAwakeButNoStart) {
    const auto roots = load("assets/scenes/level_2.json");
    auto* recorder = roots[0]->GetComponent<Recorder>();
    EXPECT_FALSE(recorder->enabled());
    EXPECT_NEAR(roots[0]->transform().localEulerAngles().y, 90, 1e-3);
    // Two frames give Start every chance to run, and the journal still holds the single Awake
    // entry: a disabled behaviour gets neither OnEnable nor Start.
    engine.runFrames(2);
    EXPECT_EQ(journal(), std::vector<std::string>{"Awake level2"});
}

TEST_F(SceneFileTest, WiredEventsCallMethodsWithFixedOrEventArguments) {
    const auto roots = load("assets/scenes/level_1.json");
    auto* counter = roots[1]->GetComponent<Counter>();
    Transform* panel = roots[2]->transform().Find("Panel");
    auto* button = panel->Find("Pause")->gameObject().GetComponent<TestButton>();
    auto* slider = panel->Find("Speed")->gameObject().GetComponent<TestSlider>();

    counter->count = 5;
    ASSERT_EQ(button->onClick.size(), 2u);
    // Calling the first listener alone takes the count from 5 to 7. The full click then runs both
    // in file order, 7 to 9 and then to 0; the reverse order would leave 2.
    button->onClick[0]();
    EXPECT_EQ(counter->count, 7);  // Add(2)
    button->click();
    EXPECT_EQ(counter->count, 0);  // Add(2) then Reset()
    // This listener has no fixed argument, so the slider's own value is handed to SetRate.
    slider->set(0.25f);
    EXPECT_FLOAT_EQ(counter->rate, 0.25f);

    Object::Destroy(roots[1]);
    // The frame lets the destruction take effect, and clearing the log afterwards means that the
    // warning found below comes from this click.
    engine.runFrames(1);
    Log::clear();
    button->click();  // the target is gone: skipped with a warning, no crash
    EXPECT_TRUE(Log::contains("'Spawner' is gone"));
}

TEST_F(SceneFileTest, TemplatesSpawnCopiesAndTheirPrototypesStayHidden) {
    const auto roots = load("assets/scenes/level_1.json");
    const Template& bullet = roots[1]->GetComponent<Recorder>()->spawn;
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet.name(), "bullet");
    EXPECT_TRUE(bullet.prototype()->isPrototype());
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Bullet", found);
    // The prototype exists by now but must not turn up in a tag search, or game code would act on
    // an object that is not in the scene.
    EXPECT_TRUE(found.empty());

    // Drops the entries from loading the scene, so that only the copy's own Awake and OnEnable
    // remain to be compared.
    journal().clear();
    GameObject* copy = Object::Instantiate(bullet, Vec3(4, 0, 5), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPrototype());
    EXPECT_EQ(copy->transform().position(), Vec3(4, 0, 5));
    EXPECT_EQ(journal(), (std::vector<std::string>{"Awake bullet", "OnEnable bullet"}));
    // A reference inside the template points into the copy, not the prototype.
    Transform* trail = copy->transform().Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->other.get(), &trail->gameObject());
    GameObject::FindGameObjectsWithTag("Bullet", found);
    EXPECT_EQ(found, std::vector<GameObject*>{copy});
    // A second scene naming the same template reuses the prototype.
    EXPECT_EQ(templates.get("bullet"), bullet);
}

TEST_F(SceneFileTest, LoadErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* fixture;
        const char* message;
    };
    // Each fixture breaks one rule, and the text shows how far the message narrows it down: file,
    // object path, behaviour, field and list index. For faults inside a template, the message
    // starts with the scene file and then names the template file.
    const Case cases[] = {
        {"unknown_field", "object 'Tower': behaviour 'Counter': field 'cuont': unknown field"},
        {"wrong_type", "object 'Tower': behaviour 'Counter': field 'count': expected integer, got string"},
        {"dangling_reference", "object 'Tower': behaviour 'Recorder': field 'other': no object named 'Ghost' in this file"},
        {"unknown_type", "object 'Tower': unknown behaviour type 'Turret'"},
        {"ambiguous_reference", "field 'other': object name 'Spot' is ambiguous"},
        {"reference_without_behaviour", "field 'counter': object 'Empty' has no Counter"},
        {"unknown_method", "object 'Btn': behaviour 'TestButton': field 'events.onClick[0]': behaviour 'Counter' has no method 'Paus' (methods: Add, Reset, SetRate, Say)"},
        {"bad_argument", "field 'events.onClick[0]': method 'Counter.Add' takes an integer argument, got string"},
        {"missing_argument", "method 'Counter.Add' takes an integer argument; give it with \"arg\""},
        {"unknown_template", "field 'spawn': no template 'rocket'"},
        {"unknown_object_key", "object 'Tower': field 'postion': unknown field"},
        {"bad_position", "object 'Canvas/Tower': field 'position': expected [x, y, z], got array"},
        {"missing_name", "object 'Canvas': children[0]: expected a non-empty string \"name\""},
        {"template_two_roots", "templates/two_roots.json: a template has exactly one root object, found 2"},
        {"template_loop", "template 'loop_a' names itself"},
        {"template_with_events", "templates/wired.json: object 'Panel': behaviour 'TestButton': field 'events.onClick[0]': events can be wired in scene files only"},
        {"syntax", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("bad/") + c.fixture + ".json";
        const std::string error = loadError(file);
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.fixture << ": " << error;
    }
    // Runs after all the cases, which share one engine. Prototypes may stay, since a template can
    // load properly before the scene that names it fails; ordinary objects may not.
    EXPECT_TRUE(engine.objects().empty() || std::all_of(engine.objects().begin(), engine.objects().end(),
                                                        [](GameObject* o) { return o->isPrototype(); }))
        << "a failed load leaves no scene objects behind";
}

// A hostile file nests objects thousands deep; reading it must fail with the
// file's name, not overflow the stack.
TEST_F(SceneFileTest, ObjectsNestedTooDeepAreALoadErrorNamingTheFile) {
    // 64 is the deepest nesting allowed, 65 the first refused, and 12000 is far enough to exhaust
    // a stack if the depth were checked too late.
    for (const int depth : {64, 65, 12000}) {
        SCOPED_TRACE(depth);
        nlohmann::json object = {{"name", "Leaf"}};
        // Starts at 1 because the leaf is already one level: depth 64 means 63 boxes around it.
        for (int i = 1; i < depth; ++i) {
            nlohmann::json parent = {{"name", "Box"}, {"children", nlohmann::json::array()}};
            parent["children"].push_back(std::move(object));
            object = std::move(parent);
        }
        nlohmann::json document = {{"objects", nlohmann::json::array()}};
        document["objects"].push_back(std::move(object));  // moved: a copy would recurse as deep
        if (depth <= 64) {
            EXPECT_NO_THROW(SceneFile::parse(document, "deep.json", registry, templates));
            continue;
        }
        try {
            SceneFile::parse(document, "deep.json", registry, templates);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), "deep.json: objects are nested more than 64 deep");
        }
    }
}

TEST_F(SceneFileTest, ABadTemplateNameIsALoadErrorNamingTheField) {
    // One name is far too long and the other climbs out of the template folder. Both must be
    // refused as names, with the field given, while the scene is being parsed.
    for (const std::string& name : {std::string(5000, 'r'), std::string("../scenes/main_1")}) {
        // In these nested braces a list of string-and-value pairs becomes a JSON object; the extra
        // pair of braces around it makes the one-element array that "objects" and "behaviours"
        // need.
        const nlohmann::json document = {
            {"objects", {{{"name", "Tower"}, {"behaviours", {{{"type", "Recorder"}, {"fields", {{"spawn", name}}}}}}}}}};
        try {
            SceneFile::parse(document, "names.json", registry, templates);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("names.json: object 'Tower': behaviour 'Recorder': field 'spawn': ", 0), 0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("template name"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SceneFileTest, EngineWidgetsPassTheirValuesToWiredMethods) {
    registerEngineTypes(registry);
    // The button's listener carries a fixed "arg", while the other three leave it out and receive
    // the widget's value: a float from the slider, an option index from the dropdown and a string
    // from the input field.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "GM", "behaviours": [{"type": "Counter"}]},
        {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
            {"name": "Speed", "behaviours": [{"type": "RectTransform"}, {"type": "Button", "events": {"onClick": [
                {"object": "GM", "behaviour": "Counter", "method": "SetRate", "arg": 2}]}}]},
            {"name": "Volume", "behaviours": [{"type": "Slider", "fields": {"maxValue": 10}, "events": {"onValueChanged": [
                {"object": "GM", "behaviour": "Counter", "method": "SetRate"}]}}]},
            {"name": "Quality", "behaviours": [{"type": "Dropdown", "fields": {"options": ["a", "b", "c"]},
                "events": {"onValueChanged": [{"object": "GM", "behaviour": "Counter", "method": "Add"}]}}]},
            {"name": "Name", "behaviours": [{"type": "InputField", "events": {"onEndEdit": [
                {"object": "GM", "behaviour": "Counter", "method": "Say"}]}}]}
        ]}]})");
    const auto roots = SceneFile::parse(document, "widgets.json", registry, templates).instantiate();
    auto* counter = roots[0]->GetComponent<Counter>();
    auto find = [&](const char* path) { return &roots[1]->transform().Find(path)->gameObject(); };

    find("Speed")->GetComponent<Button>()->clicked();
    EXPECT_FLOAT_EQ(counter->rate, 2);
    find("Volume")->GetComponent<Slider>()->setValue(7.5f);
    EXPECT_FLOAT_EQ(counter->rate, 7.5f);
    // The index 2 goes to Add, so the count rises from 0 to 2.
    find("Quality")->GetComponent<Dropdown>()->setValue(2);
    EXPECT_EQ(counter->count, 2);
    find("Name")->GetComponent<InputField>()->onEndEdit.Invoke("Ann");
    EXPECT_EQ(counter->said, "Ann");

    // A toggle passes a bool, which no Counter method takes.
    const auto mismatch = nlohmann::json::parse(R"({"objects": [{"name": "GM", "behaviours": [{"type": "Counter"}]},
        {"name": "T", "behaviours": [{"type": "Toggle", "events": {"onValueChanged": [
            {"object": "GM", "behaviour": "Counter", "method": "Add"}]}}]}]})");
    try {
        // The mismatch is found by parse alone, before any object is created, so a wrong wiring
        // does not wait for the first toggle to show up.
        SceneFile::parse(mismatch, "toggle.json", registry, templates);
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("takes an integer argument, but event 'onValueChanged' passes a boolean"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(SceneFileTest, RegistryListsEngineTypesOnceWithTheirMethods) {
    registerEngineTypes(registry);
    for (const char* name : {"Button", "Slider", "Toggle", "Dropdown", "InputField", "Text", "Image", "CanvasGroup",
                             "RectTransform", "Canvas", "Camera", "SphereCollider", "BoxCollider", "Renderer",
                             "LineRenderer", "ParticleSystem", "Light", "AudioSource", "AudioMixer"}) {
        const BehaviourEntry* entry = registry.find(name);
        ASSERT_NE(entry, nullptr) << name;
        // The name in the registry must equal the type's own name, because scene files look types
        // up by the first and messages may show the second.
        EXPECT_EQ(entry->type->name(), name);
        EXPECT_NE(entry->create(), nullptr);
    }
    ASSERT_NE(registry.find("Recorder")->methods.find("Hit"), nullptr);
    EXPECT_EQ(registry.find("Recorder")->methods.find("Hit")->arg, ArgKind::None);
    EXPECT_EQ(registry.find("Counter")->methods.find("SetRate")->arg, ArgKind::Float);
    // The name is new but the type is already registered, so a type cannot have two names.
    // Registering the engine types a second time is refused with the same exception.
    EXPECT_THROW(registry.add<Counter>("Counter2"), std::logic_error);
    EXPECT_THROW(registerEngineTypes(registry), std::logic_error);
}

}  // namespace
}  // namespace tw::scenetest
