/*
 * Fills an art catalogue with named drawing functions. Ants and towers come from the game's kind
 * tables, chat pieces from counts in ChatArt, profile items from the item tables, and the rest
 * from fixed names. Kinds and indexes are resolved while registering and captured by value, so
 * drawing repeats no name lookup. The names are what the rest of the program asks the catalogue
 * for, so renaming one here must be matched where it is used.
 */
#include "art/GameArt.h"

#include "art/AntArt.h"
#include "art/CakeArt.h"
#include "art/ChatArt.h"
#include "art/EffectArt.h"
#include "art/FeedbackArt.h"
#include "art/IconArt.h"
#include "art/ProfileArt.h"
#include "art/TerrainArt.h"
#include "art/TowerArt.h"
#include "core/ProfileItems.h"
#include "enemies/AntKinds.h"
#include "towers/TowerKinds.h"

#include <stdexcept>
#include <string>

namespace tw::art {
namespace {

using sdl::ArtCatalog;
using sdl::ArtTurn;

// Turns a kind without art into an error at registration, naming the kind, instead of leaving a
// gap to be found when it is first drawn.
template <class Look>
Look lookOrThrow(std::optional<Look> look, std::string_view kind) {
    if (!look) throw std::logic_error("no art for the kind '" + std::string(kind) + "'");
    return *look;
}

void addAnts(ArtCatalog& c) {
    for (const AntKind& kind : antKinds) {
        // The look is found by the kind's name, but the piece is registered under its sprite, so
        // the two strings have separate roles.
        const AntArt::Kind look = lookOrThrow(AntArt::named(kind.name), kind.name);
        c.add(std::string(kind.sprite), [look](Painter& p, const ArtStyle& s) { AntArt::draw(p, look, s); });
    }
}

// The returned function holds its own copy of the look and so stays valid after this call.
sdl::BeamFunction beam(BeamLook look) {
    return [look](Painter& p, Vec2 from, Vec2 to, float width, const Rgba& colour, float time) {
        EffectArt::drawBeam(p, from, to, width, colour, look, time);
    };
}

void addTowers(ArtCatalog& c) {
    for (const TowerKind& kind : towerKinds) {
        const TowerArt::Kind look = lookOrThrow(TowerArt::named(kind.name), kind.name);
        const std::string name = "tower_" + std::string(kind.name);
        c.add(name, [look](Painter& p, const ArtStyle& s) { TowerArt::draw(p, look, s); }, ArtTurn::Upright);
        c.add(name + "_base", [look](Painter& p, const ArtStyle& s) { TowerArt::drawBase(p, look, s); }, ArtTurn::Upright);
        c.add(name + "_head", [look](Painter& p, const ArtStyle& s) { TowerArt::drawHead(p, look, s); }, ArtTurn::Upright);
        // The beam is registered under all three names, so whole tower, base and head give the
        // same one.
        for (const std::string& piece : {name, name + "_base", name + "_head"}) c.addBeam(piece, beam(TowerArt::beamOf(look)));
    }
    c.setDefaultBeam(beam(BeamLook::Ray));
}

// The co-op level's emojis, bubbles, partner pictures and jinx box.
void addChat(ArtCatalog& c) {
    // The index ends the name and is also the number drawn: emoji_0 to emoji_11.
    for (int i = 0; i < ChatArt::emojiCount; ++i)
        c.add("emoji_" + std::to_string(i), [i](Painter& p, const ArtStyle& s) { ChatArt::drawEmoji(p, i, s); },
              ArtTurn::Upright);
    for (int i = 0; i < ChatArt::partnerCount; ++i)
        c.add("partner_" + std::to_string(i), [i](Painter& p, const ArtStyle& s) { ChatArt::drawPartner(p, i, s); },
              ArtTurn::Upright);
    for (int i = 0; i < ChatArt::frameCount; ++i)
        c.add("partner_frame_" + std::to_string(i),
              [i](Painter& p, const ArtStyle& s) { ChatArt::drawPartnerFrame(p, i, s); }, ArtTurn::Upright);
    c.add("speech_bubble", ChatArt::drawBubble, ArtTurn::Upright);
    c.add("chat_button", ChatArt::drawChatButton, ArtTurn::Upright);
    c.add("jinx_box", ChatArt::drawJinxBox, ArtTurn::Upright);
}

// The player's profile pictures and frames, named by their item identifiers.
void addProfileItems(ArtCatalog& c) {
    // An item's position in the table is the picture number, so this table and the pictures in
    // ProfileArt.cpp must keep the same order; moving a row in just one gives items the wrong
    // picture.
    for (std::size_t i = 0; i < profilePictures.size(); ++i)
        c.add(std::string(profilePictures[i].id),
              [i](Painter& p, const ArtStyle& s) { ProfileArt::drawPicture(p, static_cast<int>(i), s); }, ArtTurn::Upright);
    // Position matters here too: the item at index 2 gets the golden ring with stars.
    for (std::size_t i = 0; i < profileFrames.size(); ++i)
        c.add(std::string(profileFrames[i].id),
              [i](Painter& p, const ArtStyle& s) { ProfileArt::drawFrame(p, static_cast<int>(i), s); }, ArtTurn::Upright);
}

}  // namespace

// If a tower kind has no look, the exception leaves the ants and any earlier towers already
// registered.
void GameArt::registerInto(ArtCatalog& c) {
    addAnts(c);
    addTowers(c);
    c.add("cake", CakeArt::drawCake, ArtTurn::Upright);
    c.add("spot_free", TerrainArt::drawFreeSpot, ArtTurn::Upright);
    c.add("spot_locked", TerrainArt::drawLockedSpot, ArtTurn::Upright);
    c.add("path", TerrainArt::drawPath);
    c.add("grass", TerrainArt::drawGrass);
    c.add("bullet", EffectArt::drawBullet, ArtTurn::WithMotion);
    c.add("bullet_heavy", EffectArt::drawHeavyBullet, ArtTurn::WithMotion);
    c.add("burst", EffectArt::drawBurst);
    c.add("puff", EffectArt::drawPuff);
    c.add("smoke", EffectArt::drawSmoke, ArtTurn::Upright);
    c.add("glow", EffectArt::drawGlow, ArtTurn::Upright);
    c.add("range", EffectArt::drawRangePiece, ArtTurn::Upright);
    c.add("meter", FeedbackArt::drawHealthBar, ArtTurn::Upright);
    c.add("kill_burst", FeedbackArt::drawKillBurst, ArtTurn::Upright);
    c.add("coin_pop", FeedbackArt::drawCoinPop, ArtTurn::Upright);
    c.add("tap_ripple", FeedbackArt::drawTapRipple, ArtTurn::Upright);
    c.add("icon_coin", IconArt::drawCoin, ArtTurn::Upright);
    // The currency icon is the cupcake, not the large cake registered above as "cake".
    c.add("icon_cake", CakeArt::drawCupcake, ArtTurn::Upright);
    c.add("icon_heart", IconArt::drawHeart, ArtTurn::Upright);
    c.add("icon_star", IconArt::drawStar, ArtTurn::Upright);
    c.add("icon_lock", IconArt::drawLock, ArtTurn::Upright);
    c.add("icon_tick", IconArt::drawTick, ArtTurn::Upright);
    addChat(c);
    addProfileItems(c);
}

void GameArt::registerStandard() {
    // A function's static is initialised once, even with several threads calling. If registration
    // throws, it stays uninitialised and the next call tries again. The comma supplies the value,
    // as registerInto returns nothing.
    static const bool registered = (registerInto(ArtCatalog::standard()), true);
    (void)registered;
}

}  // namespace tw::art
