/*
 * Plays tutorials on the panel of a booted game and checks when each step ends and what it leaves
 * behind. A step ends when its condition turns true or, if it has none, on a tap on the
 * background. While an explanation shows, its elements sit under the panel's own parent and taps
 * are blocked; afterwards they return to where they were. The tests steer a running tutorial
 * through locals that its callbacks hold by reference, and advance the game between changes.
 */
#include "aids/tutorials/TutorialPanel.h"
#include "core/registry/ServiceLocator.h"
#include "play/PlayTest.h"

namespace game {
namespace {

class StepTutorialTest : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        Wait(3);
    }
    static Ref<TutorialPanel> Panel() { return Service<TutorialPanel>(); }
    static bool Blocks() { return Panel()->canvasGroup->blocksTaps; }
    void TapBackground() { Tap({270, 480}); }
};

TEST_F(StepTutorialTest, StepsWaitForTheirConditionOrATapAndBranchWhenAsked) {
    // The callbacks capture these locals by reference, so changing ready or branchWanted later
    // steers steps that the panel already holds. The locals must therefore outlive the tutorial.
    std::vector<std::string> seen;
    bool ready = false;
    bool branchWanted = true;
    const Ref<Object> playButton = FindNamed(Scene::Current().Root(), "PlayButton");
    ASSERT_TRUE(playButton);
    const Ref<Object> parent = playButton->Parent();
    // Noted before the button is lifted, because the parent alone would not show that it came back
    // to the same place among its siblings.
    const int index = playButton->SiblingIndex();

    Tutorial branch;
    branch.TutorialStepDatas.push_back({.PanelTarget = playButton, .PanelText = "In the branch"});
    Tutorial tutorial{.OnTutorialComplete = [&] { seen.push_back("done"); }};
    // An invisible wait, which lets taps through.
    tutorial.TutorialStepDatas.push_back(
        {.NextStepCondition = [&] { return ready; }, .OnStepComplete = [&] { seen.push_back("wait"); }});
    // An explanation that lifts the button and waits for a tap, then branches.
    tutorial.TutorialStepDatas.push_back(
        {.TutorialObjects = {playButton},
         .ConditionalTutorial = std::make_shared<ConditionalTutorial>(
             ConditionalTutorial{.Condition = [&] { return branchWanted; }, .Tutorial = branch}),
         .OnStepComplete = [&] { seen.push_back("explain"); },
         .PanelTarget = playButton,
         .PanelText = "Press Play"});
    Panel()->ShowUITutorial(tutorial);

    Step(3);
    EXPECT_FALSE(Blocks());
    ready = true;
    Step(2);
    // The branch's condition already holds, so it is taken without a tap.
    EXPECT_TRUE(Sees("In the branch"));
    EXPECT_EQ(playButton->Parent(), parent) << "put back before the branch";
    EXPECT_TRUE(Blocks());
    // The branch's step sets no PanelWidth, so this is the width a panel gets by default.
    EXPECT_FLOAT_EQ(Panel()->panel->rect->sizeDelta.x, 600);
    // Cleared while the branch is still on screen, so the condition no longer holds when the tap
    // ends it.
    branchWanted = false;
    TapBackground();
    Step(3);
    // The explaining step reports completion twice around its branch, while the whole tutorial
    // reports it once. An OnStepComplete on a branching step must bear being called again.
    EXPECT_EQ(seen, (std::vector<std::string>{"wait", "explain", "explain", "done"}));
    EXPECT_EQ(playButton->Parent(), parent);
    EXPECT_EQ(playButton->SiblingIndex(), index);
    EXPECT_FALSE(Blocks());
}

TEST_F(StepTutorialTest, APanelStepLiftsItsElementsUntilTheBackgroundIsTapped) {
    bool done = false;
    // A tutorial without steps must leave the panel free to show the next one.
    Panel()->ShowUITutorial({});
    const Ref<Object> playButton = FindNamed(Scene::Current().Root(), "PlayButton");
    const Ref<Object> parent = playButton->Parent();
    Tutorial tutorial{.OnTutorialComplete = [&] { done = true; }};
    tutorial.TutorialStepDatas.push_back(
        {.TutorialObjects = {playButton}, .PanelTarget = playButton, .PanelText = "Press Play", .PanelWidth = 500});
    Panel()->ShowUITutorial(tutorial);
    Step(2);
    EXPECT_EQ(playButton->Parent(), Panel()->tutorialObjectsParent);
    EXPECT_TRUE(Sees("Press Play"));
    EXPECT_FLOAT_EQ(Panel()->panel->rect->sizeDelta.x, 500);
    // The step has no condition, so time alone must not end it.
    EXPECT_FALSE(done);
    TapBackground();
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(playButton->Parent(), parent);
}

}  // namespace
}  // namespace game
