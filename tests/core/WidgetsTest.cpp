#include "art/Kit.h"
#include "board/level/HelperMethods.h"
#include "core/CoreTest.h"
#include "core/util/GameExtensions.h"
#include "core/util/VectorExtensions.h"
#include "core/widgets/AnimationEventListener.h"
#include "core/widgets/AutoInActiveObject.h"
#include "core/widgets/ButtonBounce.h"
#include "core/widgets/ButtonTapDetector.h"
#include "core/widgets/CompoundText.h"
#include "core/widgets/HoverUI.h"
#include "core/widgets/PointerEventTrigger.h"
#include "core/widgets/ScrollFocus.h"
#include "core/widgets/ScrollRectSnapHelper.h"
#include "core/widgets/SimpleButtonView.h"
#include "core/widgets/SimplePopupView.h"
#include "core/widgets/SimpleProgressBar.h"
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

TEST_F(WidgetsTest, ALayeredTextKeepsItsShadowsColourAndFadesEveryLayer) {
    constexpr Color kShadow{0.1f, 0.1f, 0.3f, 1};
    constexpr Color kGold{1, 0.8f, 0.1f, 1};
    struct Case {
        int layers;
        bool hiddenLayer;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{3, true}}) {
        const ui::Node root = NewCanvas().Child("Amount").Size(300, 100);
        std::vector<Ref<ui::Text>> layers;
        for (int i = 0; i < c.layers; ++i) layers.push_back(kit::Label(root, "old", 40));
        for (const Ref<ui::Text>& layer : layers) layer->color = kShadow;
        const ui::Widget<ui::Text> hidden = kit::Label(root, "hidden", 40).Hidden();
        if (!c.hiddenLayer) hidden->SceneObject()->Destroy();
        Step();
        const auto text = root.Add<CompoundText>();

        text->SetText("+25", kGold);
        for (int i = 0; i < c.layers; ++i) {
            EXPECT_EQ(layers[i]->GetText(), "+25") << c.layers;
            EXPECT_EQ(layers[i]->color, i == 0 && c.layers > 1 ? kShadow : kGold) << c.layers << " " << i;
        }
        if (c.hiddenLayer) EXPECT_EQ(hidden->GetText(), "hidden");
        text->SetText("+30");
        EXPECT_EQ(layers.back()->color, kWhite);

        text->SetAlpha(0.5f);
        for (const Ref<ui::Text>& layer : layers) EXPECT_FLOAT_EQ(layer->Alpha(), 0.5f);
        text->SetAlpha(0, 1);
        Wait(0.5);
        text->SetAlpha(1, 0.2f, 0.1f);
        Wait(0.1);
        const float heldAt = layers.front()->Alpha();
        EXPECT_GT(heldAt, 0.05f);
        EXPECT_LT(heldAt, 0.45f);
        Wait(0.5);
        for (const Ref<ui::Text>& layer : layers) EXPECT_FLOAT_EQ(layer->Alpha(), 1);

        TextStyle bold = layers.front()->style;
        bold.size = 77;
        text->ChangeFontMaterial(bold);
        for (const Ref<ui::Text>& layer : layers) EXPECT_EQ(layer->style.size, 77);
        root->Destroy();
    }
}

TEST_F(WidgetsTest, APressSqueezesItsTargetAndTheReleaseBouncesItBack) {
    const ui::Node parent = NewCanvas().Child("Row").Size(400, 400);
    const ui::Node pad = parent.Child("Info").Size(300, 300);
    const auto trigger = pad.Add<PointerEventTrigger>();
    std::string told;
    trigger->OnPointerDownEvent.Add(trigger, [&] { told += "down "; });
    trigger->OnPointerUpEvent.Add(trigger, [&] { told += "up "; });
    const auto bounce = pad.Add<ButtonBounce>();
    parent->SetLocalScale(Vec3(2));
    bounce->SetTargetRectTransform(parent);
    Step();

    Input::Press(kMiddle);
    Wait(0.2);
    EXPECT_NEAR(parent->LocalScale().x, 2 * (1 - bounce->supressionStrength), 1e-3);
    EXPECT_EQ(pad->LocalScale(), Vec3(1));
    Input::Release(kMiddle);
    Wait(0.1);
    EXPECT_GT(parent->LocalScale().x, 2.02f);
    Wait(0.5);
    EXPECT_NEAR(parent->LocalScale().x, 2, 1e-3);
    EXPECT_EQ(told, "down up ");
}

