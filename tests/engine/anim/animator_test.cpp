/*
 * Drives the Animator through a real Runtime with small animation and layout files written to a
 * temporary folder. The fixture points the global layout loader at that folder, registers the test
 * components and loads an empty scene. Tests then instantiate a layout or build a node, start a
 * state by name or parameter, and step the runtime by fixed times to compare poses, state and
 * event counts with values worked out from the keys. The loader, registry and animation library
 * are global, so the fixture's setup and teardown keep one test from reaching the next. A last
 * test parses the game's own animation files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/anim/register_animation.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "support/expect_log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts the animation events it receives; dismissal closes the panel, as a dialog's does.
struct DialogProbe : Component {
  QC_COMPONENT(DialogProbe)
  int showed = 0, dismissed = 0;
  // The names bound here must equal the call attributes in kDialog, since that text is the only
  // link between an event and its method.
  void Bind(Binder& binder) override {
    binder.Method("_OnShowed", [this](std::string_view) { ++showed; });
    binder.Method("_OnDismissed", [this](std::string_view) {
      ++dismissed;
      GetNode().SetActive(false);
    });
  }
};

// A graphic that draws nothing: the animator fades a node's Graphic when it has no CanvasGroup.
struct Swatch : Graphic {
  QC_COMPONENT(Swatch)
  void Draw(DrawList&, const Affine&, Color) override {}
};

constexpr const char* kDialog = R"(<animation>
  <bool name="Show"/>
  <state name="DialogShow">
    <track property="scale" ease="Linear" keys="0=0.6 0.2=1"/>
    <track property="alpha" ease="Linear" keys="0=0 0.2=1"/>
    <event at="0.2" call="_OnShowed"/>
  </state>
  <state name="DialogDismiss">
    <track property="anchored-x" target="Body" ease="Linear" keys="0=0 0.1=50"/>
    <event at="0.1" call="_OnDismissed"/>
  </state>
  <state name="Pulse" loop="true" duration="0.5">
    <track property="rotation" ease="Linear" keys="0=0 0.5=90"/>
  </state>
  <transition to="DialogShow" when="Show"/>
  <transition from="Pulse" to="DialogDismiss" when="!Show"/>
  <transition from="DialogShow" to="Pulse" at-end="true"/>
</animation>
)";

constexpr const char* kLayout = R"(<test-panel name="Dialog">
  <component type="CanvasGroup"/>
  <component type="DialogProbe"/>
  <component type="Animator" file="anims/dialog.xml"/>
  <test-panel name="Body"/>
</test-panel>
)";

struct Animators : ::testing::Test {
  Animators() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("qc_anim_" + std::to_string(::getpid()));
    fs::create_directories(root / "anims");
    fs::create_directories(root / "ui");
    Write("anims/dialog.xml", kDialog);
    Write("ui/anim_test_dialog.xml", kLayout);
    // The global loader, as components and clones use it; its old root comes back after.
    old_root = loader.AssetRoot();
    loader.SetAssetRoot(root.string());
    loader.AddElement("test-panel", [](ElementContext&) {});
    ComponentRegistry::Global().Add<DialogProbe>();
    ComponentRegistry::Global().Add<Swatch>();
    RegisterAnimation(loader, ComponentRegistry::Global());
    // The library outlives a test, while names such as anims/dialog.xml come back with other text.
    // Emptying it here and in the destructor makes each test parse its own files.
    AnimationLibrary::Global().Forget();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  // The body runs before the members are destroyed, so the runtime and its scene still exist while
  // the globals are put back and the folder is deleted.
  ~Animators() override {
    AnimationLibrary::Global().SetLoader(nullptr);
    AnimationLibrary::Global().Forget();
    loader.SetAssetRoot(old_root);
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a loader reads it. An existing file is replaced.
  void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
  Node& Open() { return loader.Instantiate("ui/anim_test_dialog.xml", scene->Root()); }
  // Splits the time into equal steps: Run(0.1, 5) makes five of 0.02 s. The total decides which
  // keys are passed, the frame count how finely.
  void Run(double seconds, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(seconds / frames);
  }

  fs::path root;
  std::string old_root;
  LayoutLoader& loader = LayoutLoader::Global();
  Runtime runtime;
  // Points into the runtime, which owns the scene.
  Scene* scene = nullptr;
};

TEST_F(Animators, AStateSetsItsFirstPoseAtOnceAndCallsItsEndEventOnce) {
  Node& dialog = Open();
  auto& animator = *dialog.GetComponent<Animator>();
  auto& probe = *dialog.GetComponent<DialogProbe>();
  animator.Play("DialogShow");
  // No step has run yet, so these values show that Play itself applies the keys at time 0.
  EXPECT_FLOAT_EQ(dialog.Scale().x, 0.6f);
  EXPECT_EQ(dialog.GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_TRUE(animator.IsPlaying("DialogShow"));
  Run(0.1, 5);
  // Halfway through the 0.2 s track: 0.6 + 0.5 * 0.4 = 0.8.
  EXPECT_NEAR(dialog.Scale().x, 0.8f, 1e-4);
  EXPECT_EQ(probe.showed, 0);
  // Steps of 0.06 s go from 0.16 to 0.22, so no frame lands on the event at 0.2. It must fire when
  // passed, and the later frames must not fire it again.
  Run(0.3, 5);
  EXPECT_EQ(dialog.Scale().x, 1);
  EXPECT_EQ(probe.showed, 1);
  // Show is false in this test, which meets the condition for leaving Pulse as well. The check
  // therefore says only that DialogShow is over, not which state follows.
  EXPECT_FALSE(animator.IsPlaying("DialogShow"));

  // The end event may close the panel it animates.
  animator.Play("DialogDismiss");
  Run(0.3, 6);
  EXPECT_EQ(probe.dismissed, 1);
  EXPECT_FALSE(dialog.ActiveSelf());
  // The last key is still written although the event at the same time closes the panel.
  EXPECT_EQ(dialog.Find("Body")->AnchoredPosition().x, 50);
}

TEST_F(Animators, PlayRestartsAStateThatIsAlreadyPlaying) {
  Node& dialog = Open();
  auto& animator = *dialog.GetComponent<Animator>();
  animator.Play("DialogShow");
  Run(0.15, 3);
  animator.Play("DialogShow");
  EXPECT_FLOAT_EQ(dialog.Scale().x, 0.6f);
  EXPECT_EQ(animator.StateTime(), 0);
  // Both runs together last 0.3 s, past the event at 0.2, so the count would already be 1 if Play
  // had kept the old time. The next 0.1 s takes the second run to 0.25 s and fires it.
  Run(0.15, 3);
  EXPECT_EQ(dialog.GetComponent<DialogProbe>()->showed, 0);  // the first run never reached its end
  Run(0.1, 2);
  EXPECT_EQ(dialog.GetComponent<DialogProbe>()->showed, 1);
}

TEST_F(Animators, BooleansChooseTheStateAndAnEndedStateMovesOn) {
  Node& dialog = Open();
  auto& animator = *dialog.GetComponent<Animator>();
  // The layout names no default state, so the transition without a from is what starts the show,
  // and it is taken inside SetBool, before any step.
  animator.SetBool("Show", true);
  EXPECT_TRUE(animator.IsPlaying("DialogShow"));
  Run(0.1, 2);
  animator.SetBool("Show", true);  // still true: the state goes on, not restarted
  EXPECT_GT(animator.StateTime(), 0.05f);
  Run(0.2, 4);
  // Show is still true, yet the transition without a from does not pull Pulse back into
  // DialogShow.
  EXPECT_TRUE(animator.IsPlaying("Pulse"));       // at-end transition
  EXPECT_NEAR(animator.StateTime(), 0.1f, 1e-4);  // begun in the frame the show ended
  Run(0.65, 13);                                  // a looping state wraps: 0.25 s into its second pass
  // The time is 0.1 + 0.65 - 0.5 = 0.25 s, half of the 0.5 s track, hence half of 90 degrees.
  EXPECT_NEAR(dialog.Rotation(), 45, 1e-3);
  animator.SetBool("Show", false);
  EXPECT_TRUE(animator.IsPlaying("DialogDismiss"));

  // One error for the unknown parameter and one for the unknown state. The expectation must exist
  // before the calls that log them.
  testing_support::ExpectLoggedErrors expected(2, "has no");
  animator.SetBool("Shown", true);
  animator.Play("DialogShown");
}

TEST_F(Animators, ATriggerTakesOneTransitionAndTheTransitionConsumesIt) {
  Node& node = scene->Root().AddChild("Hero");
  auto& animator = node.AddComponent<Animator>();
  // Three ways to meet the trigger: Idle and Flinch take it at once, Fire only at its end. Fire
  // and Idle need an explicit duration because their single key lies at 0.
  animator.SetAnimations(AnimationLibrary::Parse(R"(<animation>
    <trigger name="Hit"/>
    <bool name="Armed"/>
    <state name="Idle" loop="true" duration="1"><track property="x" keys="0=0"/></state>
    <state name="Flinch" duration="0.2"><track property="x" keys="0=1 0.2=0"/></state>
    <state name="Fire" duration="0.2"><track property="x" keys="0=2"/></state>
    <transition from="Idle" to="Flinch" when="Hit"/>
    <transition from="Flinch" to="Flinch" when="Hit"/>
    <transition from="Fire" to="Flinch" when="Hit" at-end="true"/>
    <transition from="Flinch" to="Idle" at-end="true"/>
  </animation>)",
                                                 "anims/hero.xml"));
  animator.Play("Idle");
  animator.SetTrigger("Hit");
  EXPECT_TRUE(animator.IsPlaying("Flinch"));
  EXPECT_FALSE(animator.GetTrigger("Hit")) << "the transition consumes its trigger";
  Run(0.1, 2);
  animator.SetTrigger("Hit");  // set anew: the same state starts again
  EXPECT_TRUE(animator.IsPlaying("Flinch"));
  EXPECT_EQ(animator.StateTime(), 0);
  // Flinch ends after two of the three 0.1 s frames and Idle runs in the last. A trigger left set
  // would have sent Idle back to Flinch.
  Run(0.3, 3);
  EXPECT_TRUE(animator.IsPlaying("Idle")) << "an unset trigger takes nothing";

  // Set where no transition takes it yet, it waits for one.
  animator.Play("Fire");
  animator.SetTrigger("Hit");
  EXPECT_TRUE(animator.IsPlaying("Fire"));
  EXPECT_TRUE(animator.GetTrigger("Hit"));
  // Fire ends at 0.2 s and Flinch at 0.4 s, so 0.5 s is enough to pass through both and arrive in
  // Idle.
  Run(0.5, 5);
  EXPECT_EQ(animator.CurrentState(), "Idle") << "taken at Fire's end, then Flinch ended";
  EXPECT_FALSE(animator.GetTrigger("Hit"));
  animator.Play("Fire");
  animator.SetTrigger("Hit");
  animator.ResetTrigger("Hit");
  Run(0.3, 3);
  // With the trigger withdrawn, Fire's only way out stays shut, and an ended state without a
  // transition to take remains the current one.
  EXPECT_EQ(animator.CurrentState(), "Fire");

  testing_support::ExpectLoggedErrors expected(2, "is not a");
  animator.SetBool("Hit", true);
  animator.SetTrigger("Armed");
}

TEST_F(Animators, ACloneAnimatesItsOwnNodes) {
  Node& dialog = Open();
  Node& copy = LayoutLoader::Clone(dialog, scene->Root());
  auto& animator = *copy.GetComponent<Animator>();
  // The target Body and the event's receiver must both be found from the copy's own node.
  // References kept from the source would move the first dialog and raise its count.
  animator.Play("DialogDismiss");
  Run(0.2, 4);
  EXPECT_EQ(copy.Find("Body")->AnchoredPosition().x, 50);
  EXPECT_EQ(dialog.Find("Body")->AnchoredPosition().x, 0);
  EXPECT_EQ(copy.GetComponent<DialogProbe>()->dismissed, 1);
  EXPECT_EQ(dialog.GetComponent<DialogProbe>()->dismissed, 0);
}

TEST_F(Animators, AnEventThatNoComponentTakesIsAnError) {
  // Has the CanvasGroup and Body that the tracks need and lacks only the probe, so the event
  // without a receiver is the single error.
  Write("ui/anim_test_bare.xml", R"(<test-panel><component type="CanvasGroup"/>
    <component type="Animator" file="anims/dialog.xml" default="DialogShow"/><test-panel name="Body"/></test-panel>)");
  Node& bare = loader.Instantiate("ui/anim_test_bare.xml", scene->Root());
  EXPECT_TRUE(bare.GetComponent<Animator>()->IsPlaying("DialogShow"));  // the default plays on enable
  testing_support::ExpectLoggedErrors expected(1, "anims/dialog.xml:6: no component");
  Run(0.3, 3);
}

TEST_F(Animators, TheAnimatorElementPlaysItsDefaultOnEveryEnable) {
  // The states give no duration, so their last key at 0.2 s ends them. Show starts as true, which
  // agrees with the default state In.
  Write("anims/fade.xml", R"(<animation>
    <bool name="Show" value="true"/>
    <state name="In"><track property="alpha" ease="Linear" keys="0=0 0.2=1"/></state>
    <state name="Out"><track property="alpha" ease="Linear" keys="0=1 0.2=0"/></state>
    <transition to="Out" when="!Show"/>
    <transition to="In" when="Show"/>
  </animation>)");
  Write("ui/anim_test_fade.xml", R"(<test-panel>
    <animator name="Bar" file="anims/fade.xml" default="In"><component type="Swatch"/></animator>
  </test-panel>)");
  Node& bar = *loader.Instantiate("ui/anim_test_fade.xml", scene->Root()).Find("Bar");
  auto& swatch = *bar.GetComponent<Swatch>();
  auto& animator = *bar.GetComponent<Animator>();
  EXPECT_EQ(swatch.Alpha(), 0);
  Run(0.2, 4);
  EXPECT_EQ(swatch.Alpha(), 1);
  animator.SetBool("Show", false);
  Run(0.2, 4);
  EXPECT_EQ(swatch.Alpha(), 0);
  // Enabled again, it starts from its default and then follows its parameters.
  bar.SetActive(false);
  bar.SetActive(true);
  // Show kept its false while the node was inactive, so enabling moves on from In to Out without a
  // step.
  EXPECT_TRUE(animator.IsPlaying("Out"));
  animator.SetBool("Show", true);
  EXPECT_TRUE(animator.IsPlaying("In"));

  // The wrong default must fail while the layout loads, not when it would first play, and the
  // message names both the layout's line and the animation file.
  Write("ui/anim_test_bad_default.xml", R"(<test-panel>
    <animator file="anims/fade.xml" default="Inn"/></test-panel>)");
  try {
    loader.Instantiate("ui/anim_test_bad_default.xml", scene->Root());
    ADD_FAILURE() << "loaded an unknown default state";
  } catch (const LayoutError& error) {
    EXPECT_NE(
        std::string(error.what()).find("anim_test_bad_default.xml:2: anims/fade.xml has no state 'Inn'"),
        std::string::npos)
        << error.what();
  }
}

TEST_F(Animators, ABadFileNamesItsFileAndLine) {
  Write("anims/dialog.xml",
        "<animation>\n  <state name=\"A\">\n    <track property=\"size\" keys=\"0=1\"/>\n  "
        "</state>\n</animation>\n");
  try {
    Open();
    FAIL() << "loaded a broken file";
  } catch (const LayoutError& error) {
    std::string message = error.what();
    EXPECT_NE(message.find("ui/anim_test_dialog.xml:4"), std::string::npos)
        << message;  // where the layout names it
    EXPECT_NE(message.find("anims/dialog.xml:3: unknown property"), std::string::npos) << message;
  }

  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"<animation>\n<state name=\"A\">\n<track property=\"size\" keys=\"0=1\"/></state></animation>",
       "x.xml:3: unknown property"},
      {"<animation>\n<state name=\"A\">\n<track property=\"x\" keys=\"0=1\"/>\n</animation>", "x.xml:4: "},
      {"<animation>\n\n<state name=\"A\"><track property=\"x\" keys=\"0=1\"/></state>\n<transition to=\"B\" "
       "when=\"Go\"/></animation>",
       "x.xml:4: no state 'B'"},
      {"<animation>\n<state name=\"A\">\n<track property=\"x\" ease=\"Springy\" "
       "keys=\"0=1\"/></state></animation>",
       "x.xml:3: unknown ease"},
      {"<animation><state name=\"A\">\n<track property=\"x\" keys=\"0.5=1 0.2=2\"/></state></animation>",
       "x.xml:2: key '0.2=2' comes before"},
      {"<animation><state name=\"A\">\n<track property=\"x\" keys=\"0=1,2\"/></state></animation>",
       "x.xml:2: 'x' takes one number"},
      {"<animation><state name=\"A\">\n<event at=\"0\" cal=\"Go\"/></state></animation>",
       "x.xml:2: <event> has no attribute 'cal'"},
      {"<animation><trigger name=\"Hit\"/><state name=\"A\"><track property=\"x\" keys=\"0=1\"/></state>\n"
       "<transition to=\"A\" when=\"!Hit\"/></animation>",
       "x.xml:2: 'Hit' is a trigger"},
  };
  for (const auto& c : cases) {
    try {
      AnimationLibrary::Parse(c.text, "x.xml");
      // Records the failure without leaving the loop, so one run reports every text that was
      // wrongly accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

TEST(AnimationFiles, EveryFileOfTheGameLoads) {
  fs::path folder = fs::path(QC_TEST_ASSETS).parent_path().parent_path().parent_path() / "assets/anims";
  // Stops here because the directory iterator below throws on a missing folder.
  ASSERT_TRUE(fs::exists(folder));
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Every regular file is parsed whatever its extension, so a file of another kind in this
    // folder fails the test.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NO_THROW(AnimationLibrary::Parse(text, entry.path().filename().string())) << entry.path();
    ++count;
  }
  // Without a lower bound an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(count, 5);
}

}  // namespace
