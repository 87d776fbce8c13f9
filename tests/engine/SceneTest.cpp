#include "play/PlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Writes its steps down and does what the test asks during its update.
class Probe : public Component {
public:
    explicit Probe(Steps& steps, std::string name = "") : steps_(steps), name_(std::move(name)) {}

    void Note(const std::string& step) { steps_.push_back(name_ + step); }
    void Hear(int value) { Note(std::to_string(value)); }

    Action onUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Call(onUpdate); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    Steps& steps_;
    std::string name_;
};

class HouseRules : public SceneTest {
protected:
    Ref<Probe> NewProbe(std::string name = "", const Target& parent = {}) {
        return Object::Create("Probe", parent)->Add<Probe>(steps, std::move(name));
    }

    Steps steps;
};

TEST_F(HouseRules, EverythingIsCreatedBeforeAnythingIsEnabledAndHiddenThingsStartWhenShown) {
    const Ref<Probe> hidden = Instantiate([&] {
        NewProbe("a.");
        const Ref<Probe> b = NewProbe("b.");
        b->SetActive(false);
        EXPECT_TRUE(steps.empty());
        return b;
    });
    Step();
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("a.create", "b.create", "a.enable", "a.start"));

    for (int i = 0; i < 2; ++i) {
        hidden->SetActive(true);
        Step();
        hidden->SetActive(false);
    }
    EXPECT_THAT(steps, ElementsAre("b.enable", "b.start", "b.disable", "b.enable", "b.disable"));
}

TEST_F(HouseRules, AComponentMayDestroyItsOwnParentInTheMiddleOfACall) {
    const int objects = Stats().objects;
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Probe> probe = NewProbe("", parent);
    probe->onUpdate = [parent, self = probe.Get()] {
        parent->Destroy();
        self->Note("still here");
    };
    Step(2);
    EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "disable", "destroy", "still here"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetActive(true), std::logic_error);
    EXPECT_EQ(Stats().objects, objects);
}

TEST_F(HouseRules, AnExceptionEndsOnlyItsOwnStep) {
    int updates = 0;
    bool called = false;
    NewProbe()->onUpdate = [] { Ref<Object>()->SetActive(true); };
    NewProbe()->onUpdate = [&] { ++updates; };
    Tween::After(Host(), 0, [] { throw std::runtime_error("no"); });
    Tween::After(Host(), 0, [&] { called = true; });
    Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(called);
    ExpectFailedSteps(3);
}

TEST_F(HouseRules, ARaiseKeepsItsListWhileHandlersUnsubscribeRaiseAgainAndDie) {
    Event<int> event;
    const Ref<Probe> a = NewProbe("a"), b = NewProbe("b"), c = NewProbe("c");
    event.Add(a, [&](int value) {
        if (value != 1) return;
        event.Remove(b.Get(), &Probe::Hear);
        event.Raise(2);
        c->Destroy();
    });
    event.Add(b.Get(), &Probe::Hear);
    event.Add(c.Get(), &Probe::Hear);
    event.Add(c.Get(), &Probe::Hear);
    event.Remove(c.Get(), &Probe::Hear);
    steps.clear();

    event.Raise(1);
    event.Raise(3);
    EXPECT_THAT(steps, ElementsAre("c2", "cdisable", "cdestroy", "b1"));
}

TEST_F(HouseRules, ReparentingKeepsTheWorldPoseAndInheritsBeingHidden) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(2);
    parent->SetActive(false);
    const Ref<Object> child = Object::Create("Child");
    child->SetPosition({5, 2, 3});
    child->SetParent(parent);

    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->LocalEuler(), Vec3(0, -90, 0)), 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActive());
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(HouseRules, ARayHitsTheNearestActiveBoxOnItsLayersButNotTheOneItStartsIn) {
    std::vector<Ref<Object>> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(Object::Create("Box"));
        boxes.back()->SetPosition({0, 0, 3 * i});
        boxes.back()->Add<BoxCollider>();
    }
    boxes[1]->SetActive(false);
    boxes[2]->layer = 5;
    EXPECT_EQ(RayCast({}, 100)->object, boxes[2]);
    EXPECT_FLOAT_EQ(RayCast({}, 100, ~(1u << 5))->distance, 8.5f);
    EXPECT_FALSE(RayCast({}, 5));
}

