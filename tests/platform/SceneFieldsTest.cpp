// The configured-field protocol over plain records: JSON reading with error
// paths, writing back, hashing.
#include "platform/fields/FieldHasher.h"
#include "platform/fields/FieldReader.h"
#include "platform/fields/FieldWalker.h"
#include "platform/fields/FieldWriter.h"
#include "platform/scene/SceneError.h"

#include <gtest/gtest.h>

#include <array>

namespace tw {
namespace {

enum class typing { noob, intermedeate, expert };
// The names stand in enumerator order, so a name's index is the enumerator's value: "expert" at
// index 2 reads as typing::expert. Only the parameter's type matters. An unknown name is reported
// with this list in the same order.
constexpr auto enumNames(typing) { return std::array<std::string_view, 3>{"noob", "intermedeate", "expert"}; }

// The record held in a vector, for nested paths and defaults: {"count": 3} sets count and leaves
// rate at 0.5.
struct Wave {
    int count = 1;
    float rate = 0.5f;
    // One template serves the reader, writer, hasher and walker. Members go to the visitor by
    // reference so that a reader can assign them, which is why the method is not const.
    template <class V>
    void fields(V& v) {
        v("count", count);
        v("rate", rate);
    }
};

struct Settings {
    bool loop = false;
    int lives = 20;
    // Holds 0 to 255, narrower than the JSON integer it is read from: 200 loads, while 300 must be
    // refused rather than wrapped to 44.
    std::uint8_t small = 0;
    double scale = 1;
    std::string title = "t";
    typing tier = typing::noob;
    Vec3 spot{};
    Vec2 size{};
    Color tint{};
    Quaternion turn{};
    std::vector<Wave> waves;
    std::vector<std::string> names;
    InternedString look;
    // The quoted names are both the JSON keys and the names in error messages, so renaming one
    // here means changing the texts in the tests below.
    template <class V>
    void fields(V& v) {
        v("loop", loop);
        v("lives", lives);
        v("small", small);
        v("scale", scale);
        v("title", title);
        v("tier", tier);
        v("spot", spot);
        v("size", size);
        v("tint", tint);
        v("turn", turn);
        v("waves", waves);
        v("names", names);
        v("look", look);
    }
};

// Names the field as the scene loader would, minus file and object.
struct PlainContext : FieldReadContext {
    std::string describe(const std::string& field) const override { return "x.json: field '" + field + "'"; }
    // Settings has no field that refers to another object, so there is nothing to bind.
    void bindReference(const std::string&, const std::string&, ReferenceBinding) override {}
    // No return follows fail, so this relies on fail leaving by an exception.
    Template findTemplate(const std::string& field, const std::string&) override { fail(field, "no templates"); }
};

// Starts from a default-constructed Settings, so a key absent from the text leaves the member's
// initialiser in place.
Settings read(const char* text) {
    PlainContext context;
    Settings s;
    FieldReader::readAll(nlohmann::json::parse(text), s, context);
    return s;
}

// Gives the message of a refused text. "(loaded)" matches none of the expected messages, so a bad
// value that is accepted fails its case and shows why. Malformed JSON throws the parser's own
// exception, which is not caught here.
std::string readError(const char* text) {
    try {
        read(text);
    } catch (const SceneError& e) {
        return e.what();
    }
    return "(loaded)";
}

TEST(SceneFields, ReadsEverySupportedKindAndKeepsDefaults) {
    const Settings s = read(R"({
        "loop": true, "lives": 7, "small": 200, "scale": 2.0, "title": "Go", "tier": "expert",
        "spot": [1, 2, 3], "size": [4, 5], "tint": "#FF000080", "turn": [0, 90, 0],
        "waves": [{"count": 3}, {"rate": 2}], "names": ["a", "b"], "look": "ant"})");
    EXPECT_TRUE(s.loop);
    EXPECT_EQ(s.lives, 7);
    EXPECT_EQ(s.small, 200);
    EXPECT_EQ(s.scale, 2.0);
    EXPECT_EQ(s.title, "Go");
    EXPECT_EQ(s.tier, typing::expert);
    EXPECT_EQ(s.spot, Vec3(1, 2, 3));
    EXPECT_EQ(s.size, Vec2(4, 5));
    EXPECT_FLOAT_EQ(s.tint.r, 1);
    // The last pair of hex digits is alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s.tint.a, 128 / 255.0f, 1e-6);
    // Compared by the angle between them, since a quaternion and its negation are the same
    // rotation and components may differ by rounding.
    EXPECT_NEAR(Quaternion::Angle(s.turn, Quaternion::Euler(0, 90, 0)), 0, 1e-3);
    // Stops the test on a wrong size, because the next lines index into the vector.
    ASSERT_EQ(s.waves.size(), 2u);
    EXPECT_EQ(s.waves[0].count, 3);
    EXPECT_FLOAT_EQ(s.waves[0].rate, 0.5f);  // default kept inside a record
    EXPECT_FLOAT_EQ(s.waves[1].rate, 2);
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.look, "ant");