TEST_F(WidgetsTest, TheSmallWidgetsDoWhatTheirScreensAskOfThem) {
    const ui::Node canvas = NewCanvas();

    const ui::Node cloud = canvas.Child("Cloud").Size(100, 100).At(0, 300);
    const auto hover = canvas.Child("Sky").Add<HoverUI>();
    hover->items = {cloud};
    const auto bar = kit::ProgressBar(canvas, {600, 60});
    const auto progress = bar.Add<SimpleProgressBar>();
    const ui::Node toast = canvas.Child("Toast").Size(100, 100);
    toast.Add<AutoInActiveObject>(1.5f);
    Step();

    progress->Render(3, 10);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.3f);
    EXPECT_EQ(bar->label->GetText(), "3/10");
    progress->Render(0, 0);
    EXPECT_FLOAT_EQ(bar->Fill(), 0);

    Wait(1);
    EXPECT_NEAR(cloud->LocalPosition().y, 325, 2);
    EXPECT_TRUE(toast->IsActive());
    Wait(1.1);
    EXPECT_NEAR(cloud->LocalPosition().y, 350, 1);
    EXPECT_FALSE(toast->IsActive());
    Wait(2);
    EXPECT_NEAR(cloud->LocalPosition().y, 300, 1);
    toast->SetActive(true);
    Wait(1);
    EXPECT_TRUE(toast->IsActive());
    Wait(0.6);
    EXPECT_FALSE(toast->IsActive());

    const auto listener = canvas.Child("Chest").Add<AnimationEventListener>();
    std::string cues;
    listener->SubscribeEvent("wait_for_claim", [&] { cues += "first "; });
    listener->SubscribeEvent("wait_for_claim", [&] { cues += "second "; });
    const auto animator = listener->SceneObject()->Add<Animator>();
    animator->AddClip("RewardAnim", 1).Cue(0.5f, [listener] { listener->FireEvent("wait_for_claim"); });
    listener->FireEvent("unknown");
    animator->Play("RewardAnim");
    Wait(1.2);
    EXPECT_EQ(cues, "first second ");

    const auto shine = canvas.Child("Shine").Size(100, 100).Add<UIShineMaskController>();
    Step();
    shine->DestroyShineEffect();
    Step();
    EXPECT_FALSE(shine);
}

TEST_F(WidgetsTest, ADetectorSetToAnotherButtonFollowsThatButton) {
    const auto own = kit::Button(NewCanvas(), "Go", kit::Green);
    const auto other = kit::Button(NewCanvas(), "Other", kit::Green).At(0, 600);
    const auto detector = own.Add<ButtonTapDetector>();
    int taps = 0;
    detector->OnTapEnded.Add(detector, [&] { ++taps; });
    detector->SetButton(other);
    other->SetInteractable(false);
    Press(0.1);
    EXPECT_EQ(taps, 0);
    other->SetInteractable(true);
    Press(0.1);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, ALoopedClipPlaysAtEveryIntervalWhileShownAndOnceALoopIsReplaced) {
    const ui::Node node = NewCanvas().Child("Skeleton");
    const auto animator = node.Add<Animator>();
    int plays = 0;
    animator->AddClip("animation", 0.2f).Cue(0, [&] { ++plays; });
    EXPECT_FLOAT_EQ(GameExtensions::GetAnimationLength(animator, "animation"), 0.2f);
    EXPECT_FLOAT_EQ(GameExtensions::GetAnimationLength(animator, "missing"), 0);

    GameExtensions::SkeletonLoopAnim(animator, "animation", 1);
    GameExtensions::SkeletonLoopAnim(animator, "animation", 1);
    Wait(2.5);
    EXPECT_EQ(plays, 3);
    node->SetActive(false);
    Wait(2);
    node->SetActive(true);
    Wait(2);
    EXPECT_EQ(plays, 3);
}

TEST_F(WidgetsTest, FocusingAtOnceOrOnAPointReachesTheRoutinesPlace) {
    const auto list = kit::ScrollList(NewCanvas(), 0, 0);
    for (int i = 0; i < 30; ++i) ui::Node(list->content).Child("Row").Size(500, 200);
    Step();
    const Ref<Object> row = list->content->Child(20);
    const float target = CalculateFocusedScrollPosition(list, row);

    FocusOnItem(list, row);
    EXPECT_FLOAT_EQ(list->Offset(), target);
    EXPECT_TRUE(IsItemVisible(list, row));
    FocusOnItem(list, list->content->Child(0));
    EXPECT_FALSE(IsItemVisible(list, row));

    // The row's centre, measured from the content's bottom left corner.
    const Vec2 inContent = Vec2(TransformPoint(glm::inverse(list->content->WorldMatrix()) * row->WorldMatrix(),
                                               Vec3(row->LocalRect().Center(), 0))) -
                           list->content->LocalRect().min;
    FocusAtPoint(list, inContent, 500);
    EXPECT_NEAR(list->Offset(), target, 0.5);
    FocusOnItem(list, list->content->Child(0));
    list->StartRoutine(FocusAtPointRoutine(list, inContent, 0.3f));
    Wait(0.15);
    EXPECT_GT(list->Offset(), 1);
    EXPECT_LT(list->Offset(), target - 1);
    Wait(0.25);
    EXPECT_NEAR(list->Offset(), target, 0.5);
    EXPECT_NEAR(ui::Canvas::ScreenRect(row).Center().y, kMiddle.y, 0.5);
}

TEST(Helpers, NumbersAreShortenedToOneDecimal) {
    const std::pair<float, const char*> cases[] = {{999, "999"}, {1500, "1.5K"}, {1250, "1.3K"}, {2e6f, "2M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameExtensions::FormatNumber(number), text);
}

TEST(Helpers, LevelListsAreSavedAsCommaSeparatedNumbers) {
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, ""}, {{7}, "7"}, {{3, 1, 2}, "3,1,2"}, {{-1, 10}, "-1,10"}};
    for (const auto& [levels, text] : cases) EXPECT_EQ(GameExtensions::GetSaveString(levels), text);
}

TEST(Helpers, AVectorCopyChangesOneComponent) {
    EXPECT_EQ(SetX(Vec2(1, 2), 5), Vec2(5, 2));
    EXPECT_EQ(SetY(Vec2(1, 2), 5), Vec2(1, 5));
    EXPECT_EQ(SetX(Vec3(1, 2, 3), 5), Vec3(5, 2, 3));
    EXPECT_EQ(SetY(Vec3(1, 2, 3), 5), Vec3(1, 5, 3));
    EXPECT_EQ(SetZ(Vec3(1, 2, 3), 5), Vec3(1, 2, 5));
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
