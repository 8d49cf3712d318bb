/*
 * Appends the stream front to back to bytes_, in the order NrbfReader expects. Each call to
 * write() uses its own writer, whose string id counter starts at ids.firstString. The caller
 * supplies distinct member names, and string ids that are positive and differ from the root's id
 * 1, since NrbfReader refuses anything else.
 */
#include "core/NrbfWriter.h"

#include "core/Nrbf.h"

namespace tw {
namespace {

constexpr std::int32_t rootId = 1;
constexpr std::int32_t noHeaders = -1;

}  // namespace

std::vector<std::uint8_t> NrbfWriter::write(const NrbfObject& object, Ids ids) {
    NrbfWriter writer;
    writer.nextStringId_ = ids.firstString;
    writer.byte(std::uint8_t(nrbf::RecordType::SerializedStreamHeader));
    writer.int32(rootId);
    writer.int32(noHeaders);
    writer.int32(nrbf::majorVersion);
    writer.int32(nrbf::minorVersion);
    writer.byte(std::uint8_t(nrbf::RecordType::BinaryLibrary));
    writer.int32(ids.library);
    writer.lengthPrefixedString(object.libraryName);
    writer.writeClassRecord(object, ids);
    writer.byte(std::uint8_t(nrbf::RecordType::MessageEnd));
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(writer.bytes_);
}

void NrbfWriter::writeClassRecord(const NrbfObject& object, Ids ids) {
    byte(std::uint8_t(nrbf::RecordType::ClassWithMembersAndTypes));
    int32(rootId);
    lengthPrefixedString(object.className);
    int32(std::int32_t(object.members.size()));
    for (const NrbfMember& member : object.members) lengthPrefixedString(member.name);
    for (const NrbfMember& member : object.members) {
        const bool isString = std::holds_alternative<NrbfString>(member.value);
        byte(std::uint8_t(isString ? nrbf::BinaryType::String : nrbf::BinaryType::Primitive));
    }
    // Only primitives add a second type byte. Strings match neither test and write nothing, just
    // as readMemberTypes skips them.
    for (const NrbfMember& member : object.members) {
        if (std::holds_alternative<std::int32_t>(member.value)) byte(std::uint8_t(nrbf::PrimitiveType::Int32));
        if (std::holds_alternative<bool>(member.value)) byte(std::uint8_t(nrbf::PrimitiveType::Boolean));
    }
    int32(ids.library);
    for (const NrbfMember& member : object.members) writeValue(member.value);
}

void NrbfWriter::writeValue(const NrbfValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return int32(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return byte(*flag ? 1 : 0);
    const NrbfString& text = std::get<NrbfString>(value);
    // Null takes no id, so the next string that is present continues the numbering without a gap.
    if (!text) return byte(std::uint8_t(nrbf::RecordType::ObjectNull));
    byte(std::uint8_t(nrbf::RecordType::BinaryObjectString));
    int32(nextStringId_++);
    lengthPrefixedString(*text);
}

void NrbfWriter::int32(std::int32_t value) {
    // The unsigned form gives the two's complement bits, so -2 is written as FE FF FF FF.
    const auto bits = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) byte(std::uint8_t(bits >> (8 * i)));
}

// The length goes first, 7 bits per byte with the high bit marking that more follow.
void NrbfWriter::lengthPrefixedString(const std::string& text) {
    auto length = std::uint32_t(text.size());
    // A length of 300 writes AC (the low 7 bits, 2C, plus the high bit), then 02. Lengths below
    // 128 skip the loop and take one byte.
    while (length >= 0x80) {
        byte(std::uint8_t(length | 0x80));
        length >>= 7;
    }
    byte(std::uint8_t(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace tw
