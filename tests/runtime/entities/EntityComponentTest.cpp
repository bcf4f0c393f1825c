/*
 * Follows entities through showing, reuse, attachment and hiding. TracedEntity writes down each
 * callback it gets, so one string shows both which callbacks came and in what order. The fixture
 * defines the layout that Show loads, with a node named Tip to attach to.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

struct TracedEntity : EntityLogic {
    void OnInit(const std::any&) override { trace += "init "; }
    void OnShow(const std::any&) override { trace += "show "; }
    void OnHide(bool, const std::any&) override { trace += "hide "; }
    void OnAttachTo(EntityLogic&, Node&, const std::any&) override { trace += "attach "; }
    void OnDetachFrom(EntityLogic&, const std::any&) override { trace += "detach "; }

    std::string trace;
};
// Registers the type under its name, so that the layout below can use it as a tag.
KEEPSAKE_SCRIPT(TracedEntity);

struct Entities : testing::Test, TestRuntime {
    Entities() { Layouts::Define("Spark", R"(<TracedEntity><Node name="Tip"/></TracedEntity>)"); }

    TracedEntity* Show(int id, const std::string& assetName = "Spark.xml") {
        entities.ShowEntity(id, assetName, "Effects");
        // A load needs a frame to finish. If it fails and the id is unused, the result is null.
        Step();
        return static_cast<TracedEntity*>(entities.GetEntity(id));
    }
};

TEST_F(Entities, AreReusedAndTheirIdsAreUnique) {
    EventRecorder<ShowEntityFailureEventArgs> failed;
    TracedEntity* spark = Show(-1);
    // The id is taken, so this counts as a failure and the entity already shown is returned.
    EXPECT_EQ(Show(-1), spark);
    EXPECT_EQ(Show(-2, "Missing.xml"), nullptr);
    EXPECT_EQ(failed.heard.size(), 2u);

    entities.HideEntity(-1);
    entities.ShowEntity(-3, "Spark.xml", "Effects");
    // Hidden before its load could finish, so -3 never reaches OnShow and leaves nothing in the
    // trace.
    entities.HideEntity(-3);
    EXPECT_EQ(Show(-4), spark);
    EXPECT_FALSE(entities.HasEntity(-1) || entities.HasEntity(-3));
    // A single init for two shows: -4 got the instance that -1 gave back.
    EXPECT_EQ(spark->trace, "init show hide show ");
}

TEST_F(Entities, AnAttachedOneGoesWithItsParentAndBackToItsGroup) {
    Show(1);
    TracedEntity* child = Show(2);
    entities.AttachEntity(2, 1, "Tip");
    EXPECT_EQ(child->GetNode().Parent()->Name(), "Tip");

    // Entity 2 already hangs on 1, so this would close a loop. It is refused, as is the unknown
    // node below, and the first attachment stands.
    entities.AttachEntity(1, 2);
    entities.AttachEntity(2, 1, "Nowhere");
    EXPECT_EQ(log.TakeProblems().size(), 2u);

    entities.HideEntity(1);
    EXPECT_FALSE(entities.HasEntity(2));
    EXPECT_EQ(child->GetNode().Parent()->Name(), "Effects");
    // The child is detached before it is hidden, and the refused attempts left no trace.
    EXPECT_EQ(child->trace, "init show attach detach hide ");
}

}  // namespace
}  // namespace keepsake
