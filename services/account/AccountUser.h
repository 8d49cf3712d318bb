#pragma once
// The signed-in account as the game sees it.

#include <string>

namespace tw {

struct AccountUser {
    std::string UserId;
    std::string Email;
    std::string DisplayName;

    bool operator==(const AccountUser&) const = default;
};

}  // namespace tw
