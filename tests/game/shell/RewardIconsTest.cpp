/*
 * Opens the shop, the sign-in calendar and the card rules and measures the reward icons as they
 * appear on screen. Each expected width is a product: the icon's native size or its box, times the
 * share for that type of reward, times the scale of what surrounds it. ExpectSizes() finds each
 * icon by a path from the form's root, so renaming a node in a layout breaks these tests.
 */
#include <ranges>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/ui/Toggle.h"
#include "game/data/Constant.h"
#include "game/data/enums/UIFormId.h"
#include "game/offers/cards/MonthlyCardData.h"
#include "game/shell/forms/UIExtension.h"
#include "game/store/DayValue.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/ui/UIForm.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

// The native sizes that the sheet gives reward icons, and its icon of all boosters at once.
constexpr float Reward = 192, AllBoosters = 128;

struct Icon {
    std::string where;
    /// From the form's root; "Reward#2" is the third child of that name.
    std::string path;
    /// As the player sees it.
    float width = 0;
    // Whether the node has its sprite's native size before any scaling. False for icons fitted
    // into a box, whose expected width starts from the box instead.
    bool isNative = true;
};

Node& Resolve(Node& root, std::string_view path) {
    Node* at = &root;
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view step(part.begin(), part.end());
        const size_t hash = step.find('#');
        const std::string_view name = step.substr(0, hash);
        // Counts down on children of the right name alone, as the name is compared first. For
        // "Reward#2" it is 2, 1 and 0 at the first three matches, so the third is taken; after
        // that it is negative and no later child can replace the choice. A step without '#' starts
        // at 0 and takes the first match.
        int skip = hash == std::string_view::npos ? 0 : std::stoi(std::string(step.substr(hash + 1)));
        Node* next = nullptr;
        for (Node& child : at->Children())
            if (child.Name() == name && skip-- == 0) next = &child;
        if (!next) throw std::runtime_error("nothing at " + std::string(path));
        at = next;
    }
    return *at;
}

void ExpectSizes(TestGame& game, UIFormId form, const std::vector<Icon>& icons) {
    for (const Icon& expected : icons) {
        const Node& node = Resolve(game.Form(form).GetNode(), expected.path);
        // Width and native size are checked apart. The world width includes the scale of every
        // parent, whereas Size() does not, so an icon can have its native size and still appear at
        // a quarter of it.
        EXPECT_NEAR(node.WorldRect().width, expected.width, 0.1f) << expected.where;
        EXPECT_EQ(node.Size() == node.Get<Image>().GetSprite()->NativeSize(), expected.isNative) << expected.where;
    }
}

TEST(RewardIcons, TakeTheShareOfTheirNativeSizeOrOfTheirBoxThatTheScreenGivesTheirType) {
    TestGame game;
    // Today's third discount is the one of all boosters.
    GameEntry::Setting->SetString(Constant::Shop::ShopDailySlotRefreshDayKey, DayValue::Today());
    // Both values have to be stored before the shop opens. With today as the day of the last
    // refresh, the choice written for slot 3 stands.
    DayValue::Write(Format(Constant::Shop::ShopDailySlotSelectedKey, 3), 8);

    game.Open(UIFormId::ShopView);
    game.Wait(0.5);
    const std::string shelves = "Pages/Store/Shelves/", bundle = shelves + "Product5/Well/Row/";
    // In numbers, a bundle's gold is 0.25 * 192 = 48 wide, its boosters 0.5 * 128 = 64, and the
    // discount of all boosters 0.6 * 128 = 76.8.
    ExpectSizes(game, UIFormId::ShopView,
                {
                    {"a bundle's gold", bundle + "Reward1/_icon", 0.25f * Reward},
                    {"a bundle's gems", bundle + "Reward2/_icon", 0.25f * Reward},
                    {"a bundle's boosters", bundle + "Reward3/_icon", 0.5f * AllBoosters},
                    {"a bundle's tickets", bundle + "Reward4/_icon", 0.25f * Reward},
                    {"a booster", shelves + "Boosters/Booster1/_imgPropImg", 0.5f * Reward},
                    {"a discount of all boosters", shelves + "Deals/Deal3/_imgPropImg", 0.6f * AllBoosters},
                    {"the novice pack, in its boxes", shelves + "Product1/Well/Row/Reward2/_icon", 78, false},
                });

    game.Open(UIFormId::SigninView);
    game.Wait(0.5);
    game.Press("OnTotalTabClick");
    // Milestones draw their rewards at three quarters, and give a gift a box of 155.
    const std::string milestones = "Panel/Total/List/Column/Milestone_";
    // The three quarters apply on top of the type's own share: the gift is 0.75 * 0.5 * 155 =
    // 58.125 wide, the key 0.75 * 0.4 * 192 = 57.6.
    ExpectSizes(game, UIFormId::SigninView,
                {
                    {"a milestone's gift", milestones + "1/Rewards/Reward#0/Icon", 0.75f * 0.5f * 155, false},
                    {"a milestone's key", milestones + "3/Rewards/Reward#0/Icon", 0.75f * 0.4f * Reward},
                    {"a milestone's boosters", milestones + "3/Rewards/Reward#2/Icon", 0.75f * 0.55f * AllBoosters},
                });

    // Rule cells have boxes of 150. The first reward of a lifetime card is a gift; that of a month card is gold.
    UIExtension::OpenUIForm(UIFormId::MonthCardRuleView, MonthCardRuleType::Lifetime);
    game.Wait(0.5);
    const std::string instant = "Panel/Groups/Group#0/Rewards/Reward#";
    ExpectSizes(game, UIFormId::MonthCardRuleView, {{"a rule's gift", instant + "0/Icon", 0.6f * 150, false}});
    // Switching the tab fills the place that just held a gift with gold. The icon must go from 0.6
    // * 150 = 90 to 0.4 * 150 = 60, so nothing of the gift's scale may stay behind.
    Resolve(game.Form(UIFormId::MonthCardRuleView).GetNode(), "Panel/Tabs/Silver").Get<Toggle>().SetOn(true);
    game.Step(2);
    ExpectSizes(game, UIFormId::MonthCardRuleView,
                {
                    {"a rule's gold, where a gift was", instant + "0/Icon", 0.4f * 150, false},
                    {"a rule's boosters", instant + "2/Icon", 0.5f * 150, false},
                });
}

}  // namespace
}  // namespace keepsake
