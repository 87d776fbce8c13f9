/*
 * Steps small scenes through frames and checks what the engine does and when: the order of
 * component calls, failures, events, parenting, ray casts, routines and tweens. Order is tested
 * through one log of strings. Probes and routines append to it, Step advances the frames, and a
 * test then compares the whole log, so a missing, extra or misplaced call fails. Ray casts are
 * also compared with a plain recursive walk over random scenes. Exceptions thrown on purpose
 * inside a step are accounted for with ExpectFailedSteps.
 */
#include "play/PlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Writes its steps down and does what the test asks during its update.
class Probe : public Component {
public:
    // The log is held by reference, so it has to outlive the probe. The name is a bare prefix that
    // tells probes sharing one log apart.
    explicit Probe(Steps& steps, std::string name = "") : steps_(steps), name_(std::move(name)) {}

    // No separator is added: "a." with "create" gives "a.create", and "b" with a heard 1 gives
    // "b1".
    void Note(const std::string& step) { steps_.push_back(name_ + step); }
    void Hear(int value) { Note(std::to_string(value)); }

    // May be left empty. What it throws leaves through Update, which is how the exception test
    // makes a step fail.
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
    // Returns the component rather than its object. It logs into the fixture's steps, so the order
    // between several probes shows too.
    Ref<Probe> NewProbe(std::string name = "", const Target& parent = {}) {
        return Object::Create("Probe", parent)->Add<Probe>(steps, std::move(name));
    }

    Steps steps;
};

// Instantiate holds the callbacks back while its function builds, so what is built can still be
// hidden before anything is told about it.
TEST_F(HouseRules, EverythingIsCreatedBeforeAnythingIsEnabledAndHiddenThingsStartWhenShown) {
    const Ref<Probe> hidden = Instantiate([&] {
        NewProbe("a.");
        const Ref<Probe> b = NewProbe("b.");
        // Hidden before the callbacks run, b is still created with the rest, but its enable and
        // start wait until it is shown.
        b->SetActive(false);
        EXPECT_TRUE(steps.empty());
        return b;
    });
    Step();
    // The exchange empties the log as it is read, so that the next expectation sees just the steps
    // made after this point.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("a.create", "b.create", "a.enable", "a.start"));

    // The first round gives enable, start, disable and the second only enable, disable: start
    // comes once in a component's life, however often it is shown.
    for (int i = 0; i < 2; ++i) {
        hidden->SetActive(true);
        Step();
        hidden->SetActive(false);
    }
    EXPECT_THAT(steps, ElementsAre("b.enable", "b.start", "b.disable", "b.enable", "b.disable"));
}

TEST_F(HouseRules, AComponentMayDestroyItsOwnParentInTheMiddleOfACall) {
    // Taken before the parent and its child exist, so that the equal count at the end proves both
    // are gone and not merely hidden.
    const int objects = Stats().objects;
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Probe> probe = NewProbe("", parent);
    // The probe is captured as a plain pointer because a Ref to it turns empty on Destroy and
    // would throw when used. The pointer stays good for the rest of this call: the engine has to
    // keep a destroyed component in memory until its running update returns.
    probe->onUpdate = [parent, self = probe.Get()] {
        parent->Destroy();
        self->Note("still here");
    };
    // The second frame shows that the destroyed probe is not updated again: "still here" is logged
    // once.
    Step(2);
    EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "disable", "destroy", "still here"));
    EXPECT_FALSE(probe);
    // Using a Ref whose object is gone throws, instead of reaching freed memory.
    EXPECT_THROW(probe->SetActive(true), std::logic_error);
    EXPECT_EQ(Stats().objects, objects);
}

TEST_F(HouseRules, AnExceptionEndsOnlyItsOwnStep) {
    int updates = 0;
    bool called = false;
    // Using an empty Ref throws, here in each of the two frames. The probe made next must still
    // get both of its updates.
    NewProbe()->onUpdate = [] { Ref<Object>()->SetActive(true); };
    NewProbe()->onUpdate = [&] { ++updates; };
    // Throws once, when its delay of 0 has run out. The tween made after it must still make its
    // call.
    Tween::After(Host(), 0, [] { throw std::runtime_error("no"); });
    Tween::After(Host(), 0, [&] { called = true; });
    Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(called);
    // Two failed updates, one a frame, and one failed tween callback make three.
    ExpectFailedSteps(3);
}

