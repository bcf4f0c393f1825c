/*
 * Judges a finished drag by distance and speed, testing the far throw first.
 */
#include "game/girls/album/tab/AlbumPageDrag.h"

#include <cmath>

namespace keepsake {

namespace {

constexpr float ItemHeight = 1600;
constexpr float FlickDistance = 100;
constexpr float FlickSpeed = 400;

}  // namespace

AlbumPageDrag AlbumPageDrag::Judge(float y, float velocity) {
    if (std::abs(y) > ItemHeight) return {.step = y > 0 ? 1 : -1, .isJump = true};
    // At 150 up, speed 500 gives 1 and speed 300 gives 0; 800 up gives 1 at any speed.
    if ((y > FlickDistance && velocity > FlickSpeed) || y >= ItemHeight / 2) return {.step = 1};
    if ((y < -FlickDistance && velocity < -FlickSpeed) || y < -ItemHeight / 2) return {.step = -1};
    return {};
}

}  // namespace keepsake
