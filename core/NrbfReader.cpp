/*
 * Decodes a save stream in one forward pass: header, libraries, class record, end record, each
 * step starting where the one before left offset_. Each call to read() makes its own reader, so
 * the cursor, the object ids seen and the library table belong to one stream. A problem found at
 * any depth is thrown by fail() and becomes a false return with a message in read().
 */
#include "core/NrbfReader.h"

#include <stdexcept>

namespace tw {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// A type of its own, so that read() turns only format errors into messages; other exceptions, such
// as a failed allocation, go on to the caller.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// Takes the length from the first byte, or 0 where no sequence may start: 0x80 to 0xBF only
// continue one, 0xC0 and 0xC1 could only begin overlong forms, and bytes from 0xF5 up lie beyond
// U+10FFFF. For example, 0xE2 gives 3.
std::size_t sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::span<const std::uint8_t> text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text[i]);
        // Comparing with the bytes left ensures that the whole sequence exists before the loop
        // below indexes into it.
        if (length == 0 || length > text.size() - i) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((text[i + k] & 0xC0) != 0x80) return false;
        // The second byte alone decides the four special cases below. Their lead bytes all start
        // longer sequences, so the 0x80 filled in for a single byte is never tested.
        const std::uint8_t second = length > 1 ? text[i + 1] : 0x80;
        if (text[i] == 0xE0 && second < 0xA0) return false;  // overlong
        if (text[i] == 0xED && second > 0x9F) return false;  // surrogate
        if (text[i] == 0xF0 && second < 0x90) return false;  // overlong
        if (text[i] == 0xF4 && second > 0x8F) return false;  // above U+10FFFF
        i += length;
    }
    return true;
}

}  // namespace

bool NrbfReader::read(std::span<const std::uint8_t> bytes, NrbfObject& object, std::string& error) {
    try {
        // The assignment happens only after the whole stream has been decoded, end record
        // included.
        object = NrbfReader(bytes).readStream();
        return true;
    } catch (const Failure& failure) {
        error = failure.what();
        return false;
    }
}

NrbfObject NrbfReader::readStream() {
    NrbfObject object;
    const std::int32_t rootId = readHeader();
    readLibraries();
    readClassRecord(object, rootId);
    readEnd();
    return object;
}

std::int32_t NrbfReader::readHeader() {
    if (bytes_.empty()) fail("the stream is empty");
    if (byte() != std::uint8_t(RecordType::SerializedStreamHeader)) fail("the stream does not start with a header record");
    const std::int32_t rootId = int32();
    int32();  // header id: only meaningful for remoting calls
    const std::int32_t major = int32();
    const std::int32_t minor = int32();
    if (major != nrbf::majorVersion || minor != nrbf::minorVersion)
        fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return rootId;
}

// Library records up to and including the type byte of the class record.
void NrbfReader::readLibraries() {
    for (;;) {
            const std::uint8_t type = byte();
        if (type == std::uint8_t(RecordType::ClassWithMembersAndTypes)) return;
        if (type != std::uint8_t(RecordType::BinaryLibrary))
            fail("record type " + std::to_string(type) + " where a library or class record belongs");
        const std::int32_t id = positiveId("library id");
        if (libraries_.contains(id)) fail("library id " + std::to_string(id) + " is defined twice");
        libraries_[id] = lengthPrefixedString();
    }
}

void NrbfReader::readClassRecord(NrbfObject& object, std::int32_t rootId) {
    const std::int32_t objectId = positiveId("object id");
    if (objectId != rootId)
        fail("the class record is object " + std::to_string(objectId) + " but the header names " +
             std::to_string(rootId) + " as the root");
    // The root's id joins the set that readStringValue checks, so no string can reuse it.
    objectIds_.insert(objectId);
    object.className = lengthPrefixedString();
    // With 11 bytes left a count of 5 passes and 6 is refused, because 11 / 2 is 5.
    const std::int32_t count = int32();
    // Each member takes at least a name byte and a type byte.
    if (count < 0 || std::size_t(count) > remaining() / 2)
        fail("member count " + std::to_string(count) + " does not fit in the stream");
    std::unordered_set<std::string> names;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name = lengthPrefixedString();
        if (!names.insert(name).second) fail("member " + quoted(name) + " appears twice");
        // The value is a placeholder: all names come first in the stream, then the types and the
        // library id, and the values last.
        object.members.push_back({std::move(name), {}});
    }
    const std::vector<MemberType> types = readMemberTypes(object);
    const std::int32_t libraryId = int32();
    const auto library = libraries_.find(libraryId);
    if (library == libraries_.end())
        fail("the class record names library " + std::to_string(libraryId) + ", which no library record defines");
    object.libraryName = library->second;
    for (std::size_t i = 0; i < object.members.size(); ++i)
        object.members[i].value = readValue(object.members[i], types[i]);
}

