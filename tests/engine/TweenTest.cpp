/*
 * Runs tweens, sequences and animator clips for given lengths of time and checks where they have
 * brought one object. Most tests read the object's x after each wait, so the order of waits and
 * changes is part of what is tested. Callbacks count or record their calls, which shows what ends
 * silently, what repeats and in which order things happen within a single frame.
 */
#include "play/PlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        thing = Object::Create("Thing");
    }
    float X() const { return thing->Position().x; }

    Ref<Object> thing;
};

// Walks the enum by number, so InOutBounce has to remain its last value for every ease to be
// covered. Starting from 0 also checks the first value, and in a thousandth of the time an ease
// may move by at most 0.05.
TEST(EaseTest, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(Ease(ease), float(step) / 1000);
            ASSERT_NEAR(value, last, 0.05f) << "ease " << ease << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

// The first tween destroys its own target from its update. The second moves something else but is
// bound to that target, so it ends too, before it has moved its object. Neither calls its
// OnComplete.
TEST_F(TweenTest, EndsSilentlyWithItsTargetOrWithWhatItIsBoundTo) {
    const Ref<Object> other = Object::Create("Other");
    int completed = 0;
    Tween::Move(other, Vec3(1), 1).OnUpdate([&] { other->Destroy(); }).OnComplete([&] { ++completed; });
    Tween::Move(thing, Vec3(1), 1).BindTo(other).OnComplete([&] { ++completed; });
    Wait(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Stats().tweens, 0);
}

// The object is moved to 10 during the delay, so the tween runs from 10 to 20. After one second it
// is half way, at 15; read at creation, the start would have been 0 and this value 10. The paused
// second adds nothing, and another quarter gives 17.5, where killing leaves it.
TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndCanBePausedAndKilledById) {
    Tween::MoveX(thing, 20, 1).Ease(Ease::Linear).Delay(0.5f).Id("slide");
    Wait(0.25);
    thing->SetPosition({10, 0, 0});
    Wait(0.75);
    EXPECT_NEAR(X(), 15, 1e-3);
    Tween::PauseId("slide");
    Wait(1);
    Tween::ResumeId("slide");
    Wait(0.25);
    Tween::KillId("slide");
    Wait(1);
    EXPECT_NEAR(X(), 17.5, 1e-3);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWhenAFrameCoversItAllAndRepeatsFromItsStart) {
    std::vector<std::string> calls;
    const auto note = [&](std::string what) {
        // The text is copied because the parameter is gone when the callback runs, while x is read
        // at the moment of the call.
        return [&, what] { calls.push_back(fmt::format("{} {:.0f}", what, X())); };
    };
    // The joined scale lasts 2 seconds against the move's 1, so "between" and the second move come
    // at 2, and one round takes 3 seconds. The callback inserted at 0 runs first although it is
    // added late.
    const Tween sequence = Tween::Sequence(thing)
                               .Append(Tween::MoveX(thing, 2, 1))
                               .Join(Tween::Scale(thing, 3, 2))
                               .AppendCallback(note("between"))
                               .Append(Tween::MoveX(thing, 5, 1))
                               .InsertCallback(0, note("first"))
                               .Loops(2)
                               .OnComplete(note("done"));
    Wait(3.5);
    // Half a second into the second round: the move from 0 to 2 starts over, and the default ease
    // has covered three quarters of it. Complete then runs the rest at once, callbacks included.
    EXPECT_NEAR(X(), 1.5, 1e-3);
    sequence.Complete();
    EXPECT_THAT(calls, ElementsAre("first 0", "between 2", "first 0", "between 2", "done 5"));
    EXPECT_EQ(thing->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, YoyosAndPunchesComeBackAndPathsKeepAnEvenPace) {
    Tween::MoveX(thing, 4, 0.5f).Loops(2, LoopType::Yoyo);
    Tween::PunchScale(thing, Vec3(0.5f), 1);
    Wait(0.5);
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_NE(thing->LocalScale(), Vec3(1));
    Wait(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));

    // The path starts from the object's own place, so its legs are 1 and 3 long. Half of the total
    // of 4 is 2: the first leg and 1 unit of the second.
    Tween::Path(thing, {{1, 0, 0}, {1, 0, 3}}, 1).Ease(Ease::Linear);
    Wait(0.5);
    EXPECT_LT(glm::distance(thing->Position(), Vec3(1, 0, 1)), 1e-3f);
}

