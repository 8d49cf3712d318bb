#pragma once
// Decodes a serialization stream that holds one class record whose members
// are Int32, Boolean or string values: header, library records, the class
// record with its member values, end record. Any id assignment, library name
// and length-prefix encoding the format allows is accepted; anything else is
// refused with a message naming the byte offset and, where there is one, the
// member. Every length is checked against the bytes that are left before
// anything is allocated for it, and nothing is read past the end.

#include "core/Nrbf.h"
#include "core/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tw {

class NrbfReader {
public:
    // Decodes all of `bytes` into `object`; on failure returns false and
    // `error` says what is wrong (`object` is then unspecified).
    static bool read(std::span<const std::uint8_t> bytes, NrbfObject& object, std::string& error);

private:
    struct MemberType {
        nrbf::BinaryType binary;
        nrbf::PrimitiveType primitive;
    };

    explicit NrbfReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    NrbfObject readStream();
    std::int32_t readHeader();
    void readLibraries();
    void readClassRecord(NrbfObject& object, std::int32_t rootId);
    std::vector<MemberType> readMemberTypes(const NrbfObject& object);
    NrbfValue readValue(const NrbfMember& member, MemberType type);
    NrbfString readStringValue(const NrbfMember& member);
    void readEnd();

    std::uint8_t byte();
    std::int32_t int32();
    std::int32_t positiveId(const char* what);
    std::string lengthPrefixedString();
    std::size_t stringLength();
    std::size_t remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void fail(const std::string& problem) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::unordered_set<std::int32_t> objectIds_;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace tw
