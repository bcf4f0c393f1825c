#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Ease.h"

namespace keepsake {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class OnDisable { Kill, Pause };

/// A handle to one animation, made by `Tweens`. It starts by itself at the next turn of the tweens, runs on scaled time
/// and eases out-quad, unless told otherwise. Dropping the handle stops nothing, and every call on the handle of an
/// ended tween does nothing.
///
///     _slide = Tweens::Move(*_panel, {0, 0}, 0.7f).SetEase(Ease::OutCubic).OnComplete({this, &Menu::OnArrived});
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `Forever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, so also at speed 0.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetId(std::string id) const;
    /// Without a link, a tween goes on while its target is hidden.
    Tween SetLink(Node& node, OnDisable action) const;

    /// Once, after the delay.
    Tween OnStart(Callback<> call) const;
    Tween OnUpdate(Callback<> call) const;
    /// At the end of each loop.
    Tween OnLoop(Callback<> call) const;
    /// Not for a killed tween.
    Tween OnComplete(Callback<> call) const;
    /// However it ends; after the completion, if there is one.
    Tween OnKill(Callback<> call) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all its loops, without the delay.
    float Duration() const;

    void Kill() const;
    /// Jumps to the end now, with the callbacks on the way. An endless tween is left alone.
    void Complete() const;
    void Pause() const;
    void Play() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens one after another and side by side. It takes over those it is given: they follow its time and end with it,
/// and each reads its start value when its turn comes. Fill it before chaining the setters of `Tween`.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> call) const;
    Sequence InsertCallback(float atSeconds, Callback<> call) const;
};

}  // namespace keepsake
