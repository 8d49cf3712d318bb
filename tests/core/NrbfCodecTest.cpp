// The binary codec against streams written by another implementation of the
// format, variations every valid writer may produce, and damaged streams.

#include "CoreTest.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveJson.h"

#include <functional>

namespace {

using tw::NrbfObject;

// Each name stands for a pair of files, a .bin stream and the .json text it must correspond to.
const char* const fixtures[] = {"fresh", "progressed", "empty-name"};

// EXPECT is used because ASSERT cannot return from a function with a result. After a failed read
// the caller therefore carries on with whatever the object holds.
NrbfObject readObject(const Bytes& bytes) {
    NrbfObject object;
    std::string error;
    EXPECT_TRUE(tw::NrbfReader::read(bytes, object, error)) << error;
    return object;
}

// Where things sit in a stream the writer produced from a record.
struct Layout {
    // The positions of the values are found from the back of the stream: the values come last,
    // followed only by the one-byte end record. This holds only for streams laid out as the writer
    // does it, with strings short enough for a one-byte length.
    explicit Layout(const Bytes& bytes) {
        // The length byte 9 is part of the search text, so the match starts on the length prefix
        // and not on the first letter. The hex escape ends before the S, which is not a hex digit.
        const std::string name = "\x09Structure";
        classNameAt = std::size_t(std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) - bytes.begin());
        std::size_t offset = bytes.size() - 1;  // the end record
        const NrbfObject object = readObject(bytes);
        for (auto member = object.members.rbegin(); member != object.members.rend(); ++member) {
            // Subtracting a value's size before recording the offset turns the end of the value
            // into its start. After the last round, the offset is the start of the first value.
            offset -= size(member->value);
            valueAt[member->name] = offset;
        }
        valuesAt = offset;
    }
    static std::size_t size(const tw::NrbfValue& value) {
        if (std::holds_alternative<std::int32_t>(value)) return 4;
        if (std::holds_alternative<bool>(value)) return 1;
        const auto& text = std::get<tw::NrbfString>(value);
        // A null string takes one byte. A three-letter text takes 5 + 1 + 3 = 9 bytes.
        return text ? 5 + 1 + text->size() : 1;  // record type, id, one-byte length, text
    }
    std::size_t classNameAt = 0;  // the length byte of the class name
    std::size_t valuesAt = 0;     // the first member value
    std::map<std::string, std::size_t> valueAt;
};

void putInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
    // The lowest byte goes first, so 77 becomes 4D 00 00 00. The cast to unsigned makes -1 come
    // out as four FF bytes.
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(std::uint32_t(value) >> (8 * i));
}

}  // namespace

TEST(NrbfCodec, ReadsEveryFixtureAsItsJsonAndWritesItBackByteForByte) {
    for (const std::string name : fixtures) {
        SCOPED_TRACE(name);
        const Bytes bytes = fixtureBytes(name + ".bin");
        const NrbfObject object = readObject(bytes);
        EXPECT_EQ(object.className, "Structure");
        EXPECT_EQ(object.libraryName, tw::Structure::defaultLibrary);
        // The comparison is on text, so member order, indentation and the final line break all
        // have to match the fixture.
        EXPECT_EQ(tw::SaveJson::toJson(object).dump(4) + "\n", fixtureText(name + ".json"));

        // The way back starts from the JSON alone: text to object, object to record, record to
        // bytes. The class name is supplied by hand before the conversion.
        NrbfObject fromJson;
        std::string error;
        ASSERT_TRUE(tw::SaveJson::toObject(nlohmann::ordered_json::parse(fixtureText(name + ".json")), fromJson, error));
        fromJson.className = "Structure";
        tw::Structure record;
        ASSERT_TRUE(tw::Structure::fromObject(fromJson, record, error)) << error;
        EXPECT_EQ(record.encode(), bytes);
    }
}

