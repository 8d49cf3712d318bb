#pragma once
// How a shown ad ended, and the kinds of error an ad provider reports.

#include <array>
#include <string_view>

namespace tw {

enum class ShowResult { Finished, Skipped, Failed };
constexpr auto enumNames(ShowResult) { return std::array<std::string_view, 3>{"Finished", "Skipped", "Failed"}; }

enum class AdError { NotInitialized, InvalidArgument, NotReady, ShowFailed, InternalError };
constexpr auto enumNames(AdError) {
    return std::array<std::string_view, 5>{"NotInitialized", "InvalidArgument", "NotReady", "ShowFailed",
                                           "InternalError"};
}

}  // namespace tw
