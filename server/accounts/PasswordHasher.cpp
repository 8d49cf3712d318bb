/*
 * Hashes and checks passwords through libsodium, each call holding one of the hasher's slots while
 * it works. The constructor initialises the library first.
 */
#include "PasswordHasher.h"

#include "SodiumInit.h"
#include "StoreError.h"

#include <sodium.h>

namespace tw::accounts {

namespace {

// Holds one of the hasher's slots for the length of a call.
class Slot {
public:
    // Blocks while all slots are taken; the destructor gives the slot back even when hash throws.
    explicit Slot(std::counting_semaphore<8>& slots) : slots_(slots) { slots_.acquire(); }
    ~Slot() { slots_.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<8>& slots_;
};

}  // namespace

PasswordHasher::PasswordHasher() { initSodium(); }

std::string PasswordHasher::hash(const std::string& password) {
    Slot slot(slots_);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw StoreError("password hashing ran out of memory");
    return out;
}

bool PasswordHasher::verify(const std::string& hash, const std::string& password) {
    Slot slot(slots_);
    // Salt and cost are read from the stored string, and a malformed one gives false, like a wrong
    // password.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tw::accounts
