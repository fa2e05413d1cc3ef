/*
 * Tests scene objects and components by the callbacks they receive, their order, and the poses,
 * references and routines that result. Most cases build objects, advance the engine with Frames,
 * then compare the text that handlers appended to a journal or string with an exact sequence.
 * Draining the journal empties it, so an expectation covers just what happened since the previous
 * drain. The last case sets up its own Simulation, because it varies the frame rate.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Records its lifecycle callbacks under its owner's name, so entries from several objects can be
// told apart in one shared journal. The journal is held by reference and must outlive the
// component, as destruction writes to it too.
class Probe : public Component {
public:
    explicit Probe(Journal& shared) : journal(shared) {}

    Action eachFrame;

private:
    void Note(const std::string& what) { journal.push_back(Owner().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Writes nothing to the journal itself, so a frame without lifecycle changes leaves the
    // journal empty. The action may be unset.
    void OnFrame() override {
        if (eachFrame) eachFrame();
    }

    Journal& journal;
};

// Takes its frame step before a plain Probe, even when it is created later; the ordering tests
// depend on that.
struct EarlyProbe : Probe {
    static constexpr int kStepOrder = -1;
    using Probe::Probe;
};

struct Idle : Component {};

/// The journal outlives the engine, whose last objects still write to it.
struct Journalled {
    Journal journal;
};

// Journalled has to stay the first base: C++ destroys bases in reverse order, so the journal is
// still there while EngineTest is torn down.
class SceneTest : protected Journalled, public EngineTest {
protected:
    Journal Drain() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, AllOfASceneIsCreatedBeforeAnyStartsAndInactiveObjectsWait) {
    Scenes::Register("First", [&] {
        Object& a = Object::Create("a");
        a.Add<Probe>(journal);
        Object& hidden = a.AddChild("hidden");
        hidden.Add<Probe>(journal);
        hidden.SetActive(false);
        Object::Create("b").Add<Probe>(journal);
    });
    Scenes::Load("First");
    Frames(1);
    // The entries are grouped by phase, not by object: both creates, then both enables, then both
    // starts. The hidden child has no entry, not even a create, because it was inactive when the
    // scene came in.
    EXPECT_THAT(Drain(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

    Object& hidden = *Scenes::FindByName("a")->FindChild("hidden");
    // The first activation brings the delayed create. The repeated call adds nothing, and the
    // start waits for a frame, so switching off and on before that still gives a single start.
    hidden.SetActive(true);
    hidden.SetActive(true);
    hidden.SetActive(false);
    hidden.SetActive(true);
    Frames(2);
    EXPECT_THAT(Drain(),
                ElementsAre("hidden create", "hidden enable", "hidden disable", "hidden enable", "hidden start"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenReplacesAllButTheKeptObjects) {
    Scenes::Register("Next", [this] { journal.push_back("next built"); });
    // Between the scenes, the old one is gone and the new one is not there yet.
    Scenes::SetBetweenScenes([this] { journal.push_back("between"); });
    Object::Create("gone").Add<Probe>(journal);
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    Scenes::LoadHeld("Next");
    EXPECT_EQ(Scenes::HeldProgress(), 0.9f);
    // Progress stays at 0.9 however many frames pass, and the builder of the new scene does not
    // run until the load is let go.
    Frames(3);
    EXPECT_EQ(Scenes::HeldProgress(), 0.9f);
    EXPECT_THAT(Drain(), ElementsAre("gone create", "gone enable", "gone start"));

    Scenes::ActivateHeld();
    Frames(1);
    // The old object is disabled and destroyed before the hook between scenes runs, and the
    // builder comes last. The kept object has no Probe, so its survival is checked through the Ref
    // below.
    EXPECT_THAT(Drain(), ElementsAre("gone disable", "gone destroy", "between", "next built"));
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AHeldLoadLetGoInAFrameComesInAndStartsAsThatFrameEnds) {
    Scenes::Register("Next", [this] { Object::Create("next").Add<Probe>(journal); });
    const Ref<Probe> old = Object::Create("old").Add<Probe>(journal);
    Scenes::LoadHeld("Next");
    Frames(1);
    Drain();

    int frame = 0;
    // The load is let go from inside a frame handler, on the second call. The first frame must
    // leave the journal empty; the second holds the whole exchange, including the new object's
    // start.
    old->eachFrame = [&] {
        if (++frame == 2) Scenes::ActivateHeld();
    };
    Frames(1);
    EXPECT_THAT(Drain(), IsEmpty());
    Frames(1);
    EXPECT_THAT(Drain(), ElementsAre("old disable", "old destroy", "next create", "next enable", "next start"));
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_EQ(frame, 2);

    // A load that was never held still waits for the next frame.
    Scenes::Register("Last", [] {});
    Scenes::Find<Probe>()->eachFrame = [] { Scenes::Load("Last"); };
    Frames(1);
    EXPECT_EQ(Scenes::Current(), "Next");
}

TEST_F(SceneTest, StepsFollowTheStatedOrderAndDestructionWaitsForTheHandler) {
    std::string order;
    const Ref<Probe> late = Object::Create("late").Add<Probe>(journal);
    late->eachFrame = [&] {
        // Destroy only marks the object here: the handler goes on to read its owner's name on the
        // next line. The object is gone by the second frame, so the order is early, late, early.
        late->Owner().Destroy();
        order += late->Owner().name;
    };
    Object::Create("early").Add<EarlyProbe>(journal).eachFrame = [&] { order += "early "; };

    Frames(2);
    EXPECT_EQ(order, "early lateearly ");
    EXPECT_FALSE(late);
    // Following a Ref whose object has been destroyed throws rather than touching the dead
    // component.
    EXPECT_THROW(late->Owner(), std::logic_error);
}

TEST_F(SceneTest, AComponentSwitchedOffInAStepMissesItAndOneSwitchedBackOnTakesOneTurn) {
    std::string order;
    int frame = 0;
    Probe& late = Object::Create("late").Add<Probe>(journal);
    late.eachFrame = [&] { order += "late" + std::to_string(frame) + " "; };
    // The early probe runs before the late one in each frame, so in frame 2 it switches the late
    // one off ahead of its turn. In frame 3 the late one ends up enabled but still misses that
    // step, and in frame 4 it runs once.
    Object::Create("early").Add<EarlyProbe>(journal).eachFrame = [&] {
        order += "early" + std::to_string(++frame) + " ";
        if (frame == 2) late.SetEnabled(false);
        if (frame != 3) return;
        late.SetEnabled(true);
        late.SetEnabled(false);
        late.SetEnabled(true);
    };

    Frames(4);
    // It comes back in the frame after it was switched on, once, though it was switched on twice.
    EXPECT_EQ(order, "early1 late1 early2 early3 early4 late4 ");
}

TEST_F(SceneTest, ASubscriptionEndsWithItsOwnerOrWhileTheEventIsRaised) {
    Event<int> event;
    Object &first = Object::Create("first"), &second = Object::Create("second"), &third = Object::Create("third");
    event.Subscribe(&first, [&](int) {
        journal.push_back("first");
        // The second handler is removed while the event is being raised and before its turn, so it
        // must be skipped without the third losing its call.
        event.Unsubscribe(&second);
    });
    event.Subscribe(&second, [&](int) { journal.push_back("second"); });
    event.Subscribe(&third, [&](int) { journal.push_back("third"); });
    event.Raise(1);
    EXPECT_THAT(Drain(), ElementsAre("first", "third"));

    // No explicit unsubscribe for the first handler: destroying the owner ends the subscription.
    first.Destroy();
    Frames(1);
    event.Raise(2);
    EXPECT_THAT(Drain(), ElementsAre("third"));
}

TEST_F(SceneTest, ListeningLastsWhileEnabled) {
    struct Listener : Component {
        explicit Listener(Event<int>& source) : event(source) {}
        void OnEnable() override { Listen(event, &Listener::Hear); }
        void Hear(int value) { sum += value; }
        Event<int>& event;
        int sum = 0;
    };
    Event<int> event;
    auto& listener = Object::Create("ear").Add<Listener>(event);
    event.Raise(1);
    listener.SetEnabled(false);
    event.Raise(10);
    listener.SetEnabled(true);
    event.Raise(100);
    // 1 + 100, with the 10 missed while disabled. Had the first subscription survived the
    // disabling, the sum would be 1 + 10 + 100 + 100 = 211.
    EXPECT_EQ(listener.sum, 101);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    parent.SetPose({{10, 0, 0}, Euler(0, 90, 0)});
    parent.SetLocalScale(Vec3(2.0f));
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The local offset (0, 0, 1) is doubled by the parent's scale to (0, 0, 2), turned by 90
    // degrees about y to (2, 0, 0), then moved by 10 to (12, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);

    // Detaching folds the parent's rotation and scale into the child's own values, so moving the
    // former parent afterwards has no effect on it.
    child.SetParent(nullptr);
    parent.SetPosition({});
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);
    EXPECT_NEAR(EulerAngles(child.Rotation()).y, 90.0f, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2.0f));
}

TEST_F(SceneTest, AMoveReachesEveryChildWhetherReadOrNotAndEachWatcherInOrder) {
    struct Watcher : Component {
        explicit Watcher(std::string& journal) : heard(journal) {}
        void OnMoved() override { heard += Owner().name + " "; }
        std::string& heard;
    };
    std::string heard;
    Object& car = Object::Create("car");
    Object& read = car.AddChild("read", {1, 0, 0});
    Object& unread = car.AddChild("unread", {0, 1, 0});
    Object& deep = unread.AddChild("deep", {0, 0, 1});
    car.AddChild("first").Add<Watcher>(heard);
    Object& leaving = car.AddChild("leaving", {2, 0, 0});
    Object& gone = car.AddChild("gone", {3, 0, 0});
    car.AddChild("second").AddChild("under").Add<Watcher>(heard);
    // These reads come before the hierarchy changes on purpose, while unread and deep are left
    // alone, so that later moves meet both children that were read and children that were not.
    EXPECT_EQ(read.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(leaving.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(gone.Position(), Vec3(3, 0, 0));
    leaving.SetParent(nullptr);
    gone.Destroy();
    Frames(1);

    car.SetPosition({10, 0, 0});
    EXPECT_EQ(read.Position(), Vec3(11, 0, 0));
    read.SetLocalPosition({1, 1, 0});
    EXPECT_EQ(read.Position(), Vec3(11, 1, 0));
    car.SetPosition({20, 0, 0});
    EXPECT_EQ(read.Position(), Vec3(21, 1, 0));
    // First read of this grandchild: 20 from the car, 1 in y from its parent and 1 in z of its
    // own.
    EXPECT_EQ(deep.Position(), Vec3(20, 1, 1));
    EXPECT_EQ(leaving.Position(), Vec3(2, 0, 0));

    // Moved again before anything was read, and once more after.
    heard.clear();
    car.SetPosition({30, 0, 0});
    car.SetPosition({40, 0, 0});
    EXPECT_EQ(unread.Position(), Vec3(40, 1, 0));
    car.SetPosition({50, 0, 0});
    EXPECT_EQ(deep.Position(), Vec3(50, 1, 1));
    // Three moves since the clear give three rounds, even though nothing was read between the
    // first two. Within a round the watchers follow the order of the children, and one nested
    // deeper is reached as well.
    EXPECT_EQ(heard, "first under first under first under ");
}

struct Waker : Component {
    Ref<Object> sleeper;
    void OnStart() override { sleeper->SetActive(true); }
};

TEST_F(SceneTest, WhatAStartSwitchesOnStartsInTheSameFrameAndOnlyOnce) {
    Object& sleeper = Object::Create("sleeper");
    sleeper.Add<Probe>(journal);
    sleeper.SetActive(false);
    Object::Create("waker").Add<Waker>().sleeper = &sleeper;
    // Drops what adding the Probe and deactivating its owner wrote, so the create is not expected
    // below.
    Drain();

    Frames(1);
    EXPECT_THAT(Drain(), ElementsAre("sleeper enable", "sleeper start"));
    // Off and on again gives another disable and enable, but no second start.
    sleeper.SetActive(false);
    sleeper.SetActive(true);
    Frames(1);
    EXPECT_THAT(Drain(), ElementsAre("sleeper disable", "sleeper enable"));
}

TEST_F(SceneTest, ARefStaysEmptyWhileNewObjectsAreWatched) {
    Object& gone = Object::Create("gone");
    const Ref<Object> toGone = &gone;
    gone.Destroy();
    Frames(1);
    ASSERT_FALSE(toGone);

    std::vector<Ref<Object>> fresh;
    // Each round destroys one watched object and creates another that stays. Any reuse of a dead
    // object's place would then have its chance to revive the old Ref. Of the 16 new Refs, the 8
    // to kept objects remain set.
    for (int i = 0; i < 8; ++i) {
        Object& object = Object::Create("fresh");
        fresh.emplace_back(&object);
        object.Destroy();
        Frames(1);
        fresh.emplace_back(&Object::Create("kept"));
    }
    EXPECT_FALSE(toGone);
    EXPECT_EQ(std::count_if(fresh.begin(), fresh.end(), [](const Ref<Object>& ref) { return bool(ref); }), 8);
}

TEST_F(SceneTest, APoolHandsOutDeactivatedObjectsAgain) {
    Pool pool("spark", [](Object&) {});
    Object& first = pool.Take(nullptr);
    // The first object is still active, so the pool has to supply another; deactivating it is what
    // makes it available again, and Take switches it back on.
    EXPECT_NE(&pool.Take(nullptr), &first);
    first.SetActive(false);
    EXPECT_EQ(&pool.Take(nullptr), &first);
    EXPECT_TRUE(first.IsActive());
}

// The coroutine keeps a copy of the pointer, not of the journal, so the journal must outlive the
// wait.
Routine Inner(Journal* journal) {
    journal->push_back("inner");
    co_await Seconds(1.0f);
}

Routine Outer(Journal* journal) {
    co_await Inner(journal);
    journal->push_back("outer");
}

TEST_F(SceneTest, RoutinesRunAtOnceAndWaitOnTheirOwnClock) {
    auto& host = Object::Create("host").Add<Idle>();
    Time::SetScale(0.5f);
    // Runs through the nested routine up to its first wait before returning, hence "inner" without
    // any frame.
    const RoutineHandle handle = host.StartRoutine(Outer(&journal));
    host.After(RealSeconds(0.4f), [&] { journal.push_back("real"); });
    EXPECT_THAT(Drain(), ElementsAre("inner"));

    // With frames of 1/60 s, 24 frames make 0.4 real seconds. At half speed, 1 scaled second needs
    // 120 frames, so after 24 + 95 = 119 the routine is still waiting and one more ends it.
    Frames(24);
    EXPECT_THAT(Drain(), ElementsAre("real"));
    Frames(95);
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_THAT(Drain(), ElementsAre("outer"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RoutinesDieWithDeactivationButNotWithDisabling) {
    auto& deactivated = Object::Create("a").Add<Idle>();
    auto& disabled = Object::Create("b").Add<Idle>();
    deactivated.After(NextFrame(), [&] { journal.push_back("a"); });
    disabled.After(NextFrame(), [&] {
        // Stops the host's routines from within one of its own callbacks; the rest of the callback
        // must still run and write its entry.
        disabled.StopRoutines();
        journal.push_back("b");
    });
    // Deactivation drops the pending callback for good: activating again does not bring it back.
    // Disabling the other component leaves its callback pending.
    deactivated.Owner().SetActive(false);
    deactivated.Owner().SetActive(true);
    disabled.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(Drain(), ElementsAre("b"));

    deactivated.Owner().SetActive(false);
    // On an inactive owner the routine does not even run to its first wait, so "inner" is not
    // written and the handle is not running.
    EXPECT_FALSE(deactivated.StartRoutine(Outer(&journal)).IsRunning());
    EXPECT_THAT(journal, IsEmpty());
}

TEST(TimeTest, PhysicsTakesFiftyStepsASecondAtAnyFrameRate) {
    struct Counter : Component {
        void OnPhysicsStep() override { ++steps; }
        int steps = 0;
    };
    for (const int fps : {30, 60, 144}) {
        Simulation simulation({.fps = fps});
        const auto& counter = Object::Create("counter").Add<Counter>();
        simulation.Run(10.0);
        // 10 s at 50 steps a second. At 30 fps that is 500 steps over 300 frames, so some frames
        // take several; at 144 fps there are 1440 frames, and many take none.
        EXPECT_EQ(counter.steps, 500) << fps;
    }
}

}  // namespace
}  // namespace kv