    const Settings defaults = read("{}");
    EXPECT_EQ(defaults.lives, 20);
    EXPECT_EQ(defaults.title, "t");
    // A number written with a fraction point is accepted for an int when it is whole, so 3.0 loads
    // while 2.5 is refused below. A colour of three numbers gets alpha 1.
    EXPECT_EQ(read(R"({"lives": 3.0, "tint": [0.5, 0.5, 0.5]})").tint.a, 1);
}

TEST(SceneFields, BadValuesNameTheFieldAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths grow with the nesting: an element adds its index and a record adds its field, as in
    // waves[1].count. An unknown key is an error at the top level and inside an element alike, so
    // a misspelt name cannot quietly leave a default.
    const Case cases[] = {
        {R"({"lives": "many"})", "field 'lives': expected integer, got string"},
        {R"({"lives": 2.5})", "field 'lives': expected integer, got number"},
        {R"({"small": 300})", "field 'small': integer out of range"},
        {R"({"loop": 1})", "field 'loop': expected boolean, got integer"},
        {R"({"scale": "big"})", "field 'scale': expected number, got string"},
        {R"({"title": null})", "field 'title': expected string, got null"},
        {R"({"look": 3})", "field 'look': expected string, got integer"},
        {R"({"tier": "boss"})", "field 'tier': unknown value 'boss' (expected one of 'noob', 'intermedeate', 'expert')"},
        {R"({"spot": [1, 2]})", "field 'spot': expected [x, y, z], got array"},
        {R"({"spot": [1, "2", 3]})", "field 'spot[1]': expected number, got string"},
        {R"({"tint": "red"})", "field 'tint': expected a colour"},
        {R"({"waves": {"count": 1}})", "field 'waves': expected array, got object"},
        {R"({"waves": [{"count": 1}, {"count": "x"}]})", "field 'waves[1].count': expected integer, got string"},
        {R"({"waves": [{"cuont": 1}]})", "field 'waves[0].cuont': unknown field"},
        {R"({"live": 3})", "field 'live': unknown field"},
    };
    for (const Case& c : cases) {
        const std::string error = readError(c.json);
        EXPECT_NE(error.find(std::string("x.json: ") + c.message), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SceneFields, WriterOutputReadsBackToTheSameValues) {
    // Each field given here differs from its default, so one lost in writing would leave the
    // default in the copy and change its hash.
    Settings original = read(R"({"lives": 9, "tier": "intermedeate", "spot": [1, 0, -2], "tint": [0, 1, 0, 0.5],
                                 "turn": [0, 45, 0], "waves": [{"count": 4, "rate": 1.5}], "names": ["q"],
                                 "look": "tower_slipper_base:2"})");
    const nlohmann::json written = FieldWriter::writeAll(original);
    EXPECT_EQ(written["tier"], "intermedeate");
    EXPECT_EQ(written["look"], "tower_slipper_base:2");
    Settings copy;
    PlainContext context;
    FieldReader::readAll(written, copy, context);
    // Settings has no equality operator, so two hashes stand in for a comparison of every visited
    // field. Each record needs a fresh hasher, as the values visited accumulate in it.
    FieldHasher a, b;
    visitFields(original, a);
    visitFields(copy, b);
    EXPECT_EQ(a.value(), b.value());
    EXPECT_EQ(copy.waves[0].count, 4);
}

TEST(SceneFields, HashChangesWithAnyValueIncludingNestedOnes) {
    // Takes its argument by value, which gives visitFields a modifiable object and leaves the
    // caller's untouched.
    auto hashOf = [](Settings s) {
        FieldHasher h;
        visitFields(s, h);
        return h.value();
    };
    Settings base;
    base.waves.resize(2);
    const auto h0 = hashOf(base);
    Settings nested = base;
    nested.waves[1].count = 2;
    Settings negativeZero = base;
    // -0.0f equals 0.0f but has another sign bit, so hashing the raw bits would tell apart two
    // states that compare equal.
    negativeZero.spot.x = -0.0f;
    Settings longer = base;
    // An empty name adds no characters, so the hash must take in a length or count to notice it.
    longer.names.push_back("");
    EXPECT_EQ(hashOf(base), h0);
    EXPECT_NE(hashOf(nested), h0);
    EXPECT_NE(hashOf(longer), h0);
    EXPECT_EQ(hashOf(negativeZero), h0);

    // A kept text hashes as the string it holds: a field turned into one
    // leaves the state hash as it was.
    FieldHasher asString, asKept;
    asString.add(std::string("ant_fast"));
    asKept.add(InternedString("ant_fast"));
    EXPECT_EQ(asString.value(), asKept.value());
}

TEST(SceneFields, WalkerReachesLeavesInsideVectorsAndRecords) {
    Settings s;
    s.waves.resize(3);
    int ints = 0;
    FieldWalker walk([&](auto& value) {
        // Counts exact int only: bool, std::uint8_t and the enum are different types and are
        // passed over, which leaves lives and each wave's count, 1 + 3 = 4.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) ++ints;
    });
    visitFields(s, walk);
    EXPECT_EQ(ints, 4);  // lives + three wave counts
}

}  // namespace
}  // namespace tw
