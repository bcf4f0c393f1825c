/*
 * Swipes and taps through three ways of paging: a scroll view that snaps to pages, a ring that
 * shows many pages with three items, and a fan of cards with one on top. Input is sent to the
 * loaded layout, time passes so that the glide can finish, and then the resting place and the page
 * or card there are checked. The fixtures carry the setup that a view needs before its first
 * input.
 */
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/pages/CorvaneCardView.h"
#include "framework/ui/pages/CorvanePageView.h"
#include "framework/ui/pages/CorvanePageView_Ex.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {

namespace {

using testing::ElementsAre;

struct ScrollPagesTest : WidgetTest {
    CorvanePageView_Ex& Pages(int pageWidth, std::string_view movement = "Elastic") {
        auto& pages = Load(Format(R"(<CorvanePageView_Ex axis="x" movement="{1}" size="400" childCount="4">
            <Row fit="x"><Image repeat="5" size="{0}"/></Row></CorvanePageView_Ex>)",
                                  pageWidth, movement))
                          .Get<CorvanePageView_Ex>();
        // The listener goes in before Init() so that a page reported during it would be recorded
        // as well.
        pages.OnPageChanged = {this, [this](int page) { changes.push_back(page); }};
        pages.Init();
        return pages;
    }
    float RestAfterDrag(CorvanePageView_Ex& pages, float by) {
        Swipe({by / -2, 0}, {by / 2, 0}, 4);
        Wait(1);
        return pages.GetNode().Get<ScrollView>().Offset().x;
    }

    std::vector<int> changes;
};

TEST_F(ScrollPagesTest, RestsOnTheNearestAllowedPage) {
    auto& pages = Pages(400);
    // The count comes from the five images in the row, not from childCount="4".
    EXPECT_EQ(pages.GetPageCount(), 5);
    // Pages are 400 wide, so a drag of 150 falls short of half and returns, while 250 goes on to
    // page 1. With sensitivity at 1 the same 150 is enough to turn.
    EXPECT_NEAR(RestAfterDrag(pages, -150), 0, 0.01);
    EXPECT_NEAR(RestAfterDrag(pages, -250), 400, 0.01);
    pages.sensitivity = 1;
    EXPECT_NEAR(RestAfterDrag(pages, -150), 800, 0.01);
    pages.pageTo(3);
    // Page 5 is past the last index, so the view logs it and stays on page 3. The drag after that
    // would lead to page 4 at 1600, yet it rests at 1200: childCount limits the pages to 0 to 3.
    pages.pageTo(5);
    EXPECT_EQ(log.Lines().back().text, "Page does not exist");
    EXPECT_NEAR(RestAfterDrag(pages, -300), 1200, 0.01);
    // Drags that end on the page they started from add no second report.
    EXPECT_THAT(changes, ElementsAre(0, 1, 2, 3));
}

TEST_F(ScrollPagesTest, CopesWithContentThatCannotScroll) {
    for (const char* movement : {"Elastic", "Free"}) {
        // Five pages of 80 fill the 400 exactly, so there is no distance to scroll or to divide
        // by. Jumps and drags must still end at 0, with elastic as well as free movement.
        auto& pages = Pages(80, movement);
        pages.pageTo(2);
        Step();
        EXPECT_EQ(pages.GetNode().Get<ScrollView>().Offset().x, 0) << movement;
        EXPECT_NEAR(RestAfterDrag(pages, -300), 0, 0.01) << movement;
        // The old view has to be gone before the next one is loaded, or it could still take the
        // swipes.
        pages.GetNode().Destroy();
        Step();
    }
}

struct RingPagesTest : WidgetTest {
    RingPagesTest() {
        // The items got their first pages while loading, before the listener was set, so the map
        // is seeded by hand.
        for (int id = 0; id < 3; ++id) pageOf[view.Items()[id].Get()] = id;
        view.onItemRender = {this, [this](int page, Node& item) { pageOf[&item] = page; }};
    }
    /// The page that the player sees there; -1 for a gap.
    int PageAt(float x) const {
        // Asks where the items really stand instead of trusting PageIndex(), so a gap or a wrongly
        // filled item shows up.
        for (const auto& [item, page] : pageOf)
            if (item->WorldRect().Contains({x, 0})) return page;
        return -1;
    }
    float CenterX() const { return view.Items()[view.CenterPageId]->WorldPosition().x; }
    void Turn(float by) {
        Swipe({by / -2, 0}, {by / 2, 0}, 6);
        Wait(0.4);
    }

