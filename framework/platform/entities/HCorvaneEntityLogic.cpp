/*
 * Extends the show data with a logic name and user data, and copies the name to the entity when it
 * is initialised; a later showing does not change it.
 */
#include "framework/platform/entities/HCorvaneEntityLogic.h"

#include "engine/scene/Scripts.h"
#include "runtime/core/UserData.h"

namespace keepsake {

HCorvaneEntityData& HCorvaneEntityData::Fill(int id, int typeId, std::string hotfixEntityName, std::any userData) {
    EntityData::Fill(id, typeId);
    HotfixEntityName = std::move(hotfixEntityName);
    UserData = std::move(userData);
    return *this;
}

void HCorvaneEntityData::Clear() {
    EntityData::Clear();
    HotfixEntityName.clear();
    UserData.reset();
}

KEEPSAKE_SCRIPT(HCorvaneEntityLogic);

void HCorvaneEntityLogic::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // Fetched as the base pointer it travels under, then cast down; other data leaves the name
    // empty.
    if (const auto data = std::dynamic_pointer_cast<HCorvaneEntityData>(UserDataOr<EntityDataPtr>(userData)))
        _hotfixEntityLogicName = data->HotfixEntityName;
}

}  // namespace keepsake
