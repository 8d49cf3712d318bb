#pragma once
// Opens the store the options ask for: PostgreSQL when a connection string
// is given, else the SQLite file. Migrations run here. Throws StoreError.

#include "ServerOptions.h"
#include "server/accounts/Store.h"

#include <memory>

namespace tw::server {

std::unique_ptr<accounts::Store> openStore(const ServerOptions& options);
// Says which store was opened, for the start-up line (no password in it).
std::string storeDescription(const ServerOptions& options);

}  // namespace tw::server
