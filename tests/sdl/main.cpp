// Test entry point: SDL's dummy drivers stand in for the display and the sound card.
#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
