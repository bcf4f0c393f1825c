#pragma once

#include <any>
#include <string>

#include "framework/platform/entities/Entity.h"

namespace keepsake {

/// The show data of an `HCorvaneEntityLogic`.
class HCorvaneEntityData : public EntityData {
public:
    std::string HotfixEntityName;
    std::any UserData;

    HCorvaneEntityData& Fill(int id, int typeId, std::string hotfixEntityName, std::any userData);
    void Clear() override;
};

/// The host of an entity whose logic would live in a script runtime. There is none, so it only carries the name.
class HCorvaneEntityLogic : public Entity {
public:
    const std::string& HotfixEntityLogicName() const { return _hotfixEntityLogicName; }
    Object* GetHotfixInstance() const { return nullptr; }

protected:
    void OnInit(const std::any& userData) override;

private:
    std::string _hotfixEntityLogicName;
};

}  // namespace keepsake