    CorvanePageView& view = Load(R"(<CorvanePageView size="720 400" totalPageNum="10000">
        <Image repeat="3" bind="_items" size="720 400"/></CorvanePageView>)")
                                .Get<CorvanePageView>();
    std::map<const Node*, int> pageOf;
};

TEST_F(RingPagesTest, ShowsTenThousandPagesWithThreeItemsAndStopsAtBothEnds) {
    // Dragging back from page 0 must not go round to the last page.
    Turn(500);
    EXPECT_EQ(view.PageIndex(), 0);
    for (int page = 1; page < 10'000; ++page) {
        Touch(Kind::PointerDown, {350, 0});
        Touch(Kind::PointerMove, {335, 0});
        // The first move gets the drag going. No time passes between turns, so the ring may still
        // be off centre; subtracting CenterX() cancels that and brings the old page to 350 - 350 -
        // 335 - 350 = -685. The new page is then at 35 and covers 0, and the old one reaches to
        // -325 and still covers -355.
        Touch(Kind::PointerMove, {-350 - CenterX(), 0});
        Touch(Kind::PointerUp, Input::PointerWorld());
        ASSERT_EQ(PageAt(0), page);
        ASSERT_EQ(PageAt(-355), page - 1);
    }
    // The far end stops a drag just as the near end does, and one page back from there is 9998.
    Turn(-500);
    EXPECT_EQ(PageAt(0), 9999);
    Turn(500);
    EXPECT_EQ(view.PageIndex(), 9998);
    EXPECT_NEAR(CenterX(), 0, 0.01);
    EXPECT_EQ(view.GetNode().ChildCount(), 3);
}

TEST_F(RingPagesTest, ScriptedSwipesGoRound) {
    // Unlike drags, these calls go round at the ends: back from 0 to 9999, then forward twice to
    // 1. The two forward calls come without a pause, and both must count.
    view.OnDownPage();
    Wait(0.1);
    EXPECT_EQ(PageAt(0), 9999);
    view.OnUpPage();
    view.OnUpPage();
    Wait(0.1);
    EXPECT_EQ(PageAt(0), 1);
    EXPECT_NEAR(CenterX(), 0, 0.01);
}

TEST_F(RingPagesTest, APressHoldsTheGlideAndTheReleaseResumesIt) {
    // 300 is less than half of the 720 page, so the glide leads back to page 0. The press catches
    // it on the way, still more than 50 off centre. Releasing without a drag must finish that
    // glide instead of leaving the ring between pages.
    Swipe({150, 0}, {-150, 0}, 3);
    Step(2);
    Touch(Kind::PointerDown, {0, 0});
    const float held = CenterX();
    EXPECT_LT(held, -50);
    Wait(0.5);
    EXPECT_EQ(CenterX(), held);
    Touch(Kind::PointerUp, {0, 0});
    Wait(0.15);
    EXPECT_NEAR(CenterX(), 0, 0.01);
    EXPECT_EQ(view.PageIndex(), 0);
    EXPECT_FALSE(view.AutoMoving());
}

struct CardViewTest : WidgetTest {
    CorvaneCardView& Cards(std::string_view attributes, int count = 5) {
        auto& view = Load(Format(R"(<Node><CorvaneCardView isScale="true" {0}>
            <Image bind="_template" size="200 300"><Button name="Go" size="200 60" pos="0 -100"/></Image>
            </CorvaneCardView></Node>)",
                                 attributes))
                         .Child(0)
                         .Get<CorvaneCardView>();
        // Clears out what the view holds after loading, so that the cards are exactly those named
        // from 1 to count. Refresh() comes last, once all of them exist.
        view.ClearToCache();
        for (int number = 1; number <= count; ++number) view.Spawn(ToString(number));
        view.Refresh();
        return view;
    }
};