// Raise(1) goes through the subscribers as they stood when it began. The first handler removes b,
// raises 2, which reaches c, and destroys c. The outer raise then still calls b, giving "b1", but
// passes over the dead c. Raise(3) finds nobody left who writes anything.
TEST_F(HouseRules, ARaiseKeepsItsListWhileHandlersUnsubscribeRaiseAgainAndDie) {
    Event<int> event;
    const Ref<Probe> a = NewProbe("a"), b = NewProbe("b"), c = NewProbe("c");
    event.Add(a, [&](int value) {
        // The inner Raise(2) reaches this handler as well. Without this return it would raise
        // again without end.
        if (value != 1) return;
        event.Remove(b.Get(), &Probe::Hear);
        event.Raise(2);
        c->Destroy();
    });
    event.Add(b.Get(), &Probe::Hear);
    event.Add(c.Get(), &Probe::Hear);
    // The same handler may be subscribed twice, and the Remove below takes off one of the two: c
    // hears 2 exactly once.
    event.Add(c.Get(), &Probe::Hear);
    event.Remove(c.Get(), &Probe::Hear);
    // Drops what the making of the three probes logged, leaving the steps of the raises.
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
    // With one argument the child stays where it is in the world, and its local values are worked
    // out anew from the parent's.
    child->SetParent(parent);

    // The child is (4, 0, 0) from the parent in the world. Undoing the parent's quarter turn about
    // y makes that (0, 0, 4), and undoing its scale of 2 gives (0, 0, 2).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->LocalEuler(), Vec3(0, -90, 0)), 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
    // The child's own flag is untouched. It counts as inactive because its parent is hidden, so
    // showing the parent would show it again.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActive());
    // The child is already below the parent, so this would close a loop in the tree, and it is
    // refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// The boxes stand at z = 0, 3, 6 and 9, and an empty Ray runs from the origin along z. The first
// box holds the origin and the second is hidden, which leaves the third, entered at 5.5, and the
// fourth, entered at 8.5.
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
    // With layer 5 masked out the ray passes through the box at 6 and enters the one at 9 half a
    // unit early, at 8.5.
    EXPECT_FLOAT_EQ(RayCast({}, 100, ~(1u << 5))->distance, 8.5f);
    // The nearest box that can be hit is entered at 5.5, beyond this reach of 5.
    EXPECT_FALSE(RayCast({}, 5));
}

TEST_F(HouseRules, OfBoxesThatARayEntersAtOneDistanceTheLastInTheSceneWins) {
    // Each case builds unit boxes at z = 3, all entered at 2.5, and names the one that must be hit.
    const auto box = [](std::string name, const Target& parent = {}) {
        const Ref<Object> object = Object::Create(std::move(name), parent);
        // Set in the parent's space, so a box made under a parent at z = 3 lands at z = 6 until
        // its case moves it.
        object->SetLocalPosition({0, 0, 3});
        object->Add<BoxCollider>();
        return object;
    };
    const std::vector<std::pair<std::string, std::function<Ref<Object>()>>> cases{
        {"made later",
         [&] {
             box("First");
             return box("Second");
         }},
        {"a child over its parent's boxes",
         [&] {
             const Ref<Object> parent = box("Parent");
             // A second box on the parent shows that the child comes after every box of its parent
             // and not just after the first.
             parent->Add<BoxCollider>();
             const Ref<Object> child = box("Child", parent);
             // Puts the child exactly on its parent, so that the ray enters both at 2.5.
             child->SetLocalPosition(Vec3(0));
             return child;
         }},
        {"moved to the end of its siblings",
         [&] {
             const Ref<Object> first = box("First");
             box("Second");
             first->SetAsLastSibling();
             return first;
         }},
        {"under a later parent",
         [&] {
             const Ref<Object> early = box("Early");
             box("Between");
             // Late is made after Between, so Early now comes after Between in the scene although
             // it was made first.
             early->SetParent(Object::Create("Late"));
             return early;
         }},
        {"outside the interface",
         [&] {
             const Ref<Object> hit = box("Plain");
             const Ref<Object> panel = Object::Create("Panel");
             // Having a rect makes the panel part of the interface. The box in it is last in the
             // scene and would win the tie if rays did not pass over the interface.
             panel->rect = RectTransform{};
             box("InPanel", panel);
             return hit;
         }},
    };
    for (const auto& [name, build] : cases) {
        const Ref<Object> top = Object::Create("Case");
        const Ref<Object> expected = build();
        // Gathers what the case built under one object, so that destroying it clears the scene. A
        // box left over at z = 3 could tie with those of the next case. Host belongs to the
        // fixture and stays where it is.
        for (const Ref<Object>& object : Scene::Current().Root().Children()) {
            if (object != top && object->Name() != "Host") object->SetParent(top, false);
        }
        const std::optional<RayHit> hit = RayCast({}, 100);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->object, expected) << name << ": " << hit->object->Name();
        EXPECT_EQ(hit->distance, 2.5f) << name;
        top->Destroy();
    }
}

