/*
 * Passes calls on a handle to the state behind it, and does nothing once that state is gone. The
 * setters write its fields and return a copy of the handle for chaining. The sequence calls place
 * other tweens on a time line made of `parts`, `length` and `lastAppendedAt`, and the sequence
 * then shares ownership of them.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenState.h"
#include "engine/scene/Node.h"

namespace keepsake {
namespace {

template <class Field, class Value>
void Set(const std::weak_ptr<TweenState>& handle, Field TweenState::*field, Value value) {
    if (const auto state = handle.lock()) (*state).*field = std::move(value);
}

// Refuses a tween that has ended, is in a sequence already or is the sequence itself. An endless
// part is cut to one loop, as the sequence needs a finite length. That length is measured here, so
// a delay or loops set on the part later do not extend it: a start of 0.5, a delay of 0.25 and a
// duration of 1 need 1.75.
void InsertPart(TweenState& sequence, double start, std::shared_ptr<TweenState> part) {
    if (!part || part->dead || part->inSequence || part.get() == &sequence) return;
    part->inSequence = true;
    part->loops = std::max(part->loops, 1);
    sequence.length = std::max(sequence.length, start + part->delay + part->Duration());
    // Parts with the same start stay in the order they were added.
    const auto place = std::ranges::upper_bound(sequence.parts, start, {}, &TweenState::Part::start);
    sequence.parts.insert(place, {start, std::move(part)});
}

// A part without length, which completes as soon as its time comes. The caller must hold the
// result until the sequence has it, since a handle alone does not keep it alive.
std::shared_ptr<TweenState> InstantCall(Callback<> call) {
    auto part = std::make_shared<TweenState>();
    part->onComplete = std::move(call);
    return part;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    Set(_state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(_state, &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means endless, and 0 plays once.
    Set(_state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
    Set(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    Set(_state, &TweenState::unscaled, unscaled);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    Set(_state, &TweenState::id, std::move(id));
    return *this;
}

Tween Tween::SetLink(Node& node, OnDisable action) const {
    Set(_state, &TweenState::link, &node);
    Set(_state, &TweenState::onLinkDisabled, action);
    return *this;
}

Tween Tween::OnStart(Callback<> call) const {
    Set(_state, &TweenState::onStart, std::move(call));
    return *this;
}

Tween Tween::OnUpdate(Callback<> call) const {
    Set(_state, &TweenState::onUpdate, std::move(call));
    return *this;
}

Tween Tween::OnLoop(Callback<> call) const {
    Set(_state, &TweenState::onLoop, std::move(call));
    return *this;
}

Tween Tween::OnComplete(Callback<> call) const {
    Set(_state, &TweenState::onComplete, std::move(call));
    return *this;
}

Tween Tween::OnKill(Callback<> call) const {
    Set(_state, &TweenState::onKill, std::move(call));
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state.lock()->paused;
}

float Tween::Duration() const {
    const auto state = _state.lock();
    return state ? static_cast<float>(state->Duration()) : 0;
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->Kill();
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) state->Complete();
}

void Tween::Pause() const {
    Set(_state, &TweenState::paused, true);
}

void Tween::Play() const {
    Set(_state, &TweenState::paused, false);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Join reads this start. After a part of 1 second and a joined one of 2, the next Append
    // starts at 2, not at 1.
    if (const auto state = _state.lock()) state->lastAppendedAt = state->length;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto state = _state.lock()) InsertPart(*state, state->lastAppendedAt, tween._state.lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    // Leaves `lastAppendedAt` alone, so a later Join still goes with what was appended last.
    if (const auto state = _state.lock()) InsertPart(*state, atSeconds, tween._state.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = _state.lock()) {
        // A Join after the interval starts with the gap, not after it.
        state->lastAppendedAt = state->length;
        state->length += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> call) const {
    const auto part = InstantCall(std::move(call));
    return Append(Tween(part));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback<> call) const {
    const auto part = InstantCall(std::move(call));
    return Insert(atSeconds, Tween(part));
}

}  // namespace keepsake
