// A control's IsInteractable keeps the canvas groups it found above it
// (CanvasGroupsAbove). Through a table of changes to the groups and the
// parents, its answer must stay what a walk up the parents gives.

#include "EngineFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>

namespace tw::test {
namespace {

// The definition: the nearest enabled groups up to the first that ignores
// its parent groups, none of them non-interactable.
bool walkedAnswer(const Selectable& s) {
    // The control's own state comes first: switched off, disabled or hidden, it is not
    // interactable whatever the groups say.
    if (!s.interactable || !s.isActiveAndEnabled()) return false;
    // Starts at the control itself, so a group on the same object counts too.
    for (const Transform* t = &s.transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, including its ignoreParentGroups, so the walk
        // goes on above it.
        if (!g || !g->enabled()) continue;
        // Tested before ignoreParentGroups because a group that ignores its parents still applies
        // itself: closed and ignoring gives false.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

// Each test starts with the button on control, under row, under root, and with other as a separate
// root to move or copy to. No object has a group at first, so the button starts out interactable.
class CanvasGroupsAboveTest : public EngineTest {
protected:
    CanvasGroupsAboveTest() {
        root = GameObject::Create("root");
        row = GameObject::Create("row", &root->transform());
        control = GameObject::Create("control", &row->transform());
        button = control->AddComponent<Button>();
        other = GameObject::Create("other");
    }
    static CanvasGroup* closed(GameObject* on) {
        auto* g = on->AddComponent<CanvasGroup>();
        // Closed by assignment after the group was added, so a control may keep which groups lie
        // above it but must read their state anew at each call.
        g->interactable = false;
        return g;
    }
    Engine engine;
    GameObject *root, *row, *control, *other;
    Button* button;
};

TEST_F(CanvasGroupsAboveTest, AnswersAsAWalkUpTheParentsThroughChanges) {
    // Filled in by earlier steps and used by later ones through the lambdas' reference captures,
    // so they must outlive the table.
    CanvasGroup* rowGroup = nullptr;
    CanvasGroup* rootGroup = nullptr;
    GameObject* spare = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool expected;
    };
    // The steps build on each other and cannot be reordered. For example, the closed root group
    // gives false, then the open row group starts ignoring its parents and hides it, giving true;
    // removing the row group exposes the root's again, giving false.
    const Step steps[] = {
        {"no group", [] {}, true},
        {"a closed group on the row", [&] { rowGroup = closed(row); }, false},
        {"the row's group disabled", [&] { rowGroup->setEnabled(false); }, true},
        {"enabled again", [&] { rowGroup->setEnabled(true); }, false},
        {"opened", [&] { rowGroup->interactable = true; }, true},
        {"a closed group on the root", [&] { rootGroup = closed(root); }, false},
        {"the row ignores its parents' groups", [&] { rowGroup->ignoreParentGroups = true; }, true},
        {"the row's group removed",
         [&] {
             Object::Destroy(rowGroup);
             // Destruction takes effect with the frame, so the group is gone only after this.
             // rowGroup must not be used from here on.
             engine.frame(0.02f);
         },
         false},
        {"moved to another root", [&] { control->transform().SetParent(&other->transform()); }, true},
        {"a closed group on the new root", [&] { closed(other); }, false},
        {"moved back", [&] { control->transform().SetParent(&row->transform()); }, false},
        {"the root's group removed",
         [&] {
             Object::Destroy(rootGroup);
             engine.frame(0.02f);
         },
         true},
        {"the row removed, the control kept under a new parent",
         [&] {
             // Detached first, because destroying the row would take its children along.
             control->transform().SetParent(nullptr);
             Object::Destroy(row);
             engine.frame(0.02f);
             // The root's group went in the step before, so nothing above the new parent is
             // closed.
             spare = GameObject::Create("spare", &root->transform());
             control->transform().SetParent(&spare->transform());
         },
         true},
        {"a closed group on the control itself", [&] { closed(control); }, false},
        {"the control not interactable", [&] { button->interactable = false; }, false},
        {"the control's object hidden", [&] { control->SetActive(false); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        // Asking after every step also makes the control look up its groups before the next
        // change, which is what could leave them out of date. The fixed answer below catches a
        // mistake shared by the control and the walk.
        EXPECT_EQ(button->IsInteractable(), walkedAnswer(*button)) << step.what;
        EXPECT_EQ(button->IsInteractable(), step.expected) << step.what;
    }
}

TEST_F(CanvasGroupsAboveTest, ACopiedControlReadsTheGroupsAboveItsCopy) {
    closed(root);
    // Makes the original find its groups before it is copied, so a copy that took them over would
    // wrongly answer false below.
    EXPECT_FALSE(button->IsInteractable());
    GameObject* copy = Object::Instantiate(*control, &other->transform());
    const auto* copied = copy->GetComponent<Button>();
    EXPECT_TRUE(copied->IsInteractable());
    EXPECT_EQ(copied->IsInteractable(), walkedAnswer(*copied));
    GameObject* copiedRow = Object::Instantiate(*row, &other->transform());
    // Closes only the copied row. The original stays false because of the root's group, not this
    // one.
    closed(copiedRow);
    const auto* second = copiedRow->transform().Find("control")->gameObject().GetComponent<Button>();
    EXPECT_FALSE(second->IsInteractable());
    EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace tw::test
