/*
 * Makes random hex strings and the hashes under which tokens are stored.
 */
#include "SessionToken.h"

#include "SodiumInit.h"

#include <sodium.h>

#include <vector>

namespace tw::accounts {

namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters, and pop_back leaves
    // 64.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

}  // namespace

std::string SessionToken::randomHex(std::size_t bytes) {
    initSodium();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    return hex(buffer.data(), buffer.size());
}

std::string SessionToken::generate() { return randomHex(32); }

std::string SessionToken::hash(const std::string& token) {
    unsigned char digest[32];
    // No key or salt is used, so equal tokens give equal hashes and a session can be looked up by
    // hash.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hex(digest, sizeof digest);
}

}  // namespace tw::accounts
