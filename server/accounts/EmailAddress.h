#pragma once
// The server's e-mail rules: one "@", a non-empty local part, a domain with
// a dot, no spaces or control characters, at most 254 bytes. Addresses are
// compared lower-cased, so "Ann@Example.org" and "ann@example.org" are one
// account.

#include <string>

namespace tw::accounts {

class EmailAddress {
public:
    static bool valid(const std::string& email);
    static std::string normalised(const std::string& email);
};

}  // namespace tw::accounts
