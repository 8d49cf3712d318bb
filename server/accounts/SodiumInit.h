#pragma once
// libsodium must be initialised once before use; this does it (thread-safe,
// idempotent) and throws StoreError when the library cannot start.

namespace tw::accounts {

void initSodium();

}  // namespace tw::accounts
