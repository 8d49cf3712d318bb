/*
 * Decodes one sequence at a time: the lead byte gives the length, the following bytes add six bits
 * each, and the result is checked before it is kept.
 */
#include "platform/sdl/Utf8.h"

namespace tw::sdl {
namespace {

// Number of continuation bytes a lead byte announces, or -1 if it is no lead byte.
int continuationBytes(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};  // no overlong forms
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = continuationBytes(lead);
        // The last byte of the sequence, at i + extra, must lie inside the text; a plain ASCII
        // byte always passes.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead: E2 82 AC starts as 2 and ends as 0x20AC.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // C0 AF would give 0x2F, below the 0x80 that two bytes must reach, so it is refused.
        if (!ok || cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace tw::sdl
