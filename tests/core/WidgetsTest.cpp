#include "art/Kit.h"
#include "board/level/HelperMethods.h"
#include "core/CoreTest.h"
#include "core/util/GameExtensions.h"
#include "core/widgets/ScrollFocus.h"
#include "core/widgets/ScrollRectSnapHelper.h"
#include "core/widgets/SimpleButtonView.h"
#include "core/widgets/SimplePopupView.h"
#include "core/widgets/UIShineMaskController.h"

namespace game {
namespace {

class WidgetsTest : public CoreTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    static ui::Node NewCanvas() { return kit::Canvas("Canvas", kit::kPopupLayer); }
    void Press(double seconds, Vec2 releaseAt = kMiddle) {
        Input::Press(kMiddle);
        Wait(seconds);
        Input::Move(releaseAt);
        Step();
        Input::Release(releaseAt);
        Wait(0.3);
    }
};

TEST_F(WidgetsTest, AButtonTakesOneTapUntilItIsRenderedAgain) {
    const auto button = SimpleButtonView::On(kit::Button(NewCanvas(), "Go", kit::Green));
    int taps = 0;
    for (int round = 1; round <= 2; ++round) {
        button->Render([&] { ++taps; });
        Press(0.1);
        Press(0.1);
        EXPECT_EQ(taps, round);
    }
}

TEST_F(WidgetsTest, ADetectorTellsTapsFromHoldsAndSlips) {
    for (const bool updateMode : {false, true}) {
        const auto button = SimpleButtonView::On(kit::Button(NewCanvas(), "Go", kit::Green));
        button->AddDetector();
        button->detector->updateMode = updateMode;
        std::string calls;
        button->Render([&] { calls += "tap "; }, [&] { calls += "hold "; });
        Step();

        Press(0.8);
        Press(0.2, {10, 10});
        Press(0.5);
        Press(0.5);
        EXPECT_EQ(calls, "hold tap ") << updateMode;
        EXPECT_EQ(button->SceneObject()->LocalScale(), Vec3(1));
        button->SceneObject()->Destroy();
    }
}

TEST_F(WidgetsTest, OfShowAndHideTheLaterOneHolds) {
    const auto popup = kit::Popup(NewCanvas(), "Popup", "Title");
    const auto view = popup.root.Add<SimplePopupView>();
    view->Show({});
    view->Hide();
    Wait(0.3);
    EXPECT_FALSE(popup.group->interactable);

    view->Show({});
    Wait(1);
    EXPECT_TRUE(CanTap("CloseButton"));
    EXPECT_EQ(popup.group->Alpha(), 1);
    view->Hide();
    Wait(0.5);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(WidgetsTest, PagesTurnOneAtATimeAndOnlyForALongEnoughDrag) {
    const ui::Node frame = NewCanvas().Child("Pages").Size(1000, 600);
    const auto view = frame.Add<ui::ScrollView>();
    view->horizontal = true;
    view->content = frame.Child("Content").Size(3000, 600);
    const auto snap = frame.Add<ScrollRectSnapHelper>();
    snap->Initialize();
    std::vector<int> pages;
    snap->OnPageSnapped.Add(snap, [&](int page) { pages.push_back(page); });

    for (const float pixels : {-40, -200, -200, 100}) {
        Drag(kMiddle, kMiddle + Vec2(pixels, 0));
        Wait(0.6);
    }
    EXPECT_THAT(pages, testing::ElementsAre(1, 2, 1));
    EXPECT_FLOAT_EQ(view->Offset(), 1000);
}

TEST_F(WidgetsTest, FocusingBringsARowToTheMiddleOfItsList) {
    const auto list = kit::ScrollList(NewCanvas(), 0, 0);
    for (int i = 0; i < 30; ++i) ui::Node(list->content).Child("Row").Size(500, 200);
    Step();
    const Ref<Object> row = list->content->Child(20);
    EXPECT_FALSE(IsItemVisible(list, row));

    list->StartRoutine(FocusOnItemRoutine(list, row, 0.3f));
    Wait(0.4);
    EXPECT_TRUE(IsItemVisible(list, row));
    EXPECT_NEAR(ui::Canvas::ScreenRect(row).Center().y, kMiddle.y, 0.5);
}

TEST_F(WidgetsTest, TheShineSweepsAgainAfterBeingHidden) {
    const auto shine = NewCanvas().Child("Shine").Size(300, 400).Add<UIShineMaskController>();
    for (int showing = 0; showing < 2; ++showing) {
        shine->SetActive(true);
        Wait(2);
        EXPECT_NEAR(shine->SceneObject()->Child(0)->LocalPosition().x, 0, 40);
        shine->SetActive(false);
        Wait(0.7);
    }
}

TEST_F(WidgetsTest, MovingOneSideLeavesTheOthers) {
    const ui::Node node = NewCanvas().Child("Node").Stretch().Pivot({0.2f, 0.9f});
    GameExtensions::SetLeft(node, 100);
    GameExtensions::SetRight(node, 80);
    GameExtensions::SetTop(node, 40);
    GameExtensions::SetBottom(node, 20);
    const Rect pixels = ui::Canvas::ScreenRect(node);
    EXPECT_LT(glm::distance(pixels.min, Vec2(50, 20)), 0.01);
    EXPECT_LT(glm::distance(pixels.max, Vec2(500, 950)), 0.01);
}

TEST(Helpers, NumbersAreShortenedToOneDecimal) {
    const std::pair<float, const char*> cases[] = {{999, "999"}, {1500, "1.5K"}, {1250, "1.3K"}, {2e6f, "2M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameExtensions::FormatNumber(number), text);
}

TEST(Helpers, OnlyStraightDirectionsRelateToEachOther) {
    using enum RotationEnum;
    EXPECT_EQ(GameExtensions::GetRelativeRotation(Right, Left), Up);
    EXPECT_EQ(GameExtensions::GetRelativeRotation(Up, Left_Up), Left_Up);
    EXPECT_EQ(GameExtensions::GetRelativeRotation(Down, Left_Up), None);
    EXPECT_EQ(HelperMethods::GetNeighborCellDirection({2, 3}, {2, 2}), Up);
    EXPECT_EQ(HelperMethods::GetNeighborCellDirection({2, 3}, {3, 4}), None);
    EXPECT_TRUE(HelperMethods::IsPerpendicular(Left, Up));
    EXPECT_FALSE(HelperMethods::IsPerpendicular(Up_Right, Left));
    EXPECT_TRUE(HelperMethods::IsReverse(Right, Left));
    EXPECT_FALSE(HelperMethods::IsReverse(Down, Up_Right));
}

}  // namespace
}  // namespace game