Routine Count(int* count, Action each) {
    for (;;) {
        ++*count;
        Call(each);
        co_await NextFrame();
    }
}

Routine Nest(Routine inner, bool* wentOn) {
    co_await inner;
    *wentOn = true;
}

TEST_F(HouseRules, ARoutineThatStopsItselfRunsToItsNextWaitAndTakesItsCallerWithIt) {
    int count = 0;
    bool wentOn = false;
    RoutineHandle handle;
    const Action stopAtThree = [&] {
        if (count == 3) handle.Stop();
    };
    handle = Host()->StartRoutine(Nest(Count(&count, stopAtThree), &wentOn));
    EXPECT_EQ(count, 1);
    Step(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(Stats().routines, 0);
}

TEST_F(HouseRules, AnExceptionInANestedRoutineEndsTheWholeRoutine) {
    int count = 0;
    bool wentOn = false;
    Host()->StartRoutine(Nest(Count(&count, [] { throw std::runtime_error("no"); }), &wentOn));
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(wentOn);
    ExpectFailedSteps(1);
}

Routine WaitFor(std::function<bool()> condition) {
    co_await Until(std::move(condition));
}

Routine Catch(Routine inner, std::string* caught) {
    try {
        co_await inner;
    } catch (const std::exception& error) {
        *caught = error.what();
    }
}

TEST_F(HouseRules, AWaitWhoseConditionThrowsRaisesItWhereTheRoutineWaitsSoThatACallerMayCatchIt) {
    int checks = 0;
    // Checked at once, and then once a frame.
    const auto throwsAtTheThird = [&checks] { return ++checks == 3 ? throw std::runtime_error("gone") : false; };
    std::string caught;
    Host()->StartRoutine(Catch(WaitFor(throwsAtTheThird), &caught));
    Step(5);
    EXPECT_EQ(caught, "gone");
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(Stats().routines, 0);

    // Uncaught, it ends the whole routine and is counted once.
    checks = 0;
    bool wentOn = false;
    Host()->StartRoutine(Nest(WaitFor(throwsAtTheThird), &wentOn));
    Step(5);
    EXPECT_FALSE(wentOn);
    ExpectFailedSteps(1);
}

TEST_F(HouseRules, HidingStopsRoutinesAndPoolingEndsTweensButSubscriptionsLast) {
    const Ref<Probe> probe = NewProbe();
    int count = 0;
    Event<int> event;
    event.Add(probe.Get(), &Probe::Hear);
    probe->StartRoutine(Count(&count, {}));
    const Tween move = Tween::Move(probe, Vec3(1), 10);

    probe->SetActive(false);
    probe->SetActive(true);
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(move.IsActive());

    probe->SceneObject()->EndWork();
    EXPECT_FALSE(move.IsActive());
    event.Raise(7);
    EXPECT_EQ(steps.back(), "7");
}

Routine EveryWait(Steps* steps, const bool* go) {
    const auto note = [&](const char* what) { steps->push_back(fmt::format("{} {}", what, Time::Frame())); };
    co_await Seconds(0);
    note("zero");
    co_await EndOfFrame();
    note("end");
    co_await EndOfFrame();
    note("end");
    co_await Seconds(0.5f);
    note("half");
    co_await Until([] { return true; });
    co_await Tween::After(Host(), 0.1f, {});
    note("tween");
    co_await Until([go] { return *go; });
    note("go");
}

TEST_F(HouseRules, EachWaitEndsInTheFrameItShould) {
    ASSERT_EQ(Time::Frame(), 0);
    bool go = false;
    Host()->StartRoutine(EveryWait(&steps, &go));
    Step(50);
    go = true;
    Step();
    EXPECT_THAT(steps, ElementsAre("zero 1", "end 1", "end 2", "half 32", "tween 39", "go 51"));
}

}  // namespace
}  // namespace game
