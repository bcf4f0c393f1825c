#include <gtest/gtest.h>

#include "engine/scene/BehaviourCast.h"
#include "engine/scene/Node.h"

namespace keepsake {
namespace {

struct Shining {
    virtual ~Shining() = default;
    virtual int Glow() const = 0;
};
struct Weighing {
    virtual ~Weighing() = default;
    int weight = 0;
};

class Plain : public Behaviour {};
class Lamp : public Behaviour, public Shining {
public:
    int Glow() const override { return 1; }
};
/// Its interfaces lie away from the start of the object, and one of them only in the type that derives from it.
class HeavyLamp final : public Weighing, public Lamp {};

// A cast that was answered once from the cache must still tell each object apart, whatever it was asked before.
TEST(BehaviourCast, AnswersAsDynamicCastForEveryObjectOfEveryType) {
    Node node;
    std::vector<Behaviour*> all{&node.Add<Plain>(), &node.Add<Lamp>(),      &node.Add<HeavyLamp>(),
                                &node.Add<Plain>(), &node.Add<HeavyLamp>(), &node.Add<Lamp>()};
    for (int round = 0; round < 2; ++round) {
        for (Behaviour* behaviour : all) {
            EXPECT_EQ(BehaviourCast<Shining>(behaviour), dynamic_cast<Shining*>(behaviour));
            EXPECT_EQ(BehaviourCast<Weighing>(behaviour), dynamic_cast<Weighing*>(behaviour));
            EXPECT_EQ(BehaviourCast<Lamp>(behaviour), dynamic_cast<Lamp*>(behaviour));
            EXPECT_EQ(BehaviourCast<HeavyLamp>(behaviour), dynamic_cast<HeavyLamp*>(behaviour));
        }
    }
    EXPECT_NE(static_cast<void*>(BehaviourCast<Weighing>(all[2])), static_cast<void*>(all[2]));
    EXPECT_EQ(BehaviourCast<Shining>(all[4])->Glow(), 1);
    EXPECT_EQ(BehaviourCast<Shining>(nullptr), nullptr);
}

}  // namespace
}  // namespace keepsake
