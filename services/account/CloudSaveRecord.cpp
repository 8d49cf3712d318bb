/*
 * Converts between the player's state and the JSON record kept in the cloud. A single table ties
 * each key to the field it stands for, its type and its accepted range, so saving and restoring
 * cannot disagree on names. Saving walks the table and copies the fields out; restoring checks
 * every needed value before it writes the first one. A new saved field therefore needs a row in
 * the table.
 */
#include "services/account/CloudSaveRecord.h"

#include "core/player_stats.h"

#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace tw {

namespace {

using nlohmann::json;
using ps = player_stats;

// One row of the key table: an integer (with its accepted range) or a flag.
struct CloudKey {
    const char* key;
    // Exactly one of integer and flag is set, and the code tells the row's type by testing flag.
    // Both point at the live player_stats fields, so writing through them changes the game's state
    // directly.
    int* integer;
    bool* flag;
    bool reduced;  // also restored by the reduced set
    int low = 0;
    // A function rather than a number, so the limit is read when a value is checked and not when
    // the table is first built.
    int (*high)() = nullptr;  // nullptr: no upper bound
};

int anyCount() { return INT_MAX; }
int sprayLimit() { return ps::maxAllowedSprayes; }
int tapLimit() { return CloudSaveRecord::maxTapUpgrades; }

CloudKey integer(const char* key, int& field, int low, int (*high)()) { return {key, &field, nullptr, true, low, high}; }
// Flags can be left out of the reduced set by passing false, whereas integer rows always belong to
// it.
CloudKey flag(const char* key, bool& field, bool reduced = true) { return {key, nullptr, &field, reduced}; }

// In table order: the order of the original per-key writes.
const std::vector<CloudKey>& keys() {
    static const std::vector<CloudKey> table = {
        integer("CupCakes", ps::Cupcakes, 0, anyCount),
        flag("life_1", ps::life_upg_1),
        flag("life_2", ps::life_upg_2),
        flag("coin_1", ps::coin_upg_1),
        flag("coin_2", ps::coin_upg_2),
        flag("unlockedS", ps::unlockedspray),
        flag("spray2", ps::spraylv2),
        flag("spray3", ps::spraylv3),
        flag("slow", ps::hasSlowmo),
        flag("speedU", ps::hasFastFw),
        integer("spraysCanB", ps::allowedSprayersToBuild, 1, sprayLimit),
        integer("tapUpgs", ps::tapUpgs, 0, tapLimit),
        flag("oct_21_updGift", ps::oct_21_updGift),
        flag("nov_21_updGift", ps::nov_21_updGift),
        flag("dec_21_updGift", ps::dec_21_updGift),
        flag("jan_22_updGift", ps::jan_22_updGift),
        flag("feb_22_updGift", ps::feb_22_updGift),
        flag("mar_22_updGift", ps::mar_22_updGift),
        flag("apr_22_updGift", ps::apr_22_updGift),
        flag("may_22_updGift", ps::may_22_updGift),
        flag("jun_22_updGift", ps::jun_22_updGift),
        flag("jul_22_updGift", ps::jul_22_updGift),
        flag("aug_22_updGift", ps::aug_22_updGift),
        flag("sep_22_updGift", ps::sep_22_updGift),
        flag("purchasedImgOfCake", ps::purchasedImgOfCake, false),
        flag("purchasedImgOfchampaign", ps::purchasedImgOfchampaign, false),
        flag("purchasedImgOfchmastree", ps::purchasedImgOfchmastree, false),
        flag("purchasedImgOfcoin", ps::purchasedImgOfcoin, false),
        flag("purchasedImgOfmilkshake", ps::purchasedImgOfmilkshake, false),
        flag("purchasedImgOficecream", ps::purchasedImgOficecream, false),
        flag("purchasedpurplishFrameSimple", ps::purchasedpurplishFrameSimple, false),
        flag("purchasedGoldenFrameSimple", ps::purchasedGoldenFrameSimple, false),
    };
    return table;
}

// An integer is read from the value's text form as a decimal number (so 12
// and "12" both read as 12; 12.5, true or "x" do not).
std::optional<int> readInteger(const json& value) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (!value.is_string() && !value.is_number_integer()) return std::nullopt;
    int out = 0;
    // from_chars skips no spaces and reports overflow instead of wrapping, so " 12" and 3000000000
    // are refused. It stops at the first character that does not fit, hence the test below that
    // the end was reached: "12x" would otherwise read as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// The value of `row` in `node`, if present, of the row's type and in range.
std::optional<json> checked(const json& node, const CloudKey& row) {
    const auto it = node.find(row.key);
    if (it == node.end()) return std::nullopt;
    if (row.flag) return it->is_boolean() ? std::optional<json>(*it) : std::nullopt;
    const std::optional<int> value = readInteger(*it);
    // Both bounds are inclusive: spraysCanB refuses 0 but accepts 1 and the limit itself. A value
    // out of range is rejected, not clamped.
    if (!value || *value < row.low || (row.high && *value > row.high())) return std::nullopt;
    return json(*value);
}

}  // namespace

json CloudSaveRecord::fromPlayerState(const std::string& playerName) {
    json record = {{"username", playerName}};
    // Written without a range check, and all rows are included, so a record made here has every
    // key that the full set asks for.
    for (const CloudKey& row : keys()) record[row.key] = row.flag ? json(*row.flag) : json(*row.integer);
    return record;
}

bool CloudSaveRecord::restore(const json& node, bool fullSet) {
    // Also stops null and discarded values before checked looks up keys in them.
    if (!node.is_object()) return false;
    // Values are collected first and applied only after all have passed, so one bad or missing key
    // returns false with the player's state unchanged.
    std::vector<std::pair<const CloudKey*, json>> staged;
    for (const CloudKey& row : keys()) {
        // Skipped rows are not even checked, and their fields keep their present values. The
        // username in the record is not restored, as it has no row.
        if (!fullSet && !row.reduced) continue;
        std::optional<json> value = checked(node, row);
        if (!value) return false;
        staged.emplace_back(&row, std::move(*value));
    }
    for (const auto& [row, value] : staged) {
        if (row->flag) *row->flag = value.get<bool>();
        else *row->integer = value.get<int>();
    }
    return true;
}

}  // namespace tw