// Hop ends after 1 second and leaves x at 2. Idle then runs for 2.5 seconds, and its cue at 0
// fires at the start of each round, at seconds 1, 2 and 3.
TEST_F(TweenTest, AClipPlaysItsKeysAndCuesAndThenTheNextClip) {
    int cues = 0;
    const Ref<Animator> animator = thing->Add<Animator>();
    animator->AddClip("Idle", 1).Cue(0, [&] { ++cues; }).Loop();
    animator->AddClip("Hop", 1).Position(thing, {{0, Vec3(0)}, {1, {2, 0, 0}, Ease::Linear}}).Then("Idle");
    animator->AddTrigger("Jump", "Hop");
    animator->SetTrigger("Jump");
    Wait(0.5);
    EXPECT_NEAR(X(), 1, 1e-3);
    Wait(3);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    EXPECT_EQ(cues, 3);
}

TEST_F(TweenTest, AClipEndsOnceAtItsLengthAndARoutineCanWaitForIt) {
    const Ref<Animator> animator = thing->Add<Animator>();
    animator->AddClip("Open", 0.5f).Position(thing, {{0, Vec3(0)}, {0.5f, {1, 0, 0}, Ease::Linear}}).Then("Rest");
    animator->AddClip("Rest", 0.25f);
    animator->AddClip("Spin", 1).Loop();
    std::vector<std::string> ended;
    animator->onClipEnded.Add(thing, [&](std::string name) { ended.push_back(name); });

    // Plays the clip from a routine that waits for its end, and says how long the routine waited.
    const auto waitFor = [&](std::string clip, const std::function<void()>& meanwhile) {
        // Shared, because the routine could still be waiting when this function returns. It stays
        // -1 if the wait has not ended by then.
        auto awaited = std::make_shared<double>(-1);
        // The routine takes what it needs as parameters and captures nothing. Parameters are kept
        // with the routine, while captures would go with the lambda object at the end of this
        // statement, before the routine resumes.
        animator->StartRoutine(
            [](Ref<Animator> animator, std::string clip, std::shared_ptr<double> awaited, double start) -> Routine {
                animator->Play(clip);
                co_await animator->End();
                *awaited = Time::Now() - start;
            }(animator, std::move(clip), awaited, Time::Now()));
        meanwhile();
        Wait(2);
        return *awaited;
    };
    EXPECT_NEAR(waitFor("Open", [] {}), 0.5, 0.02) << "not at the start of the clip that follows";
    EXPECT_THAT(ended, ElementsAre("Open", "Rest"));
    EXPECT_EQ(X(), 1);

    ended.clear();
    // Spin never ends by itself, so the wait lasts until Stop. Being stopped releases the waiting
    // routine but does not raise onClipEnded.
    EXPECT_NEAR(waitFor("Spin",
                        [&] {
                            Wait(0.3);
                            animator->Stop();
                        }),
                0.3, 0.05)
        << "a loop is waited on until stopped";
    EXPECT_THAT(ended, testing::IsEmpty());
    EXPECT_EQ(animator->Remaining(), 0);

    ended.clear();
    animator->Play("Rest", 0, true);
    Wait(1);
    EXPECT_TRUE(animator->IsPlaying()) << "a clip told to loop loops";
    // Replaces the looping play. The list ends up with one "Rest", so neither the rounds of the
    // loop nor being replaced counts as an end.
    animator->Play("Rest");
    Wait(1);
    EXPECT_FALSE(animator->IsPlaying()) << "and the next play of it does not";
    EXPECT_THAT(ended, ElementsAre("Rest"));

    animator->Play("Open", 0.5f);
    animator->speed = 0.5f;
    // Started half way, the clip has 0.25 of its 0.5 seconds left, and at half speed that takes
    // 0.5.
    EXPECT_FLOAT_EQ(animator->Remaining(), 0.5f);
    EXPECT_THROW(animator->Length("Close"), std::out_of_range);
}

}  // namespace
}  // namespace game
