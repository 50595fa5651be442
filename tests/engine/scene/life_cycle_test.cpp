/*
 * Checks when the runtime calls the hooks of a component, and in which order, as nodes are added,
 * switched, destroyed and carried between scenes. Probe writes each call into one shared list,
 * which the tests compare with the expected sequence after moving time on by hand with Step. Later
 * tests cover frame time inside fixed steps and the placing of nodes by anchors and parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "support/expect_log.h"

using namespace engine;

namespace {

// Shared by the probes of a test, and outside them so that entries outlive a destroyed probe. The
// fixture empties it before each test.
std::vector<std::string> events;

class Probe : public Component {
 public:
  QC_COMPONENT(Probe)
  explicit Probe(std::string name = "probe") : name_(std::move(name)) {}
  std::string name_;
  // Has to be set before the component is added, because Awake runs inside AddComponent on an
  // active node.
  bool destroy_self_in_awake = false;

 protected:
  void Awake() override {
    events.push_back(name_ + ".awake");
    if (destroy_self_in_awake) GetNode().DestroyNow();
  }
  void OnEnable() override { events.push_back(name_ + ".enable"); }
  void Start() override { events.push_back(name_ + ".start"); }
  void Update() override { events.push_back(name_ + ".update"); }
  void OnDisable() override { events.push_back(name_ + ".disable"); }
  void OnDestroy() override { events.push_back(name_ + ".destroy"); }
  void OnApplicationPause(bool paused) override { events.push_back(name_ + (paused ? ".pause" : ".resume")); }
  void OnApplicationQuit() override { events.push_back(name_ + ".quit"); }
};

struct LifeCycle : ::testing::Test {
  LifeCycle() {
    events.clear();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  Runtime runtime;
  Scene* scene = nullptr;
};

TEST_F(LifeCycle, WakesInsideTheCallAndStartsOnTheNextFrameBeforeUpdate) {
  Node& node = scene->Root().AddChild("a");
  node.AddComponent<Probe>("a");
  // Still before the first Step: waking and enabling don't wait for a frame.
  EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
  runtime.Step(0.016);
  EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update"}));
}

TEST_F(LifeCycle, PauseReachesEveryLiveComponentAndQuitComesOnce) {
  scene->Root().AddChild("a").AddComponent<Probe>("a");
  Node& off = scene->Root().AddChild("off");
  // Switched off before the probe is added, so that probe never wakes and must hear neither the
  // pause nor the quit.
  off.SetActive(false);
  off.AddComponent<Probe>("off");
  events.clear();
  runtime.Pause(true);
  runtime.Pause(false);
  runtime.Quit();
  runtime.Quit();  // the window's close, then the host's end
  EXPECT_EQ(events, (std::vector<std::string>{"a.pause", "a.resume", "a.quit"}));
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(LifeCycle, AnAsynchronousLoadCanBeHeldBackAndWatched) {
  auto load = runtime.LoadSceneAsync("Next");
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(load->Progress(), 0);
  runtime.Step(0.016);
  runtime.Step(0.016);
  // While activation is held back, progress stops at 0.9 however many frames pass, and the old
  // scene stays active. The last tenth comes with the switch itself.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(runtime.ActiveScene()->Name(), "Test");
  load->SetAllowSceneActivation(true);
  // Allowing activation doesn't switch at once; the next Step does.
  runtime.Step(0.016);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Failed());
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(runtime.ActiveScene()->Name(), "Next");
}

TEST_F(LifeCycle, InactiveNodesWakeOnFirstActivationAndStartOnce) {
  Node& node = scene->Root().AddChild("a");
  node.SetActive(false);
  node.AddComponent<Probe>("a");
  runtime.Step(0.016);
  EXPECT_TRUE(events.empty());
  node.SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
  node.SetActive(false);
  node.SetActive(true);
  runtime.Step(0.016);
  // The node goes off and on again before its first frame, so enable comes twice while awake and
  // start come once.
  EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "a.disable", "a.enable", "a.start",
                                              "a.update"}));
}

TEST_F(LifeCycle, DestroyAtFrameEndAndNowBothInvalidateHandles) {
  Node& later = scene->Root().AddChild("later");
  later.AddComponent<Probe>("later");
  Handle<Node> later_handle(&later);
  later.Destroy();
  // Destroy only takes effect in the next Step, so the handle is still good here. DestroyNow,
  // further down, ends the node within the call.
  EXPECT_TRUE(later_handle);
  runtime.Step(0.016);
  EXPECT_FALSE(later_handle);
  // A dead handle throws when followed, instead of giving a stale node.
  EXPECT_THROW((void)later_handle->Name(), DeadHandleError);

  Node& self_destroying = scene->Root().AddChild("self");
  auto probe = std::make_unique<Probe>("self");
  probe->destroy_self_in_awake = true;
  Handle<Node> self_handle(&self_destroying);
  // The node is gone by the time this returns, so the reference and the returned component mustn't
  // be touched; only the handle may be asked.
  self_destroying.AddComponent(std::move(probe));
  EXPECT_FALSE(self_handle);
  EXPECT_EQ(events.back(), "self.destroy");
  runtime.Step(0.016);  // the buried node is freed safely
}

TEST_F(LifeCycle, SceneChangeHappensAfterTheFrameAndOldSceneGoesFirst) {
  scene->Root().AddChild("old").AddComponent<Probe>("old");
  Node& kept = scene->Root().AddChild("kept");
  kept.AddComponent<Probe>("kept");
  kept.KeepAcrossScenes();
  // Lets both probes start first, so that after the clear the list holds just what the scene
  // change causes.
  runtime.Step(0.016);
  events.clear();
  runtime.LoadScene("Next");
  // LoadScene only asks for the change. The frame that follows still belongs to the old scene and
  // switches at its end.
  EXPECT_EQ(runtime.ActiveScene()->Name(), "Test");
  runtime.Step(0.016);
  EXPECT_EQ(runtime.ActiveScene()->Name(), "Next");
  EXPECT_NE(std::find(events.begin(), events.end(), "old.destroy"), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), "kept.destroy"), events.end());
  EXPECT_NE(runtime.FindNode("kept"), nullptr);
}

TEST_F(LifeCycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    QC_COMPONENT(Thrower)
    void Update() override { throw std::runtime_error("boom"); }
  };
  scene->Root().AddChild("t").AddComponent<Thrower>();
  scene->Root().AddChild("a").AddComponent<Probe>("a");
  // Has to exist before the Step that throws, since it expects the one error logged during its
  // lifetime.
  testing_support::ExpectLoggedErrors expected(1, "boom");
  runtime.Step(0.016);
  // The throwing node was added first, so this entry shows that the updates after it still ran.
  EXPECT_EQ(events.back(), "a.update");
}

// Writes down the frame time each hook reads.
class TimeReader : public Component {
 public:
  QC_COMPONENT(TimeReader)
  std::vector<float> fixed, frame;

 protected:
  void FixedUpdate() override { fixed.push_back(Clock::Current().DeltaTime()); }
  void Update() override { frame.push_back(Clock::Current().DeltaTime()); }
};

TEST_F(LifeCycle, FrameTimeInsideAFixedStepIsTheStep) {
  auto& reader = scene->Root().AddChild("reader").AddComponent<TimeReader>();
  std::vector<float> in_hook;
  runtime.AddFixedHook([&] { in_hook.push_back(Clock::Current().DeltaTime()); });
  const float step = static_cast<float>(Runtime::kFixedStep);
  // Time too short for a step is carried over. With a step of 0.02, for instance, 0.05 gives two
  // and leaves 0.01; 1/144 brings that to about 0.017, too little; the last 0.05 makes about
  // 0.067, enough for three.
  for (double seconds : {0.05, 1.0 / 144, 0.05}) runtime.Step(seconds);
  // Two steps in the first frame, none in the short one, three in the last.
  EXPECT_EQ(reader.fixed, (std::vector<float>{step, step, step, step, step}));
  // Hooks added to the runtime see the same step time as the components, and run as often.
  EXPECT_EQ(in_hook, reader.fixed);
  EXPECT_EQ(reader.frame, (std::vector<float>{0.05f, static_cast<float>(1.0 / 144), 0.05f}));
  EXPECT_FLOAT_EQ(Clock::Current().DeltaTime(), 0.05f) << "the frame's time again after the steps";
}

TEST_F(LifeCycle, RectLayoutPlacesByAnchorsAndReparentKeepsWorldPosition) {
  Node& parent = scene->Root().AddChild("parent");
  parent.SetSize({200, 100});
  Node& child = parent.AddChild("child");
  child.SetAnchors({1, 1}, {1, 1});  // top right corner of the parent
  child.SetSize({20, 20});
  child.SetAnchoredPosition({-10, -10});
  // Positions count from the parent's centre: its top right corner is (100, 50), and the offset of
  // -10 each way gives (90, 40).
  EXPECT_EQ(child.LocalPosition(), (Vec2{90, 40}));
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeDelta({-20, -20});
  // With anchors on opposite corners the size is the parent's plus the delta: 200 - 20 = 180 and
  // 100 - 20 = 80.
  EXPECT_EQ(child.Size(), (Vec2{180, 80}));

  Node& other = scene->Root().AddChild("other");
  other.SetLocalPosition({50, 50});
  other.SetScale(2);
  Node& moved = scene->Root().AddChild("moved");
  moved.SetLocalPosition({10, 10});
  moved.SetParent(&other);
  EXPECT_EQ(moved.WorldPosition(), (Vec2{10, 10}));
  // The new parent doubles everything, so the child's own scale halves to keep its size in the
  // world, as its position is kept.
  EXPECT_EQ(moved.Scale(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
