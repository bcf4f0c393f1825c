/*
 * Carries messages from any thread to the stage: `Post` queues them under the lock, and
 * `DeliverMessages` emits them in order in the Messages phase.
 */
#include "engine/device/JavaBridge.h"

#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

Ref<JavaBridge> current;

}  // namespace

JavaBridge* JavaBridge::Current() {
    return current.Get();
}

JavaBridge::JavaBridge() {
    current = this;
    Stage::Current().On(Phase::Messages).Add(this, &JavaBridge::DeliverMessages);
}

void JavaBridge::Post(std::string entry, std::string text) {
    const std::scoped_lock lock(_mutex);
    _messages.emplace_back(std::move(entry), std::move(text));
}

void JavaBridge::DeliverMessages() {
    std::unique_lock lock(_mutex);
    const auto due = std::exchange(_messages, {});
    // Released before emitting, so that a listener may lead to another `Post` without a deadlock.
    lock.unlock();
    for (const auto& [entry, text] : due) Received.EmitGuarded(entry, text);
}

}  // namespace keepsake
