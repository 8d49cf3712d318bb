#pragma once
// One API call, independent of how it travelled (HTTP or in process).

#include <string>

namespace tw::accounts {

struct ApiRequest {
    std::string method;         // "GET", "POST", "PUT", "PATCH", "DELETE"
    std::string path;           // "/v1/tree/users/UID/KEY", without a query
    std::string authorization;  // the Authorization header's value, or ""
    std::string body;           // JSON text, or ""
};

}  // namespace tw::accounts
