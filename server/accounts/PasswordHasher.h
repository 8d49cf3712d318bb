#pragma once
// Argon2id password hashes (libsodium's crypto_pwhash_str: the hash string
// carries its salt and cost, "$argon2id$v=19$m=...,t=...,p=1$..."). Hashing
// takes a lot of memory on purpose, so at most a few run at once; the
// others wait their turn instead of exhausting the machine.

#include <semaphore>
#include <string>

namespace tw::accounts {

class PasswordHasher {
public:
    PasswordHasher();

    std::string hash(const std::string& password);
    bool verify(const std::string& hash, const std::string& password);

private:
    static constexpr std::ptrdiff_t maxParallel = 8;
    std::counting_semaphore<maxParallel> slots_{maxParallel};
};

}  // namespace tw::accounts
