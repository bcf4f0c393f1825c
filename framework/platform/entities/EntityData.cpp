/*
 * Fills and resets show data; a type id alone draws the next serial id.
 */
#include "framework/platform/entities/EntityData.h"

#include "framework/platform/entities/EntityExtensionBase.h"

namespace keepsake {

EntityData::EntityData(int typeId) : EntityData(EntityExtensionBase::GenerateSerialId(), typeId) {}

void EntityData::Fill(int id, int typeId) {
    _id = id;
    _typeId = typeId;
}

void EntityData::Clear() {
    Fill(0, 0);
    Position = Vec2(0);
    Rotation = 0;
    // HideEntity chooses its way by these two, so neither may linger.
    ParentTransform = nullptr;
    ParentEntityId = 0;
}

}  // namespace keepsake
