/*
 * Packs id, key and value into one event and fires it, queued or at once, with the id repeated as
 * the channel.
 */
#include "framework/ui/CorvaneNotification.h"

namespace keepsake {

void CorvaneNotification::Push(int eventId, std::string key, std::any value) {
    CorvaneGameEntryBase::Event->Fire(CorvaneEventArgs{eventId, std::move(key), std::move(value)}, eventId);
}

void CorvaneNotification::PushNow(int eventId, std::string key, std::any value) {
    CorvaneGameEntryBase::Event->FireNow(CorvaneEventArgs{eventId, std::move(key), std::move(value)}, eventId);
}

}  // namespace keepsake
