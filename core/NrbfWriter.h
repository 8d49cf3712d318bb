#pragma once
// Encodes one class record as a complete serialization stream: header (root
// object 1), one library record, the class record with member names, types
// and values, and the end record. Strings get their own object ids, counting
// up from `firstStringId`.

#include "core/NrbfObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class NrbfWriter {
public:
    struct Ids {
        std::int32_t library = 2;
        std::int32_t firstString = 3;
    };

    static std::vector<std::uint8_t> write(const NrbfObject& object, Ids ids);
    static std::vector<std::uint8_t> write(const NrbfObject& object) { return write(object, Ids{}); }

private:
    void writeClassRecord(const NrbfObject& object, Ids ids);
    void writeValue(const NrbfValue& value);
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void int32(std::int32_t value);
    void lengthPrefixedString(const std::string& text);

    std::vector<std::uint8_t> bytes_;
    std::int32_t nextStringId_ = 0;
};

}  // namespace tw
