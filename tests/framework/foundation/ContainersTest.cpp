/*
 * Checks the containers that are filled from JSON or from a layout, and the per-run singleton. The
 * JSON tests load text, change the collection and compare the text it writes back, which also
 * fixes the order of keys. The layout test builds a small tree and looks up its bound nodes in
 * three ways.
 */
#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "engine/scene/Layouts.h"
#include "framework/foundation/CorvaneArrayControl.h"
#include "framework/foundation/CorvaneAuthoredDictionary.h"
#include "framework/foundation/CorvaneComponentAutoBindTool.h"
#include "framework/foundation/CorvaneDictionaryControl.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/foundation/CorvaneSerializableDictionary.h"
#include "framework/foundation/CorvaneSerializableHashSet.h"
#include "framework/foundation/CorvaneUIComponent.h"
#include "framework/foundation/CorvaneValue.h"
#include "framework/platform/CorvaneModelBase.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

// The friend declaration lets the base construct this class in spite of the private constructor.
class Service : public CorvaneInstance<Service> {
public:
    int setUps = 0;

private:
    friend CorvaneInstance;
    Service() = default;
    // Asks for the instance while it is still being set up. This must return the same object and
    // not start a second set-up.
    void InitData() override { ++Instance().setUps; }
};

TEST(CorvaneInstance, IsSetUpOnceARunAndMayAskForItselfMeanwhile) {
    for (int i = 0; i < 2; ++i) {
        TestStage run;
        // The count is 1 in the second run too, so a new stage gets a new instance. The increment
        // then shows that the next call returns the same object: a fresh one would give 1 again.
        EXPECT_EQ(Service::Instance().setUps++, 1);
        EXPECT_EQ(Service::Instance().setUps, 2);
    }
}

TEST(SerializableCollections, LoadFromParallelArrays) {
    using Scores = CorvaneSerializableDictionary<int, std::string>;
    // Key 1 occurs twice: the later value "c" wins, but the key keeps its first place.
    Scores scores = FromJson<Scores>(R"({"m_keys":[1,2,1],"m_values":["a","b","c"]})").value();
    // Two keys with one value do not match, so this call leaves the contents as they were.
    scores.OnAfterDeserialize({std::vector{7, 8}, std::vector<std::string>{"too few"}});
    EXPECT_EQ(ToJson(scores), R"({"m_keys":[1,2],"m_values":["c","b"]})");

    auto set = FromJson<CorvaneSerializableHashSet<int>>(R"({"m_keys":[1,1,2]})").value();
    set.SymmetricExceptWith({2, 3});
    EXPECT_EQ(ToJson(set), R"({"m_keys":[1,3]})");

    // From {1,3} the steps give {1,3,4,5}, then {1,4,5}, then {1,4}.
    set.UnionWith({4, 5});
    set.IntersectWith({1, 4, 5, 6});
    set.ExceptWith({5});
    EXPECT_TRUE(set.SetEquals({1, 4}) && set.IsProperSubsetOf({1, 2, 4}) && set.Overlaps({4, 9}));
    // A set is not a proper superset of an equal one.
    EXPECT_FALSE(set.IsProperSupersetOf({1, 4}));
}

struct Reply : CorvaneModelBase {
    CorvaneArray<int> items;

    void Fields(JsonFields& json) { json("items", items); }
};

TEST(CorvaneModelBase, TheErrorCodeIsReadButNotSentWithTheFields) {
    const Reply reply = CorvaneModelBase::Create<Reply>(R"({"ErrorCode":4,"Id":9,"items":{"mValue":[5]}})").value();
    EXPECT_EQ(reply.ErrorCode, 4);
    // `Id` stays 0 although the text has 9, because unlike `ErrorCode` it is not read.
    EXPECT_EQ(reply.Id, 0);
    EXPECT_EQ(CorvaneModelBase::Serialization(reply), R"({"items":{"mError":0,"mType":0,"mValue":[5]}})");
    // This variant appends the base fields after the derived ones.
    EXPECT_THAT(CorvaneModelBase::Serialization2(reply), testing::EndsWith(R"("Id":0,"ErrorCode":4})"));
}

TEST(SerializableCollections, AnAuthoredDictionarySavesOnlyWhatWasWritten) {
    using Scores = CorvaneAuthoredDictionary<int, int>;
    // The third key has no value. It must still come back in the saved text, while the pair added
    // in code must not.
    const std::string written = R"({"_keys":[1,2,3],"_values":[10,20]})";
    Scores scores = FromJson<Scores>(written).value();
    scores.Add(3, 30);
    EXPECT_EQ(scores.At(2), 20);
    EXPECT_EQ(ToJson(scores), written);
    EXPECT_ANY_THROW(FromJson<Scores>(R"({"_keys":[1,1],"_values":[10,20]})"));
}

TEST(BoundNodes, AreFoundByPositionByNameAndByPath) {
    TestStage run;
    Layouts::Define("Parts", R"(
        <Node>
          <CorvaneArrayControl><Node bind="mValue"/><Node name="Last" bind="mValue"/></CorvaneArrayControl>
          <CorvaneDictionaryControl>
            <Node name="Star" bind="m_Value"/><Node name="Moon" bind="m_Value"/><Node name="Star" bind="m_Value"/>
          </CorvaneDictionaryControl>
          <CorvaneComponentAutoBindTool name="Tool"><Image name="Icon" bind="m_BindComs"/></CorvaneComponentAutoBindTool>
        </Node>)");
    const Node& parts = Layouts::Instantiate("Parts", run.Root());
    EXPECT_EQ(parts.FindInChildren<CorvaneArrayControl>()->Item(1)->Name(), "Last");
    // Nodes of the same name form one list, so "Star" has two entries, and an unknown name counts
    // 0 instead of failing.
    EXPECT_EQ(parts.FindInChildren<CorvaneDictionaryControl>()->ListCount("Star"), 2);
    EXPECT_EQ(parts.FindInChildren<CorvaneDictionaryControl>()->ListCount("Sun"), 0);

    const auto& tool = *parts.FindInChildren<CorvaneComponentAutoBindTool>();
    EXPECT_EQ(tool.GetBindComponent<Image>(0), CorvaneUIComponent::FindComponent<Image>(parts, "Tool/Icon"));
    EXPECT_FALSE(tool.GetBindComponent<Image>(1));
    EXPECT_FALSE(tool.GetBindComponent<CorvaneArrayControl>(0));
    // The two failed lookups return nothing and log one problem each, in the order of the calls.
    EXPECT_THAT(run.log.TakeProblems(), testing::ElementsAre("Invalid index", "Invalid type"));
}

}  // namespace

}  // namespace keepsake
