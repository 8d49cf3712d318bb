// The sound files in assets/audio are synth_audio's output, and every clip
// the game asks for exists: the event sounds, a shot per tower kind, the
// button click and the music each scene names.
#include "ClipCatalog.h"

#include "core/GameSound.h"
#include "platform/ui/Button.h"
#include "towers/turrete.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged for the comparison with the generated ones. A file that
// can't be opened gives an empty string, not an error.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Built on the first call and kept for the later ones.
const std::map<std::string, std::string>& generated() {
    static const auto files = synth::ClipCatalog::files();
    return files;
}

// Looks in the generated set, not on disk; the test below ties that set to the committed
// directory. The clip "music_menu" is looked up as "music_menu.wav".
bool exists(const std::string& clip) { return generated().count(clip + ".wav") != 0; }

TEST(GeneratedAudio, TheCommittedClipsAreTheSynthesisersOutput) {
    const fs::path dir = TW_ASSET_DIR "/audio";
    std::string stale;
    // A missing file reads as empty, so it is listed like a changed one.
    for (const auto& [name, bytes] : generated())
        if (read(dir / name) != bytes) stale += "\n  " + name;
    // The other direction: files in the directory that the generator doesn't produce, which the
    // loop above can't see.
    for (const auto& entry : fs::directory_iterator(dir))
        if (!generated().count(entry.path().filename().string())) stale += "\n  " + entry.path().filename().string() + " (not generated)";
    EXPECT_TRUE(stale.empty()) << "run build/tools/synth_audio/synth_audio assets/audio:" << stale;
}

TEST(GeneratedAudio, EveryEventSoundAndEveryTowerKindsShotExists) {
    for (const GameSound::Cue& cue : {GameSound::build, GameSound::upgrade, GameSound::sell, GameSound::hit,
                                      GameSound::explosion, GameSound::antDeath, GameSound::tap, GameSound::lifeLost,
                                      GameSound::waveStart, GameSound::panelOpen})
        EXPECT_TRUE(exists(cue.clip)) << cue.clip;
    EXPECT_TRUE(exists(Button::clickSound));
    // The names come from the enum itself, so a tower kind added there needs its shot clip too.
    for (std::string_view kind : enumNames(turrete::typing{})) EXPECT_TRUE(exists("shot_" + std::string(kind))) << kind;
}

// Every level has several music tracks of its season; the menu has its own loop.
TEST(GeneratedAudio, EveryScenesMusicExistsAndLevelsHaveSeveralTracks) {
    for (const auto& entry : fs::directory_iterator(TW_ASSET_DIR "/scenes")) {
        const nlohmann::json scene = nlohmann::json::parse(read(entry.path()));
        SCOPED_TRACE(entry.path().filename().string());
        std::set<std::string> music;
        for (const auto& o : scene.at("objects"))
            for (const auto& b : o.value("behaviours", nlohmann::json::array()))
                for (const char* field : {"clips", "winClip", "loseClip"})
                    if (b.contains("fields") && b["fields"].contains(field)) {
                        const auto& value = b["fields"][field];
                        // The field holds one clip name or an array of them; a lone name is
                        // wrapped so that one loop checks both.
                        for (const auto& clip : value.is_array() ? value : nlohmann::json::array({value}))
                            EXPECT_TRUE(exists(clip.get<std::string>())) << clip;
                        // Win and lose clips must exist but don't count as tracks. The set drops
                        // repeats, so a track named twice counts once towards the three required
                        // below.
                        if (std::string(field) == "clips") music.insert(value.begin(), value.end());
                    }
        if (entry.path().stem() == "main_1") EXPECT_EQ(music, std::set<std::string>{"music_menu"});
        else EXPECT_GE(music.size(), 3u);
    }
}

}  // namespace
}  // namespace tw
