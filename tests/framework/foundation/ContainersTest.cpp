#include <gmock/gmock.h>

#include "framework/foundation/CorvaneInstance.h"
#include "framework/foundation/CorvaneSerializableDictionary.h"
#include "framework/foundation/CorvaneSerializableHashSet.h"
#include "framework/foundation/CorvaneValue.h"
#include "framework/platform/CorvaneModelBase.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

class Service : public CorvaneInstance<Service> {
public:
    int setUps = 0;

private:
    friend CorvaneInstance;
    Service() = default;
    void InitData() override { ++Instance().setUps; }
};

TEST(CorvaneInstance, IsSetUpOnceARunAndMayAskForItselfMeanwhile) {
    for (int i = 0; i < 2; ++i) {
        TestStage run;
        EXPECT_EQ(Service::Instance().setUps++, 1);
        EXPECT_EQ(Service::Instance().setUps, 2);
    }
}

TEST(SerializableCollections, LoadFromParallelArrays) {
    using Scores = CorvaneSerializableDictionary<int, std::string>;
    Scores scores = FromJson<Scores>(R"({"m_keys":[1,2,1],"m_values":["a","b","c"]})").value();
    scores.OnAfterDeserialize({std::vector{7, 8}, std::vector<std::string>{"too few"}});
    EXPECT_EQ(ToJson(scores), R"({"m_keys":[1,2],"m_values":["c","b"]})");

    auto set = FromJson<CorvaneSerializableHashSet<int>>(R"({"m_keys":[1,1,2]})").value();
    set.SymmetricExceptWith({2, 3});
    EXPECT_EQ(ToJson(set), R"({"m_keys":[1,3]})");
}

struct Reply : CorvaneModelBase {
    CorvaneArray<int> items;

    void Fields(JsonFields& json) { json("items", items); }
};

TEST(CorvaneModelBase, TheErrorCodeIsReadButNotSentWithTheFields) {
    const Reply reply = CorvaneModelBase::Create<Reply>(R"({"ErrorCode":4,"Id":9,"items":{"mValue":[5]}})").value();
    EXPECT_EQ(reply.ErrorCode, 4);
    EXPECT_EQ(reply.Id, 0);
    EXPECT_EQ(CorvaneModelBase::Serialization(reply), R"({"items":{"mError":0,"mType":0,"mValue":[5]}})");
    EXPECT_THAT(CorvaneModelBase::Serialization2(reply), testing::EndsWith(R"("Id":0,"ErrorCode":4})"));
}

}  // namespace

}  // namespace keepsake
