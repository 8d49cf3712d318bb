// The preview beside the countdown: the kinds and counts of the wave that
// comes next, main group and additional groups merged by kind, the names of
// special kinds the level has not sent before, and nothing once every wave
// has started.
#include "platform/render/Renderer.h"
#include "tests/waves/SpawnerFixture.h"
#include "waves/NextWavePreview.h"

namespace tw::test {
namespace {

class NextWavePreviewTest : public SpawnerTest {
protected:
    Template kind(const std::string& sprite) {
        Template t = ant(sprite);
        t.prototype()->AddComponent<Renderer>()->sprite = sprite;
        return t;
    }

    // `count` ants of `main`, then `extra` ants of `added` at the first entry point.
    static Wave wave(const Template& main, int count, const Template& added, int extra) {
        Wave w = plainWave(main, count);
        w.additionalSpawns = true;
        w.addsUseMultiSpawnPoint = true;
        w.additionalEnemiesTemplate = {added};
        w.addSpawnPointEntry = {0};
        w.amountOfSpawns = {extra};
        w.addsRate = {1};
        return w;
    }

    NextWavePreview* preview(std::vector<Text*>& counts, std::vector<Image*>& icons, Text*& newcomer) {
        engine.beginBatch();
        auto* p = GameObject::Create("NextWave")->AddComponent<NextWavePreview>();
        for (int i = 0; i < 3; ++i) {
            icons.push_back(GameObject::Create("Icon")->AddComponent<Image>());
            counts.push_back(text("Count"));
            p->icons.push_back(icons.back());
            p->counts.push_back(counts.back());
        }
        newcomer = text("Newcomer");
        p->newcomer = newcomer;
        engine.endBatch();
        return p;
    }

    static std::vector<std::string> shown(const std::vector<Image*>& icons, const std::vector<Text*>& counts) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (icons[i]->gameObject().activeSelf()) out.push_back(icons[i]->sprite + " " + counts[i]->text);
        return out;
    }
};

TEST_F(NextWavePreviewTest, ShowsTheComingWaveNamesNewSpecialKindsAndHidesAfterTheLast) {
    const Template ordinary = kind("ant"), fast = kind("ant_fast"), icy = kind("ant_icy");
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        s.waveParam = {wave(ordinary, 5, fast, 3), wave(icy, 4, ordinary, 2)};
        s.countDownBeforeStart = 2;
    });
    std::vector<Text*> counts;
    std::vector<Image*> icons;
    Text* newcomer = nullptr;
    NextWavePreview* p = preview(counts, icons, newcomer);
    engine.frame(0.02f);
    engine.frame(0.02f);
    const double t0 = Time::time();
    EXPECT_EQ(shown(icons, counts), (std::vector<std::string>{"ant \u00D75", "ant_fast \u00D73"}));
    EXPECT_EQ(newcomer->text, "New: Fast ant, quick but frail");

    runUntil(t0 + 2.1);  // the first wave has started: the second is next
    EXPECT_EQ(shown(icons, counts), (std::vector<std::string>{"ant_icy \u00D74", "ant \u00D72"}));
    EXPECT_EQ(newcomer->text, "New: Icy ant, its death slows everything down");

    runUntil(t0 + 12.1);
    EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(NextWavePreviewTest, MergesAKindsGroupsAndGivesARangeWhenTheMainGroupIsDrawnAtRandom) {
    const Template ordinary = kind("ant"), fast = kind("ant_fast"), unknown = ant("no_art");
    waveSpawner* s = makeSpawner<waveSpawner>([&](waveSpawner& w) {
        Wave random = wave(ordinary, 3, ordinary, 2);
        random.enemiesAreRandomlySelected = true;
        random.enemyTemplate = {ordinary, fast, unknown};
        random.enemyCountMax = 8;
        w.waveParam = {random};
    });
    const auto kinds = NextWavePreview::kindsOf(s->lineupOf(0));
    ASSERT_EQ(kinds.size(), 2u);  // a template without ant art is left out
    EXPECT_EQ(NextWavePreview::countText(kinds[0]), "\u00D72\u20139");  // 0-7 drawn, 2 added
    EXPECT_EQ(NextWavePreview::countText(kinds[1]), "\u00D70\u20137");
    EXPECT_EQ(NextWavePreview::newcomerText(kinds, {}), "New: Fast ant, quick but frail");  // the common kind is not introduced
    EXPECT_EQ(NextWavePreview::newcomerText(kinds, kinds), "");
    EXPECT_TRUE(s->lineupOf(1).empty());
}

}  // namespace
}  // namespace tw::test