TEST_F(CardViewTest, FollowsADragAndSettlesOnTheNearestCard) {
    auto& view = Cards("");
    // The drag covers 230 and cards are 100 apart, so the nearest card is two further on, number
    // 3.
    Swipe({50, 0}, {-180, 0}, 5);
    Wait(0.3);
    EXPECT_EQ(view.GetTop()->Name(), "3");
    const float scales[] = {0.6f, 0.8f, 1, 0.8f, 0.6f}, alphas[] = {0.5f, 0.7f, 1, 0.7f, 0.5f};
    for (int i = 0; i < 5; ++i) {
        const Node& card = *view.Cards()[i].root;
        EXPECT_FLOAT_EQ(card.Position().x, (i - 2) * 100);
        EXPECT_FLOAT_EQ(card.Scale().x, scales[i]);
        EXPECT_EQ(card.Alpha(), alphas[i]);
        // Gives the neighbour nearer the top card, which must be drawn at or above this one. For
        // the top card, index 2, it is the card itself, hence LE rather than LT.
        const int towardsTop = i < 2 ? i + 1 : std::max(i - 1, 2);
        EXPECT_LE(card.SiblingIndex(), view.Cards()[towardsTop].root->SiblingIndex());
    }
}

TEST_F(CardViewTest, ATapBringsUpACardBehindWithoutPressingItsButton) {
    auto& view = Cards("");
    int presses = 0;
    view.GetCardByName("2")->FindInChildren<Button>()->Clicked.Add(this, [&] { ++presses; });
    // Card 2 is at 100 with scale 0.8, so its button lies at -80 and this tap is right on it. The
    // tap may only bring the card up; the button answers once the card is on top, at full size
    // with the button at -100.
    Tap({150, -80});
    Wait(0.3);
    EXPECT_EQ(view.GetTop()->Name(), "2");
    EXPECT_EQ(presses, 0);
    Tap({0, -100});
    EXPECT_EQ(presses, 1);
}

TEST_F(CardViewTest, LoopsUnevenlyAndFollowsCurves) {
    auto& loop = Cards(R"(loop="true")");
    // With card 1 on top of five, card 5 comes round to the left at -100 and 4 and 3 follow, so
    // the left side has three cards and the right side one.
    EXPECT_EQ(loop.GetCardByName("5")->Position().x, -100);
    EXPECT_EQ(loop.GetCardByName("3")->Position().x, -300);
    auto& curved = Cards(R"(useCurve="true" scaleCurve="0 1, 2 0.5" posCurve="0 0, 1 1.5, 2 2")");
    curved.BringUp("4");
    // Card 1 is three places from card 4, past the last key of the curve, so it stays at that
    // key's 2, or -200. Card 5 is one place away, halfway between scales 1 and 0.5.
    EXPECT_EQ(curved.GetCardByName("1")->Position().x, -200);
    EXPECT_EQ(curved.GetCardByName("5")->Scale().x, 0.75f);
}

TEST_F(CardViewTest, TurnsBackAndForthByItself) {
    auto& view = Cards(R"(autoChangeTop="true")", 3);
    // This head start keeps the readings clear of the moment of turning.
    Wait(0.5);
    std::string tops;
    for (int turn = 0; turn < 5; ++turn) {
        Wait(5.02);
        tops += view.GetTop()->Name();
    }
    // Starting at 1, the top goes 2, 3 and then back 2, 1, 2: it reverses at the ends instead of
    // wrapping.
    EXPECT_EQ(tops, "23212");
}

TEST_F(CardViewTest, IgnoresDragsWhileTheTopCardIsAwayAndReusesRemovedCards) {
    auto& view = Cards("");
    Node* const first = view.GetTop();
    view.Move({0, 200}, 2, 0.1f);
    Wait(0.2);
    // The swipe crosses the card at its new place. It must neither move that card nor bring back
    // the hidden ones.
    Swipe({100, 200}, {-100, 200}, 4);
    EXPECT_EQ(first->WorldPosition(), Vec2(0, 200));
    EXPECT_FALSE(view.GetCardByName("2")->ActiveSelf());
    view.MoveBack(0.1f);
    Wait(0.2);
    EXPECT_EQ(view.GetTop(), first);
    // After the return the same card is on top and all five are active again.
    EXPECT_EQ(std::ranges::count_if(view.GetNode().Children(), &Node::ActiveSelf), 5);

    view.Remove("1");
    EXPECT_EQ(view.GetTop()->Name(), "2");
    // A removed card is kept and handed out again, so a pointer to it may later refer to a card
    // with another name.
    EXPECT_EQ(&view.Spawn("6"), first);
}

}  // namespace

}  // namespace keepsake
