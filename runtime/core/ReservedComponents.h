#pragma once

#include "runtime/core/Component.h"

// Components that have a slot in the game's entry and a place in the start scene, and that the game asks nothing of.
namespace keepsake {

/// The game's configuration is in the start scene and in its tables.
class ConfigComponent : public Component {};
/// The one state machine is `ProcedureComponent`.
class FsmComponent : public Component {};
/// The game speaks HTTP only, and opens no socket channels.
class NetworkComponent : public Component {};
/// Forms and entities keep their own `InstancePool`.
class ObjectPoolComponent : public Component {};

}  // namespace keepsake
