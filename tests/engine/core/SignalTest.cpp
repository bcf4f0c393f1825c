/*
 * Tests how callbacks, signals and the log listener behave when objects vanish or handlers change
 * things in mid-call. Listeners write down what they hear, so one string shows both which handlers
 * ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

struct Listener : Object {
    std::string heard;
    void OnLetter(char letter) { heard += letter; }
    // Takes no argument, yet is added to a `Signal<char>` below: a handler may ignore what is
    // emitted.
    void OnAnything() { heard += '*'; }
};

// With inlining, g++ sees the calls below reach a deleted listener, not that the callback and the reference refuse it
// first.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
TEST(Callback, DoesNothingOnceItsOwnerIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Callback<char> callback(listener.get(), &Listener::OnLetter);
    // From here on both `callback` and `ref` outlive their object: the one does nothing and turns
    // false, the other throws.
    listener.reset();
    callback('a');
    EXPECT_FALSE(callback);
    EXPECT_THROW(ref->OnAnything(), std::logic_error);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(Signal, KnowsAHandlerByObjectAndMethod) {
    Listener one, other;
    Signal<char> signal;
    EXPECT_TRUE(signal.Add(&one, &Listener::OnLetter));
    EXPECT_FALSE(signal.Add(&one, &Listener::OnLetter));
    signal.Add(&one, &Listener::OnAnything);
    signal.Add(&other, &Listener::OnLetter);
    signal.Emit('a');
    signal.Remove(&one, &Listener::OnLetter);
    // `other` never added this method, so the removal changes nothing and it still hears 'b'.
    signal.Remove(&other, &Listener::OnAnything);
    signal.Emit('b');
    // 'a' and '*' come from the first emission; after the removal the second adds only '*'.
    EXPECT_EQ(one.heard, "a**");
    EXPECT_EQ(other.heard, "ab");
}

TEST(Signal, SurvivesChangesAndItsOwnDestructionDuringAnEmission) {
    Listener meddler, removed, added, last;
    auto signal = std::make_unique<Signal<char>>();
    // Runs first and destroys the signal that is calling it. The emission must still reach `last`,
    // but neither `removed`, whose turn had not come, nor `added`, which joined too late.
    signal->Add(&meddler, [&] {
        signal->RemoveAll(&meddler);
        signal->Remove(&removed, &Listener::OnLetter);
        signal->Add(&added, &Listener::OnLetter);
        signal.reset();
    });
    signal->Add(&removed, &Listener::OnLetter);
    signal->Add(&last, &Listener::OnLetter);
    signal->Emit('a');
    EXPECT_EQ(removed.heard + "|" + added.heard + "|" + last.heard, "||a");
}

TEST(Log, TheListenerDoesNotHearItself) {
    LogCapture log;
    Listener listener;
    Log::SetListener({&listener, [&] {
                          listener.OnAnything();
                          // Logged from inside the listener: it is recorded as a problem but does
                          // not call the listener again, which would never end.
                          Log::Error("echo");
                      }});
    Log::Error("first");
    EXPECT_EQ(listener.heard, "*");
    EXPECT_EQ(log.TakeProblems(), (std::vector<std::string>{"first", "echo"}));
}

}  // namespace
}  // namespace keepsake
