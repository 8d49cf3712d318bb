#pragma once
// One leaderboard row as configured on the menu scene: a name and the value
// shown beside it (a time, or a win streak, despite the member's name).

#include <string>

namespace tw {

struct LeadersConstructor {
    std::string PersonsNAme;
    std::string time;

    template <class V>
    void fields(V& v) {
        v("PersonsNAme", PersonsNAme);
        v("time", time);
    }
};

}  // namespace tw