/// What a ray cast answers by walking the whole scene from the top: the nearest box, the last in the walk of those
/// at the same distance.
void WalkForBoxes(Object& object, const Mat4& parent, const Ray& ray, uint32_t mask, float& nearest, Ref<Object>& hit) {
    // Returns before the children are visited, so a hidden object or one in the interface takes
    // everything below it out of the walk.
    if (!object.IsActive() || object.rect) return;
    const Mat4 world = parent * object.LocalMatrix();
    for (const auto& component : object.OwnedComponents()) {
        const auto* box = dynamic_cast<const BoxCollider*>(component.get());
        // A world matrix flattened by a scale of 0 has no inverse, so such an object's boxes
        // cannot be hit. Just the box is skipped; the children are still walked.
        if (!box || !box->IsEnabled() || !(mask >> object.layer & 1) || glm::determinant(world) == 0) continue;
        const Mat4 toLocal = glm::inverse(world);
        const Vec3 origin = TransformPoint(toLocal, ray.origin) - box->center;
        // The 0 keeps the object's position out of the direction. The result is deliberately not
        // normalized, so that distances found in local space hold in the world. For a unit box at
        // z = 3 with scale 2, the origin becomes -1.5 and the direction 0.5, so it is entered at
        // (-0.5 + 1.5) / 0.5 = 2, which is 3 less its half size of 1.
        const Vec3 direction = toLocal * Vec4(ray.direction, 0);
        float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
        bool misses = false;
        for (int axis = 0; axis < 3; ++axis) {
            const float half = box->size[axis] / 2;
            // A ray parallel to these two faces never crosses them: it lies between them for its
            // whole length or misses the box. This also avoids a division by nearly zero.
            if (std::abs(direction[axis]) < 1e-8f) {
                misses |= std::abs(origin[axis]) > half;
                continue;
            }
            const float low = (-half - origin[axis]) / direction[axis], high = (half - origin[axis]) / direction[axis];
            // The ray is inside the box once it has passed the near face on every axis, hence the
            // greatest entry and, below, the smallest exit. Which face is near depends on the sign
            // of the direction, hence the min and max of the pair.
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        }
        // A negative entry means that the ray starts inside the box or has it behind, and neither
        // counts. Using <= for nearest lets a later box win a tie, and lets a box exactly at the
        // reach be hit.
        if (!misses && enter >= 0 && enter <= leave && enter <= nearest) {
            nearest = enter;
            hit = &object;
        }
    }
    // Children come after the object's own boxes and in sibling order, which is what places a
    // child over its parent in a tie.
    for (const auto& child : object.OwnedChildren()) WalkForBoxes(*child, world, ray, mask, nearest, hit);
}

// The generator has a fixed seed, so the scene and cast numbers in a failure message point to the
// same case on the next run.
TEST_F(HouseRules, ARayHitsWhatAWalkOfTheWholeSceneWouldFind) {
    // Crowded scenes of nested, turned, scaled, hidden, switched-off, reordered, moved and destroyed boxes, some in
    // the interface, many on the same whole-number places so that rays meet ties.
    Random random(7);
    for (int scene = 0; scene < 20; ++scene) {
        const Ref<Object> top = Object::Create("Scene");
        std::vector<Ref<Object>> objects{top};
        for (int i = 0; i < 60; ++i) {
            // The parent may be any object made so far, so the nesting grows to varying depths
            // under top.
            const Ref<Object> object = Object::Create("Object", random.Pick(objects));
            object->SetLocalPosition(Vec3(random.Range(-2, 3), random.Range(-2, 3), random.Range(-2, 3)));
            if (random.Chance(0.3f)) object->SetLocalEuler(Vec3(random.Range(0, 4) * 90, random.Range(0, 360), 0));
            if (random.Chance(0.2f)) object->SetLocalScale(Vec3(random.Range(0.5f, 2.0f), 1, random.Range(0, 3)));
            if (random.Chance(0.1f)) object->SetActive(false);
            if (random.Chance(0.05f)) object->rect = RectTransform{};
            object->layer = random.Range(0, 3);
            for (int boxes = random.Range(0, 3); boxes > 0; --boxes) {
                const Ref<BoxCollider> box = object->Add<BoxCollider>(
                    random.Chance(0.5f) ? Vec3(1) : Vec3(random.Range(0.2f, 3.0f)), Vec3(0, random.Range(-1, 2), 0));
                if (random.Chance(0.1f)) box->SetEnabled(false);
            }
            objects.push_back(object);
        }
        // Reordering and moving come after building, so a ray cast that relied on the order of
        // creation would be found out.
        for (int i = 0; i < 10; ++i) random.Pick(objects)->SetSiblingIndex(random.Range(0, 5));
        for (int i = 0; i < 5; ++i) {
            const Ref<Object> object = random.Pick(objects), parent = random.Pick(objects);
            // Top itself is not moved, so whatever the scene holds goes away with it at the end of
            // the round.
            if (object != top && object != parent) {
                try {
                    object->SetParent(parent, random.Chance(0.5f));
                } catch (const std::logic_error&) {
                    // Not under one of its own descendants.
                }
            }
        }
        for (int i = 0; i < 4; ++i) {
            // A pick may already be gone, destroyed by an earlier turn or along with its ancestor,
            // and its Ref is then empty.
            if (const Ref<Object> object = random.Pick(objects); object && object != top) object->Destroy();
        }

        for (int cast = 0; cast < 100; ++cast) {
            const Vec3 from(random.Range(-6, 7), random.Range(-6, 7), random.Range(-6, 7));
            // Half of the rays run straight along z from whole-number places, where boxes often
            // share a distance. The others are slanted and not of length 1.
            const Vec3 along = random.Chance(0.5f) ? Vec3(0, 0, random.Chance(0.5f) ? 1 : -1)
                                                   : Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 1);
            const uint32_t mask = random.Chance(0.5f) ? kAllLayers : 1u << random.Range(0, 3);
            const float reach = random.Range(3.0f, 20.0f);
            float nearest = reach;
            Ref<Object> walked;
            // The walk needs a direction of length 1, while RayCast below gets the raw one. Their
            // agreement shows that RayCast measures in world units whatever the length.
            WalkForBoxes(Scene::Current().Root(), Mat4(1), {from, glm::normalize(along)}, mask, nearest, walked);
            const std::optional<RayHit> hit = RayCast({from, along}, reach, mask);
            ASSERT_EQ(hit ? hit->object : nullptr, walked) << "scene " << scene << ", cast " << cast;
            // Compared exactly, without a tolerance: a difference in rounding could decide a tie
            // the other way.
            if (hit) EXPECT_EQ(hit->distance, nearest);
        }
        top->Destroy();
    }
}

