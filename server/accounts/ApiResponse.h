#pragma once
// The answer to one API call: a status and a JSON body ("" for 204).

#include <nlohmann/json.hpp>
#include <string>

namespace tw::accounts {

struct ApiResponse {
    int status = 200;
    std::string body;

    static ApiResponse json(int status, const nlohmann::json& value) { return {status, value.dump()}; }
    static ApiResponse error(int status, const char* code) { return json(status, {{"error", code}}); }
    static ApiResponse noContent() { return {204, ""}; }
};

}  // namespace tw::accounts
