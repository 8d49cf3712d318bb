#include "platform/object/InternedString.h"

#include "platform/object/TextHash.h"

#include <functional>
#include <ostream>
#include <unordered_set>

namespace tw {

namespace {
// The kept texts. A node-based set, so a text never moves once kept.
const std::string* kept(std::string_view text) {
    // Never freed: objects removed while the program exits still read theirs.
    static auto* const texts = new std::unordered_set<std::string, TextHash, std::equal_to<>>;
    auto found = texts->find(text);
    if (found == texts->end()) found = texts->emplace(text).first;
    return &*found;
}
}  // namespace

InternedString::InternedString() {
    static const std::string* const empty = kept({});
    text_ = empty;
}

InternedString::InternedString(std::string_view text) : text_(kept(text)) {}

std::ostream& operator<<(std::ostream& out, const InternedString& s) { return out << s.str(); }

}  // namespace tw