// Counts before it waits, so the first count comes as soon as the routine is started. It has no
// end of its own and leaves off by being stopped or by an exception. The counter has to outlive
// it.
Routine Count(int* count, Action each) {
    for (;;) {
        ++*count;
        Call(each);
        co_await NextFrame();
    }
}

// The flag is set just when the inner routine ends normally. A stop or an exception inside it
// never gets that far.
Routine Nest(Routine inner, bool* wentOn) {
    co_await inner;
    *wentOn = true;
}

TEST_F(HouseRules, ARoutineThatStopsItselfRunsToItsNextWaitAndTakesItsCallerWithIt) {
    int count = 0;
    bool wentOn = false;
    RoutineHandle handle;
    // Captures the handle by reference because it is assigned after this is made. The first count
    // runs inside StartRoutine, before that assignment, which does no harm as nothing is stopped
    // until the third.
    const Action stopAtThree = [&] {
        if (count == 3) handle.Stop();
    };
    handle = Host()->StartRoutine(Nest(Count(&count, stopAtThree), &wentOn));
    // Starting runs the routine to its first wait at once, through the nesting, before a frame has
    // passed.
    EXPECT_EQ(count, 1);
    Step(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(Stats().routines, 0);
}

TEST_F(HouseRules, AnExceptionInANestedRoutineEndsTheWholeRoutine) {
    int count = 0;
    bool wentOn = false;
    // The exception comes during the start itself. It does not escape from StartRoutine but is
    // counted as one failed step, although two routines were nested.
    Host()->StartRoutine(Nest(Count(&count, [] { throw std::runtime_error("no"); }), &wentOn));
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(wentOn);
    ExpectFailedSteps(1);
}

// Puts one more routine between the wait and its caller, so that an exception from the condition
// has to travel through it.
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
    // Asked at the start and in the first two frames; the third answer throws. The remaining
    // frames do not ask again.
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

    // The first count was made on starting. Hiding ends the routine, and showing the probe again
    // does not bring it back, so the count stays 1.
    probe->SetActive(false);
    probe->SetActive(true);
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(move.IsActive());

    // Ends the tween but leaves the object alive and still subscribed, so the raise below reaches
    // it.
    probe->SceneObject()->EndWork();
    EXPECT_FALSE(move.IsActive());
    event.Raise(7);
    EXPECT_EQ(steps.back(), "7");
}

// Notes the frame in which each wait lets go. The log and the flag are reached through pointers
// and must outlive the routine.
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
    // The frame numbers expected at the end are absolute, so the test has to begin at frame 0.
    ASSERT_EQ(Time::Frame(), 0);
    bool go = false;
    Host()->StartRoutine(EveryWait(&steps, &go));
    Step(50);
    go = true;
    Step();
    // Even Seconds(0) waits for the next frame. The first EndOfFrame ends within that same frame
    // 1, and the second one in frame 2. Half a second then takes 30 frames, up to 32. The flag is
    // set after 50 frames and is seen in frame 51.
    EXPECT_THAT(steps, ElementsAre("zero 1", "end 1", "end 2", "half 32", "tween 39", "go 51"));
}

}  // namespace
}  // namespace game
