/*
 * Checks the cover drawn over a change of screens, in a scene composed with InstallTransition. The
 * callbacks append words to one trace, so a single string proves both that they ran and in which
 * order.
 */
#include "core/hud/IScreenTransitionAPI.h"
#include "core/registry/ServiceLocator.h"
#include "flow/transition/TransitionLayout.h"
#include "play/PlayTest.h"

namespace game {

namespace {

struct ScreenTransitionTest : SceneTest {
    ScreenTransitionTest() { options.compose = InstallTransition; }
};

TEST_F(ScreenTransitionTest, AFadeTakesItsTimeUnlessTheCoverIsAlreadyThere) {
    const auto transition = Service<IScreenTransitionAPI>();
    std::string trace;
    transition->OnFullFadeOut.Add(Host(), [&] { trace += "covered "; });

    transition->FadeIn(0.5f, [&] { trace += "clear "; });
    transition->FadeOut(0.5f, [&] { trace += "out "; });
    // Fading in without a cover finishes at once, while fading out is still under way at 0.45 of
    // its 0.5 s.
    Wait(0.45);
    EXPECT_EQ(trace, "clear ");
    Wait(0.15);
    // The cover is already up, so the callback comes within the call and OnFullFadeOut is not
    // raised again.
    transition->FadeOut(0.5f, [&] { trace += "again "; });
    EXPECT_EQ(trace, "clear covered out again ");
    EXPECT_TRUE(ui::FindVisible("Cover"));

    transition->FadeIn(0.5f, [&] { trace = "in"; });
    Wait(0.6);
    EXPECT_EQ(trace, "in");
    EXPECT_FALSE(ui::FindVisible("Cover"));
}

}  // namespace

}  // namespace game
