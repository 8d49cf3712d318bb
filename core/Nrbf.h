#pragma once
// Record and type codes of the binary object serialization format the save
// files use (one record type byte, then the record's fields, little-endian).

#include <cstdint>

namespace tw::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

// How a member's type is described in a class record.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
};

// The header's format version; nothing else exists.
constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

}  // namespace tw::nrbf
