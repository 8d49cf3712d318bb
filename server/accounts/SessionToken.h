#pragma once
// Session tokens: 256 random bits, handed to the client as 64 hex digits;
// the server keeps only their BLAKE2b-256 hash, so a copy of the database
// holds no usable token.

#include <string>

namespace tw::accounts {

class SessionToken {
public:
    static std::string generate();
    static std::string hash(const std::string& token);
    // Random identifiers (account uids): `bytes` random bytes as hex.
    static std::string randomHex(std::size_t bytes);
};

}  // namespace tw::accounts
