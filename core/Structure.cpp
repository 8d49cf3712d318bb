/*
 * Copies the player state into a record and back, and converts the record to and from the byte
 * stream of the save files. One table, forEachMember, ties each stream name to its record field
 * and its player-state field, and construction, restoring, writing and reading all walk it with a
 * different visitor. Saving goes from the constructor through toObject to the writer; loading goes
 * from the reader through fromObject to restorePlayerState. Decoding alone leaves the player state
 * as it was, so a bad file can be rejected before anything is changed.
 */
#include "core/Structure.h"

#include "core/GmanagerState.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/player_stats.h"

#include <type_traits>
#include <unordered_set>

namespace tw {
namespace {

// Named values for the table's last column, which only restorePlayerState looks at; the other
// visitors ignore it.
constexpr bool restored = true;
constexpr bool notRestored = false;

// Every member of the record: its name in the stream, the record's field, the
// player-state field it copies, and whether loading copies it back.
template <class S, class V>
void forEachMember(S& s, V&& v) {
    // The row order is the order in which members are written, while reading goes by name. The
    // quoted names are part of the file format: after a rename or an added row, a file written
    // earlier fails to decode because that name is missing from it. The visitor is called with
    // Int32, bool and string fields, so it must be generic.
    v("oct_21_maxLevel", s.oct_21_maxLevel, player_stats::oct_21_maxLevel, restored);
    v("nov_21_maxLevel", s.nov_21_maxLevel, player_stats::nov_21_maxLevel, restored);
    v("dec_21_maxLevel", s.dec_21_maxLevel, player_stats::dec_21_maxLevel, restored);
    v("jan_22_maxLevel", s.jan_22_maxLevel, player_stats::jan_22_maxLevel, restored);
    v("feb_22_maxLevel", s.feb_22_maxLevel, player_stats::feb_22_maxLevel, restored);
    v("mar_22_maxLevel", s.mar_22_maxLevel, player_stats::mar_22_maxLevel, restored);
    v("apr_22_maxLevel", s.apr_22_maxLevel, player_stats::apr_22_maxLevel, restored);
    v("may_22_maxLevel", s.may_22_maxLevel, player_stats::may_22_maxLevel, restored);
    v("jun_22_maxLevel", s.jun_22_maxLevel, player_stats::jun_22_maxLevel, restored);
    v("jul_22_maxLevel", s.jul_22_maxLevel, player_stats::jul_22_maxLevel, restored);
    v("aug_22_maxLevel", s.aug_22_maxLevel, player_stats::aug_22_maxLevel, restored);
    v("sep_22_maxLevel", s.sep_22_maxLevel, player_stats::sep_22_maxLevel, restored);
    // The types of the two fields in a row should agree, because the visitors assign one to the
    // other directly and a silent conversion between bool and Int32 would lose the number.
    v("haslifeboost", s.haslifeboost, player_stats::haslifeboost, restored);
    v("hascoineboost", s.hascoineboost, player_stats::hascoineboost, restored);
    v("hasdropboost", s.hasdropboost, player_stats::hasdropboost, restored);
    v("hasshieldboost", s.hasshieldboost, player_stats::hasshieldboost, restored);
    v("finishedMonthlyChallengesdec", s.finishedMonthlyChallengesdec, player_stats::finishedMonthlyChallengesdec, restored);
    // The stream and record spell this name with two capitals, the player state with one; the
    // stream spelling has to stay as it is for files to be found readable.
    v("CupCakes", s.CupCakes, player_stats::Cupcakes, restored);
    // This row and the next are saved but skipped on restore, so after a load the player state
    // keeps whatever values it had. They must still be present in the file, as fromObject demands
    // each row.
    v("currentLevel", s.currentLevel, player_stats::currentLevel, notRestored);
    v("builtsprays", s.builtsprays, player_stats::builtsprays, notRestored);
    v("allowedSprayersToBuild", s.allowedSprayersToBuild, player_stats::allowedSprayersToBuild, restored);
    v("maxAllowedSprayes", s.maxAllowedSprayes, player_stats::maxAllowedSprayes, restored);
    v("life_upg_1", s.life_upg_1, player_stats::life_upg_1, restored);
    v("life_upg_2", s.life_upg_2, player_stats::life_upg_2, restored);
    v("coin_upg_1", s.coin_upg_1, player_stats::coin_upg_1, restored);
    v("coin_upg_2", s.coin_upg_2, player_stats::coin_upg_2, restored);
    v("unlockedspray", s.unlockedspray, player_stats::unlockedspray, restored);
    v("spraylv2", s.spraylv2, player_stats::spraylv2, restored);
    v("spraylv3", s.spraylv3, player_stats::spraylv3, restored);
    v("hasSlowmo", s.hasSlowmo, player_stats::hasSlowmo, restored);
    v("hasFastFw", s.hasFastFw, player_stats::hasFastFw, restored);
    // From here to TotalAds the record's names differ from those of the player-state fields, so a
    // row cannot be checked by matching the two names.
    v("isguest", s.isguest, player_stats::isGuest, restored);
    // The one string member; the rest are Int32 or Boolean.
    v("Pname", s.Pname, player_stats::playerName, restored);
    v("restorC", s.restorC, player_stats::restoreCount, restored);
    // The only value that is taken from and restored to GmanagerState instead of player_stats.
    v("witsWinS", s.witsWinS, GmanagerState::WitsWinStreak, restored);
    v("TotalAds", s.TotalAds, player_stats::AllTimeAds, restored);
    v("AdsAchClaimed", s.AdsAchClaimed, player_stats::AdsAchClaimed, restored);
    v("eyesAchClaimed", s.eyesAchClaimed, player_stats::eyesAchClaimed, restored);
    v("icecreamAchClaimed", s.icecreamAchClaimed, player_stats::icecreamAchClaimed, restored);
    v("coinsAchClaimed", s.coinsAchClaimed, player_stats::coinsAchClaimed, restored);
    v("slowAchRewclaimed", s.slowAchRewclaimed, player_stats::slowAchRewclaimed, restored);
    v("ffwAchRewclaimed", s.ffwAchRewclaimed, player_stats::ffwAchRewclaimed, restored);
    v("sprayAchClaimed", s.sprayAchClaimed, player_stats::sprayAchClaimed, restored);
    v("adsAchUnlocked", s.adsAchUnlocked, player_stats::adsAchUnlocked, restored);
    v("gambitAchUnlocked", s.gambitAchUnlocked, player_stats::gambitAchUnlocked, restored);
    v("tapUpgs", s.tapUpgs, player_stats::tapUpgs, restored);
    v("playedTut", s.playedTut, player_stats::playedTut, restored);
    v("sawUpdateFeatures_jan", s.sawUpdateFeatures_jan, player_stats::sawUpdateFeatures_jan, restored);
    // Like the maxLevel rows at the top, these follow the calendar order of the seasons table,
    // with the season key as the prefix.
    v("oct_21_updGift", s.oct_21_updGift, player_stats::oct_21_updGift, restored);
    v("nov_21_updGift", s.nov_21_updGift, player_stats::nov_21_updGift, restored);
    v("dec_21_updGift", s.dec_21_updGift, player_stats::dec_21_updGift, restored);
    v("jan_22_updGift", s.jan_22_updGift, player_stats::jan_22_updGift, restored);
    v("feb_22_updGift", s.feb_22_updGift, player_stats::feb_22_updGift, restored);
    v("mar_22_updGift", s.mar_22_updGift, player_stats::mar_22_updGift, restored);
    v("apr_22_updGift", s.apr_22_updGift, player_stats::apr_22_updGift, restored);
    v("may_22_updGift", s.may_22_updGift, player_stats::may_22_updGift, restored);
    v("jun_22_updGift", s.jun_22_updGift, player_stats::jun_22_updGift, restored);
    v("jul_22_updGift", s.jul_22_updGift, player_stats::jul_22_updGift, restored);
    v("aug_22_updGift", s.aug_22_updGift, player_stats::aug_22_updGift, restored);
    v("sep_22_updGift", s.sep_22_updGift, player_stats::sep_22_updGift, restored);
    v("savedAfterUpdate", s.savedAfterUpdate, player_stats::savedAfterUpdate, restored);
    v("unlockedImgOfCake", s.unlockedImgOfCake, player_stats::unlockedImgOfCake, restored);
    v("unlockedImgOfchampaign", s.unlockedImgOfchampaign, player_stats::unlockedImgOfchampaign, restored);
    v("unlockedImgOfchristmasHat", s.unlockedImgOfchristmasHat, player_stats::unlockedImgOfchristmasHat, restored);
    v("unlockedImgOfchmastree", s.unlockedImgOfchmastree, player_stats::unlockedImgOfchmastree, restored);
    v("unlockedImgOfcoin", s.unlockedImgOfcoin, player_stats::unlockedImgOfcoin, restored);
    v("unlockedImgOfcoins", s.unlockedImgOfcoins, player_stats::unlockedImgOfcoins, restored);
    v("unlockedImgOfking", s.unlockedImgOfking, player_stats::unlockedImgOfking, restored);
    v("unlockedImgOfmask", s.unlockedImgOfmask, player_stats::unlockedImgOfmask, restored);
    v("unlockedImgOfmilkshake", s.unlockedImgOfmilkshake, player_stats::unlockedImgOfmilkshake, restored);
    v("unlockedImgOficecream", s.unlockedImgOficecream, player_stats::unlockedImgOficecream, restored);
    v("currentImgSprite", s.currentImgSprite, player_stats::currentImgSprite, restored);
    v("currentFrameSprite", s.currentFrameSprite, player_stats::currentFrameSprite, restored);
    v("unlockedpurplishFrameSimple", s.unlockedpurplishFrameSimple, player_stats::unlockedpurplishFrameSimple, restored);
    v("unlockedGoldenFrameSimple", s.unlockedGoldenFrameSimple, player_stats::unlockedGoldenFrameSimple, restored);
    v("coinBoostUsed", s.coinBoostUsed, player_stats::coinBoostUsed, restored);
    // Not each unlocked picture has a purchased counterpart: christmasHat, coins, king and mask
    // have only the unlocked flag.
    v("purchasedImgOfCake", s.purchasedImgOfCake, player_stats::purchasedImgOfCake, restored);
    v("purchasedImgOfchampaign", s.purchasedImgOfchampaign, player_stats::purchasedImgOfchampaign, restored);
    v("purchasedImgOfchmastree", s.purchasedImgOfchmastree, player_stats::purchasedImgOfchmastree, restored);
    v("purchasedImgOfcoin", s.purchasedImgOfcoin, player_stats::purchasedImgOfcoin, restored);
    v("purchasedImgOfmilkshake", s.purchasedImgOfmilkshake, player_stats::purchasedImgOfmilkshake, restored);
    v("purchasedImgOficecream", s.purchasedImgOficecream, player_stats::purchasedImgOficecream, restored);
    v("purchasedpurplishFrameSimple", s.purchasedpurplishFrameSimple, player_stats::purchasedpurplishFrameSimple, restored);
    v("purchasedGoldenFrameSimple", s.purchasedGoldenFrameSimple, player_stats::purchasedGoldenFrameSimple, restored);
}

std::string quoted(const std::string& name) { return "'" + name + "'"; }

}  // namespace

// Fills the fields from the player state at this moment, so the record is a snapshot that later
// play does not alter. The fields have no initializers of their own; a field left out of the table
// would stay uninitialized.
Structure::Structure() {
    forEachMember(*this, [](const char*, auto& member, const auto& field, bool) { member = field; });
}

void Structure::restorePlayerState() const {
    forEachMember(*this, [](const char*, const auto& member, auto& field, bool isRestored) {
        // For example, a record with currentLevel 7 loaded while the game holds 3 leaves the game
        // at 3, while CupCakes is overwritten.
        if (isRestored) field = member;
    });
}

NrbfObject Structure::toObject(const std::string& libraryName) const {
    NrbfObject object{className, libraryName, {}};
    // Room for all 84 rows at once; the count has to follow the table when a row is added or
    // removed.
    object.members.reserve(memberCount);
    forEachMember(*this, [&](const char* name, const auto& member, const auto&, bool) {
        // The value's kind comes from the field's C++ type, and fromObject expects the same kind
        // back.
        object.members.push_back({name, NrbfValue(member)});
    });
    return object;
}

// Checks the class name, then takes each table row from the object, then looks for members the
// table does not know. The library name is not compared. On failure `record` may be partly
// overwritten, so a caller should use it only when true is returned.
bool Structure::fromObject(const NrbfObject& object, Structure& record, std::string& error) {
    if (object.className != className) {
        error = "the record is of class " + quoted(object.className) + ", not " + quoted(className);
        return false;
    }
    // The empty text serves as the success flag below, so anything left from an earlier call must
    // go first.
    error.clear();
    std::unordered_set<std::string> known;
    forEachMember(record, [&](const char* name, auto& member, const auto&, bool) {
        known.insert(name);
        // After the first error the remaining rows are skipped, so the message names the first bad
        // member in table order.
        if (!error.empty()) return;
        const NrbfMember* found = object.find(name);
        using Member = std::remove_reference_t<decltype(member)>;
        // The kinds must match exactly, with nothing converted: a Boolean stored under "CupCakes"
        // is refused, even though C++ could turn it into 0 or 1. The expected kind in the message
        // is worked out from the field itself.
        if (!found)
            error = "member " + quoted(name) + " is missing";
        else if (const auto* value = std::get_if<Member>(&found->value))
            member = *value;
        else
            error = "member " + quoted(name) + " is " + std::string(typeName(found->value)) + ", expected " +
                    std::string(typeName(NrbfValue(member)));
    });
    // Together with the check for missing members this makes the set of names match exactly: an
    // object with all 84 names and one extra is refused.
    for (const NrbfMember& member : object.members)
        if (error.empty() && !known.contains(member.name)) error = "member " + quoted(member.name) + " is not part of the record";
    return error.empty();
}

// Encodes the fields as they are now; the player state is not read again.
std::vector<std::uint8_t> Structure::encode(const std::string& libraryName) const {
    return NrbfWriter::write(toObject(libraryName));
}

bool Structure::decode(std::span<const std::uint8_t> bytes, Structure& record, std::string& error) {
    NrbfObject object;
    // The members are examined only once the bytes have parsed, and whichever step fails leaves
    // its reason in `error`.
    return NrbfReader::read(bytes, object, error) && fromObject(object, record, error);
}

}  // namespace tw
