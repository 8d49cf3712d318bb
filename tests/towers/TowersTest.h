#pragma once
// The fixture of the tower and building tests: a fresh engine, every
// process-wide field back to its default, and small builders for the pieces
// of a level (build manager with its three panels, spots, tower templates,
// standing ants).

#include "core/player_stats.h"
#include "enemies/enemy.h"
#include "level/Gmanager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/system/Log.h"
#include "platform/ui/PointerEvent.h"
#include "platform/render/Renderer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "platform/time/Time.h"
#include "towers/buildManager.h"
#include "towers/buildManager1.h"
#include "towers/bullet.h"
#include "towers/nodes.h"
#include "towers/turrete.h"
#include "tests/support/GameTest.h"
#include "waves/waveSpawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tw {

class TowersTest : public GameTest {
public:

    // ---- scene pieces ----
    GameObject& object(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        o->transform().setPosition(position);
        return *o;
    }
    Text& text(const std::string& name, GameObject& parent) { return *object(name, {}, &parent).AddComponent<Text>(); }

    // The build manager with its message, tower and unlock panels, made the
    // way a scene load makes it (fields set before Awake).
    template <class Manager = buildManager>
    Manager& makeManager() {
        engine.beginBatch();
        GameObject& root = object("BuildManager");
        auto& m = *root.AddComponent<Manager>();
        m.cant_build_UI = Ref<GameObject>(&object("MessagePanel", {}, &root));
        m.Text_field_error_ui = Ref<Text>(&text("MessageText", *m.cant_build_UI));
        m.UI_selling = Ref<GameObject>(&object("TowerPanel", {}, &root));
        m.Tower_Desc_text = Ref<Text>(&text("Description", *m.UI_selling));
        m.Tower_Title_text = Ref<Text>(&text("Title", *m.UI_selling));
        m.Tower_Stats_text = Ref<Text>(&text("Stats", *m.UI_selling));
        m.upg_cost_UI = Ref<Text>(&text("UpgradeCost", *m.UI_selling));
        m.sell_price_UI = Ref<Text>(&text("SellPrice", *m.UI_selling));
        if constexpr (std::is_same_v<Manager, buildManager>) {
            m.unlockUI = Ref<GameObject>(&object("UnlockPanel", {}, &root));
            m.nodeUIText = Ref<Text>(&text("Question", *m.unlockUI));
            m.coinIndic = Ref<Image>(object("Icon", {}, m.unlockUI.get()).template AddComponent<Image>());
            m.antCoin = "ant_coin";
            m.CakeCoin = "cake";
        }
        engine.endBatch();
        return m;
    }

    nodes& makeSpot(Vec3 position, bool locked = false) {
        engine.beginBatch();
        GameObject& o = object("Spot", position);
        auto* r = o.AddComponent<Renderer>();
        r->color = spotColor;
        auto* spot = o.AddComponent<nodes>();
        spot->rend = Ref<Renderer>(r);
        spot->isLocked = locked;
        spot->disabledColor = lockedColor;
        engine.endBatch();
        return *spot;
    }

    // A spot that has started (it has taken the registered build manager).
    nodes& readySpot(Vec3 position, bool locked = false) {
        nodes& spot = makeSpot(position, locked);
        step();
        return spot;
    }

    // A tower template of a kind; `configure` sets its tuning.
    Template towerTemplate(turrete::typing kind, const std::function<void(turrete&)>& configure = {}) {
        GameObject* root = engine.createPrototype("Tower");
        GameObject* indicator = engine.createPrototype("Range", &root->transform());
        GameObject* head = engine.createPrototype("Head", &root->transform());
        auto* t = root->AddComponent<turrete>();
        t->tower_type = kind;
        t->rangeIndicator = Ref<GameObject>(indicator);
        t->partToRotate = Ref<GameObject>(head);
        t->firePoint = Ref<GameObject>(head);
        if (configure) configure(*t);
        return Template(root, "Tower");
    }

    // A bullet template.
    Template bulletTemplate(float speed, float damage, float radius = 0) {
        GameObject* root = engine.createPrototype("Bullet");
        auto* b = root->AddComponent<bullet>();
        b->speed = speed;
        b->damage_b = damage;
        b->explosionRadius = radius;
        return Template(root, "Bullet");
    }

    // A tower standing at `position` (as if built there), started.
    turrete& placeTower(const Template& tmpl, Vec3 position) {
        GameObject* o = Object::Instantiate(tmpl, position, Quaternion::identity());
        return *o->GetComponent<turrete>();
    }

    // An ant that stands still (its movement is switched off) with the given health.
    enemy& makeAnt(Vec3 position, float health = 1000, const std::string& tag = "Enemy") {
        GameObject& o = object("Ant", position);
        o.setTag(tag);
        o.AddComponent<SphereCollider>()->setRadius(0.25f);
        auto* ant = o.AddComponent<enemy>();
        ant->setEnabled(false);
        ant->health = health;
        ant->startHealth = health;
        ant->speed = ant->original_speed;
        return *ant;
    }

    // A palette entry.
    static TurretBlueprint blueprint(const Template& tmpl, int cost, const std::string& kind = "slipper",
                                     bool inCakes = false) {
        TurretBlueprint b;
        b.cost = cost;
        b.turret_type = kind;
        b.cost_is_cupcake = inCakes;
        b.isActive = true;
        b.towerTemplate = tmpl;
        return b;
    }

    static void press(nodes& spot) { spot.OnPointerDown(PointerEvent{}); }
    static void press(turrete& tower) { tower.OnPointerDown(PointerEvent{}); }
    static turrete* towerOn(const nodes& spot) { return spot.turret ? spot.turret->GetComponent<turrete>() : nullptr; }

    // Live (not prototype, not being destroyed) objects carrying a T.
    template <class T>
    static int liveObjects() {
        int count = 0;
        for (GameObject* o : Engine::current().objects())
            if (!o->isPrototype() && !o->isBeingDestroyed() && o->GetComponent<T>()) ++count;
        return count;
    }

    // Frames of one fixed step each.
    void step(int frames = 1) { engine.runFrames(frames, Time::fixedDeltaTime()); }
    template <class Manager>
    static const std::string& message(const Manager& m) { return m.Text_field_error_ui->text; }
    static bool shown(const Ref<GameObject>& panel) { return panel->activeSelf(); }

    static constexpr Color spotColor{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color lockedColor{0.1f, 0.1f, 0.1f, 1};

    Engine engine;
};

}  // namespace tw
