#pragma once
// A status check that many behaviours make on the same schedule, such as
// "has the level ended?" for every ant. Started by Behaviour::StartSharedCheck,
// it behaves as the routine
//
//     for (;;) {
//         if (check.ends()) { check.then(owner); co_return; }
//         co_await wait(check.interval());
//     }
//
// would: the first look at once, then every interval of scaled time, in the
// same frames and in the same order among the other routines of a pass (start
// order). It ends with its owner like a routine. What it saves: the owners
// that started it in the same frame share one timer, and while `ends()` does
// not hold a due look costs nothing per owner, so thousands of owners started
// together do not make a slow frame every interval, and no coroutine frame is
// kept per owner.
//
// `ends` must depend on shared state only (not on the owner), and `interval`
// is read once per shared timer, where the routine would read it per owner.

namespace tw {

class Behaviour;

struct SharedCheck {
    bool (*ends)() = nullptr;              // whether the awaited state holds now
    float (*interval)() = nullptr;         // seconds of scaled time between looks
    void (*then)(Behaviour& owner) = nullptr;  // run once for each owner, when ends() holds
};

}  // namespace tw
