#pragma once

#include <deque>
#include <map>
#include <random>

#include "tests/driver/Driver.h"

namespace keepsake {

/// Someone who taps anything, anywhere in the game, on a phone that loses its network, is put away, has its clock set
/// and is switched off. The same seed plays the same game. It prefers the buttons that it has tried least, and plays
/// boards well enough to get on.
class RandomPlayer {
public:
    RandomPlayer(Driver& game, uint64_t seed) : _game(game), _dice(seed) {}

    /// One thing that the player or the world does, and a short while after it.
    void Act();
    /// Throws `DriverError` when nothing comes for longer than any video lasts.
    void AwaitSomethingToTap();
    /// A limited pack, a coupon and a fail pack, as the server would push them.
    void ReceiveOffers();

    /// Across restarts.
    int64_t FramesPlayed() const;
    /// The last acts, a line each, for the message of a failure.
    std::string Diary() const;

private:
    int Roll(size_t sides) { return static_cast<int>(_dice() % sides); }
    Vec2 AnyPixel();
    void Note(const std::string& act);

    void Play();
    void TapAButton();
    void TapATile();
    void DragAnywhere();
    void Disturb();
    void Restart();
    void Push(int type, const std::string& content);

    Driver& _game;
    std::mt19937_64 _dice;
    std::map<std::string, int> _tapsByButton;
    std::deque<std::string> _diary;
    int64_t _framesOfEarlierRuns = 0;
    int _pushes = 0;
};

}  // namespace keepsake