std::vector<NrbfReader::MemberType> NrbfReader::readMemberTypes(const NrbfObject& object) {
    std::vector<MemberType> types(object.members.size());
    // The stream gives the binary types of all members first and only then the primitive types,
    // hence two loops. A string member followed by an Int32 member reads as the bytes 1, 0, 8.
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::uint8_t binary = byte();
        if (binary != std::uint8_t(BinaryType::Primitive) && binary != std::uint8_t(BinaryType::String))
            fail("member " + quoted(object.members[i].name) + " has binary type " + std::to_string(binary) +
                 "; only primitive and string members are read");
        types[i].binary = BinaryType(binary);
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A string member has no second type byte; reading one here would shift everything after
        // it.
        if (types[i].binary != BinaryType::Primitive) continue;
        const std::uint8_t primitive = byte();
        if (primitive != std::uint8_t(PrimitiveType::Boolean) && primitive != std::uint8_t(PrimitiveType::Int32))
            fail("member " + quoted(object.members[i].name) + " has primitive type " + std::to_string(primitive) +
                 "; only Int32 and Boolean members are read");
        types[i].primitive = PrimitiveType(primitive);
    }
    return types;
}

NrbfValue NrbfReader::readValue(const NrbfMember& member, MemberType type) {
    // Strings must be tested first, since their primitive type was never filled in. After the
    // Int32 test only Boolean is left, because readMemberTypes refuses other types.
    if (type.binary == BinaryType::String) return readStringValue(member);
    if (type.primitive == PrimitiveType::Int32) return int32();
    const std::uint8_t value = byte();
    if (value > 1) fail("member " + quoted(member.name) + " holds " + std::to_string(value) + ", not a Boolean 0 or 1");
    return value == 1;
}

NrbfString NrbfReader::readStringValue(const NrbfMember& member) {
    const std::uint8_t type = byte();
    // Null is a lone type byte without an id or text, and stays distinct from an empty string.
    if (type == std::uint8_t(RecordType::ObjectNull)) return std::nullopt;
    if (type != std::uint8_t(RecordType::BinaryObjectString))
        fail("member " + quoted(member.name) + " holds record type " + std::to_string(type) +
             ", not a string or null");
    const std::int32_t id = positiveId("object id");
    if (!objectIds_.insert(id).second) fail("object id " + std::to_string(id) + " is used twice");
    return lengthPrefixedString();
}

void NrbfReader::readEnd() {
    if (byte() != std::uint8_t(RecordType::MessageEnd)) fail("the class record is not followed by the end record");
    if (remaining() > 0) fail(std::to_string(remaining()) + " bytes follow the end record");
}

std::uint8_t NrbfReader::byte() {
    if (remaining() < 1) fail("the stream ends early");
    return bytes_[offset_++];
}

std::int32_t NrbfReader::int32() {
    // Checked before the cursor moves, so the message names the offset where the number starts.
    if (remaining() < 4) fail("the stream ends early");
    std::uint32_t value = 0;
    // Shifting makes the result independent of the machine's byte order: 2C 01 00 00 gives 0x2C +
    // 0x100 = 300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(bytes_[offset_ + i]) << (8 * i);
    offset_ += 4;
    return std::int32_t(value);
}

std::int32_t NrbfReader::positiveId(const char* what) {
    const std::int32_t id = int32();
    if (id <= 0) fail(std::string(what) + " " + std::to_string(id) + " is not positive");
    return id;
}

std::string NrbfReader::lengthPrefixedString() {
    const std::size_t length = stringLength();
    // This must come before subspan, which requires that the range lies inside the stream.
    if (length > remaining()) fail("a string of " + std::to_string(length) + " bytes runs past the end of the stream");
    const auto text = bytes_.subspan(offset_, length);
    if (!validUtf8(text)) fail("a string is not valid UTF-8");
    offset_ += length;
    return std::string(text.begin(), text.end());
}

// The length prefix: 7 bits per byte, low bits first, at most 5 bytes, and
// at most 2^31 - 1 (so the fifth byte carries only 3 bits and ends the prefix).
std::size_t NrbfReader::stringLength() {
    std::uint32_t length = 0;
    // Each byte adds its low 7 bits above those already read: AC 02 gives 0x2C + (2 << 7) = 44 +
    // 256 = 300.
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = byte();
        // A set high bit also makes the fifth byte exceed 0x07, so the loop ends here at the
        // latest and the shift stays below 32.
        if (shift == 28 && part > 0x07) fail("a string length prefix exceeds 2^31 - 1");
        length |= std::uint32_t(part & 0x7F) << shift;
        if ((part & 0x80) == 0) return length;
    }
}

// The offset is the cursor's position at the time of the call. For a value already taken by
// byte(), that is one past it: a wrong first byte is reported at byte 1.
void NrbfReader::fail(const std::string& problem) const {
    throw Failure("at byte " + std::to_string(offset_) + ": " + problem);
}

}  // namespace tw
