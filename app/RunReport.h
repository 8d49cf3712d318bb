#pragma once
// The one JSON line a headless run prints at exit, describing the final
// state. Fields keep the order they were added in:
//     {"scene":"main_1","frames":60,"gameSeconds":1.0,"stateHash":"9c0e...",
//      "texts":["Tartwall","2","Cakes",...]}
// ("texts": the visible text widgets on screen, top to bottom, left to right).

#include <string>

#include <nlohmann/json.hpp>

namespace tw {

class RunReport {
public:
    template <class T>
    void add(const std::string& key, T&& value) {
        fields_[key] = std::forward<T>(value);
    }
    // Seconds rounded to microseconds, so float steps print cleanly.
    void addSeconds(const std::string& key, double seconds);
    const nlohmann::ordered_json& fields() const { return fields_; }
    std::string line() const { return fields_.dump(); }

private:
    nlohmann::ordered_json fields_ = nlohmann::ordered_json::object();
};

}  // namespace tw