// The variations below change how the stream is spelled or arranged. Apart from the one with a
// long name, they must all decode to the same record as the reference.
TEST(NrbfCodec, AcceptsOtherIdsLibrariesMemberOrdersAndLengthEncodings) {
    const Bytes progressed = fixtureBytes("progressed.bin");
    const NrbfObject reference = readObject(progressed);
    tw::Structure expected;
    std::string error;
    ASSERT_TRUE(tw::Structure::fromObject(reference, expected, error));

    NrbfObject otherLibrary = reference;
    otherLibrary.libraryName = "Another.Library, Version=3.1.4.1, Culture=neutral, PublicKeyToken=0123456789abcdef";
    NrbfObject reordered = reference;
    // Reversing the members shows that they are matched by name and not by position.
    std::reverse(reordered.members.begin(), reordered.members.end());
    NrbfObject longName = reference;
    // The three characters at the end take 2, 3 and 4 bytes in UTF-8, which makes 20009 bytes, the
    // size checked below. A length above 16383 also needs a three-byte prefix, as each prefix byte
    // carries seven bits.
    std::get<tw::NrbfString>(longName.members[32].value) = std::string(20000, 'x') + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\x82";

    Bytes otherRoot = progressed;  // root object 77 instead of 1
    const Layout layout(progressed);
    // The root id stands in the header and again just before the class name. Both must change
    // together, since a header naming a different object is refused, as a case in the damage test
    // shows.
    putInt32(otherRoot, 1, 77);
    putInt32(otherRoot, layout.classNameAt - 4, 77);
    Bytes longPrefixes = progressed;  // 5-byte and 2-byte encodings of short lengths
    // The class name is edited before the library name at byte 22 because it comes later in the
    // stream. The other order would shift it and make its offset wrong. 89 00 still means 9: the
    // high bit only says that another byte follows, and that byte adds zero.
    longPrefixes.erase(longPrefixes.begin() + std::ptrdiff_t(layout.classNameAt));
    longPrefixes.insert(longPrefixes.begin() + std::ptrdiff_t(layout.classNameAt), {0x89, 0x00});
    longPrefixes.erase(longPrefixes.begin() + 22);
    // The low seven bits of BF give 63 and the bytes after it add nothing, so this spells 63 in
    // five bytes.
    longPrefixes.insert(longPrefixes.begin() + 22, {0xBF, 0x80, 0x80, 0x80, 0x00});
    Bytes twoLibraries = progressed;  // an unused library record before the used one
    // The header fills the first 17 bytes, so this record lands directly after it.
    twoLibraries.insert(twoLibraries.begin() + 17, {0x0C, 0x09, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'});

    const std::pair<const char*, Bytes> streams[] = {
        {"other ids", tw::NrbfWriter::write(reference, {.library = 41, .firstString = 1000})},
        {"other library", tw::NrbfWriter::write(otherLibrary)},
        {"reversed members", tw::NrbfWriter::write(reordered)},
        {"long UTF-8 name", tw::NrbfWriter::write(longName)},
        {"other root id", otherRoot},
        {"long length prefixes", longPrefixes},
        {"two libraries", twoLibraries},
    };
    for (const auto& [what, bytes] : streams) {
        SCOPED_TRACE(what);
        tw::Structure record;
        ASSERT_TRUE(tw::Structure::decode(bytes, record, error)) << error;
        // This record differs from the expected one by its name, so only the name's length is
        // compared, in bytes and not characters.
        if (std::string(what) == "long UTF-8 name")
            EXPECT_EQ(record.Pname->size(), 20009u);
        else
            EXPECT_EQ(record, expected);
    }
}

TEST(NrbfCodec, RefusesEveryTruncatedStream) {
    for (const std::string name : fixtures) {
        const Bytes bytes = fixtureBytes(name + ".bin");
        // Lengths run from 0 to one less than the full size, so the last round lacks only the end
        // record. Each refusal must also come with a message.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            NrbfObject object;
            std::string error;
            EXPECT_FALSE(tw::NrbfReader::read({bytes.data(), length}, object, error)) << name << " cut at " << length;
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(NrbfCodec, RefusesDamagedStreamsNamingTheProblem) {
    using Edit = std::function<void(NrbfObject&, Bytes&, const Layout&)>;
    // Wraps damage the writer can still encode: the object is changed and written afresh. The
    // other cases patch raw bytes at offsets from the layout, which fit only the unedited stream.
    const auto inObject = [](std::function<void(NrbfObject&)> edit) -> Edit {
        return [edit](NrbfObject& object, Bytes& bytes, const Layout&) {
            edit(object);
            bytes = tw::NrbfWriter::write(object);
        };
    };
    // The name must exist, because the search result is dereferenced without a check.
    const auto memberNamed = [](NrbfObject& object, const std::string& name) -> tw::NrbfValue& {
        return std::find_if(object.members.begin(), object.members.end(), [&](auto& m) { return m.name == name; })->value;
    };
    // Offsets in the table follow from the layout. The member count is at classNameAt + 10, after
    // one length byte and nine letters. A string value has its length at + 5 and its text at + 6.
    // The library id fills the four bytes before valuesAt. Before it come 84 binary types and then
    // 83 primitive types, one fewer because the string member has none.
    const struct {
        const char* what;
        Edit edit;
        const char* message;
    } cases[] = {
        {"wrong member type", inObject([&](NrbfObject& o) { memberNamed(o, "CupCakes") = true; }),
         "member 'CupCakes' is Boolean, expected Int32"},
        {"string for a number", inObject([&](NrbfObject& o) { memberNamed(o, "tapUpgs") = tw::NrbfString("2"); }),
         "member 'tapUpgs' is String, expected Int32"},
        {"missing member", inObject([](NrbfObject& o) { o.members.erase(o.members.begin() + 35); }),
         "member 'TotalAds' is missing"},
        {"unknown member", inObject([](NrbfObject& o) { o.members.push_back({"extra", 1}); }),
         "member 'extra' is not part of the record"},
        {"duplicate member", inObject([](NrbfObject& o) { o.members.push_back(o.members[3]); }),
         "member 'jan_22_maxLevel' appears twice"},
        {"other class", inObject([](NrbfObject& o) { o.className = "Structures"; }), "class 'Structures'"},
        {"Boolean byte 2", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valueAt.at("hasFastFw")] = 2; },
         "member 'hasFastFw' holds 2, not a Boolean"},
        {"name runs past the end", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valueAt.at("Pname") + 5] = 0x7F; },
         "runs past the end"},
        {"name not UTF-8", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valueAt.at("Pname") + 6] = 0xC0; },
         "not valid UTF-8"},
        {"name as a reference", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valueAt.at("Pname")] = 9; },
         "member 'Pname' holds record type 9, not a string or null"},
        {"name id reused", [](NrbfObject&, Bytes& b, const Layout& l) { putInt32(b, l.valueAt.at("Pname") + 1, 1); },
         "object id 1 is used twice"},
        {"huge member count", [](NrbfObject&, Bytes& b, const Layout& l) { putInt32(b, l.classNameAt + 10, 0x7FFFFFFF); },
         "member count 2147483647 does not fit"},
        {"negative member count", [](NrbfObject&, Bytes& b, const Layout& l) { putInt32(b, l.classNameAt + 10, -1); },
         "member count -1 does not fit"},
        {"unknown library", [](NrbfObject&, Bytes& b, const Layout& l) { putInt32(b, l.valuesAt - 4, 5); },
         "names library 5, which no library record defines"},
        {"object member", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valuesAt - 4 - 83 - 84] = 2; },
         "member 'oct_21_maxLevel' has binary type 2"},
        {"Int64 member", [](NrbfObject&, Bytes& b, const Layout& l) { b[l.valuesAt - 4 - 83] = 9; },
         "member 'oct_21_maxLevel' has primitive type 9"},
        {"root is another object", [](NrbfObject&, Bytes& b, const Layout&) { putInt32(b, 1, 2); },
         "the class record is object 1 but the header names 2 as the root"},
        {"version 2.0", [](NrbfObject&, Bytes& b, const Layout&) { putInt32(b, 9, 2); }, "unsupported format version 2.0"},
        {"not a stream", [](NrbfObject&, Bytes& b, const Layout&) { b[0] = 'P'; }, "does not start with a header"},
        {"length prefix too long", [](NrbfObject&, Bytes& b, const Layout&) {
             b.erase(b.begin() + 22);
             // The first four bytes give 28 set bits and the fifth adds 8 shifted left by 28,
             // which is 2^31. The total, 2415919103, is over the limit of 2147483647.
             b.insert(b.begin() + 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x08});
         }, "exceeds 2^31 - 1"},
        {"missing end record", [](NrbfObject&, Bytes& b, const Layout&) { b.back() = 0x0A; }, "not followed by the end record"},
        {"bytes after the end", [](NrbfObject&, Bytes& b, const Layout&) { b.push_back(0); }, "1 bytes follow the end record"},
    };
    const Bytes progressed = fixtureBytes("progressed.bin");
    const Layout layout(progressed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the intact stream, so damage does not add up from one case
        // to the next.
        NrbfObject object = readObject(progressed);
        Bytes bytes = progressed;
        c.edit(object, bytes, layout);
        tw::Structure record;
        std::string error;
        EXPECT_FALSE(tw::Structure::decode(bytes, record, error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.message));
    }
}
