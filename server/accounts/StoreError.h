#pragma once
// A failure of the account store's database (cannot open, cannot migrate, a
// statement failed). The API answers it with 500 "internal"; the message
// names the database and the statement's error, never a parameter's value.

#include <stdexcept>

namespace tw::accounts {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tw::accounts
