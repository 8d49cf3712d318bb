#pragma once
// The leaderboard panel: three views of rows configured on the scene, one per
// tab button. The number of rows is that of SeasonalWinnersNames for every
// view; rows without a text field to show them in are left out (and logged).

#include "menus/LeadersConstructor.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string_view>
#include <vector>

namespace tw {

class leaderBoard : public Behaviour {
public:
    std::vector<Ref<Text>> WinnersNamesTMP;  // name column, one per row
    std::vector<Ref<Text>> time;             // value column
    Ref<Text> time_amount;                   // value column's header
    std::vector<LeadersConstructor> SeasonalWinnersNames;
    std::vector<LeadersConstructor> GambitWinnersNames;

    static constexpr std::string_view timeHeader = "Time";
    static constexpr std::string_view streakHeader = "Win Streak";
    static constexpr std::string_view comingSoon = "Coming soon!";
    static constexpr std::string_view noValue = "X";

    template <class V>
    void fields(V& v) {
        v("WinnersNamesTMP", WinnersNamesTMP);
        v("time", time);
        v("time_amount", time_amount);
        v("SeasonalWinnersNames", SeasonalWinnersNames);
        v("GambitWinnersNames", GambitWinnersNames);
    }
    template <class M>
    static void methods(M& m) {
        m("refreshSeasonal", &leaderBoard::refreshSeasonal);
        m("refreshgambit", &leaderBoard::refreshgambit);
        m("refreshChallenge", &leaderBoard::refreshChallenge);
    }

    void refreshSeasonal();
    void refreshgambit();
    void refreshChallenge();

private:
    // Header, then row i from rows[i] (or the placeholder pair when rows is null).
    void show(std::string_view header, const std::vector<LeadersConstructor>* rows, std::string_view field);
    void showRow(std::size_t i, std::string_view name, std::string_view value);
};

}  // namespace tw
