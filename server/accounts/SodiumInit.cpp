/*
 * Only a negative result throws; 1 means libsodium was already initialised.
 */
#include "SodiumInit.h"

#include "StoreError.h"

#include <sodium.h>

namespace tw::accounts {

void initSodium() {
    if (sodium_init() < 0) throw StoreError("libsodium cannot be initialised");
}

}  // namespace tw::accounts
