/*
 * Checks the shape of an address and folds its ASCII letters to lower case. The two are separate:
 * valid accepts capitals, and normalised checks nothing.
 */
#include "EmailAddress.h"

#include <algorithm>

namespace tw::accounts {

bool EmailAddress::valid(const std::string& email) {
    if (email.size() > 254) return false;
    if (std::any_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::size_t at = email.find('@');
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = email.substr(at + 1);
    const std::size_t dot = domain.find('.');
    return dot != std::string::npos && dot > 0 && domain.back() != '.';
}

std::string EmailAddress::normalised(const std::string& email) {
    std::string out = email;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return out;
}

}  // namespace tw::accounts
