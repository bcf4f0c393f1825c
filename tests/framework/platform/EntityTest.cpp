/*
 * Checks how entities are shown, named, parented and hidden, and how their data is recycled. The
 * fixture defines a bare layout once per test, and its helper shows an entity and steps the stage
 * so that it can be fetched by id. The tests then change its data or its place in the tree, hide
 * it, and look at what is left.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "framework/platform/entities/Entity.h"
#include "framework/platform/entities/EntityExtensionBase.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

struct GameEntities : testing::Test, TestRuntime {
    GameEntities() { Layouts::Define("Spark", "<Entity/>"); }

    Entity& Show(int id, std::any data) {
        entities.ShowEntity(id, "Spark.xml", "Effects", std::move(data));
        Step();
        // The result is dereferenced unchecked, so a request that shows no entity must not go
        // through this helper.
        return *EntityExtensionBase::GetGameEntity(entities, id);
    }
};

TEST_F(GameEntities, TakeTheirNameAndPlaceFromTheirData) {
    // Serial ids count downwards. The data made next takes -2, which is where the node's name
    // comes from; the 7 is not its id.
    EXPECT_EQ(EntityExtensionBase::GenerateSerialId(), -1);
    const auto data = std::make_shared<EntityData>(7);
    data->Position = {30, 40};
    const Node& node = Show(data->Id(), data).GetNode();
    EXPECT_EQ(node.Name(), "[Entity -2]");
    EXPECT_EQ(node.LocalPosition(), data->Position);

    // Text in place of entity data logs a problem, but the entity is shown all the same and can be
    // hidden.
    EntityExtensionBase::HideEntity(entities, Show(5, "no data"));
    EXPECT_FALSE(entities.HasEntity(5));
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("Entity data is invalid."));
}

TEST_F(GameEntities, GoBackToTheirGroupWhenHidden) {
    Show(1, std::make_shared<EntityData>());
    Entity& attached = Show(2, std::make_shared<EntityData>());
    // The two entities leave their group in different ways: this one is attached to another
    // entity, and the next is moved straight under a node.
    attached.Data()->ParentEntityId = 1;
    EntityExtensionBase::AttachEntity(entities, attached, 1);
    Entity& moved = Show(3, std::make_shared<EntityData>());
    moved.Data()->ParentTransform = Root();
    moved.GetNode().SetParent(Root());

    for (Entity* entity : {&attached, &moved}) {
        EXPECT_NE(entity->GetNode().Parent(), &entity->GroupRoot());
        EntityExtensionBase::HideEntity(entities, *entity);
        // The entity is still read after it was hidden, so hiding must not destroy it.
        EXPECT_EQ(entity->GetNode().Parent(), &entity->GroupRoot());
        EXPECT_FALSE(entities.HasEntity(entity->Id()));
    }
}

TEST_F(GameEntities, RecycledDataKeepsOnlyWhatTheGameSetForItself) {
    EntityData data(4, 9);
    data.InfoId = 12;
    data.Order = 3;
    data.Position = {1, 2};
    data.ParentTransform = Root();
    data.ParentEntityId = 5;
    data.Recycle();
    EXPECT_EQ(std::tuple(data.Id(), data.TypeId(), data.Position, data.ParentTransform, data.ParentEntityId),
              std::tuple(0, 0, Vec2(0), Ref<Node>(), 0));
    // InfoId and Order are left as they were, while the fields above return to their defaults.
    EXPECT_EQ(std::pair(data.InfoId, data.Order), std::pair(12, 3));
}

}  // namespace
}  // namespace keepsake
