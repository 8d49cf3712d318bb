#pragma once
// Every static of the game's classes back to its value at program start. A
// program run starts with them so; tests and benchmarks that play many levels
// or program runs in one process call this before each.

namespace tw {

class GameStatics {
public:
    static void resetAll();
};

}  // namespace tw
