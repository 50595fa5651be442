/*
 * Builds node trees from the XML layouts in the test assets and checks what comes out: components
 * bound and woken, includes and styles applied, copies that refer to themselves, and errors that
 * say where the fault is. The fixture prepares the global loader and registry first, then loads a
 * scene whose root receives what is instantiated.
 */
#include <gtest/gtest.h>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

// A view that binds its widgets by name, as every screen does.
struct CardView : Component {
  QC_COMPONENT(CardView)
  Handle<Label> title;
  Handle<Node> price;
  std::string greeting;
  int count = 0;
  int woken = 0;
  // A plain name such as "title" and a path such as "Info/Price" both lead to handles; Field fills
  // ordinary members. The first argument is the name used in the layout, so renaming one here
  // breaks the XML that uses it.
  void Bind(Binder& binder) override {
    binder.Bind("title", title).Bind("Info/Price", price).Field("greeting", greeting).Field("count", count);
  }
  void Awake() override { ++woken; }
};

struct Layouts : ::testing::Test {
  Layouts() {
    // The loader and the registry are global, so these registrations run again on the same objects
    // before each test. The runtime and the scene are new each time.
    auto& loader = LayoutLoader::Global();
    loader.SetAssetRoot(QC_TEST_ASSETS);
    RegisterWidgets(loader, ComponentRegistry::Global());
    ComponentRegistry::Global().Add<CardView>();
    loader.AddStyle("big", {{"font-size", "80"}, {"color", "#FFC53D"}});
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  Runtime runtime;
  Scene* scene = nullptr;
};

TEST_F(Layouts, BuildsBindsAndWakesAfterBinding) {
  Node& card = LayoutLoader::Global().Instantiate("ui/card.xml", scene->Root());
  auto* view = card.GetComponent<CardView>();
  ASSERT_NE(view, nullptr);
  // No frame has been stepped, so Instantiate itself must have called Awake, and just once.
  EXPECT_EQ(view->woken, 1);
  EXPECT_EQ(view->title->Text(), "Plain");
  EXPECT_EQ(view->price->Name(), "Price");
  EXPECT_EQ(view->greeting, "hello");
  EXPECT_EQ(view->count, 3);
  EXPECT_EQ(card.Size(), (Vec2{300, 200}));
  EXPECT_TRUE(LayoutLoader::Global().HasLayout("ui/card.xml"));
  EXPECT_FALSE(LayoutLoader::Global().HasLayout("ui/no_such_card.xml"));
  EXPECT_FALSE(LayoutLoader::Global().HasLayout("ui"));  // a folder is no layout
}

TEST_F(Layouts, IncludesTakeOverridesAndStylesApply) {
  Node& outer = LayoutLoader::Global().Instantiate("ui/uses_include.xml", scene->Root());
  Node* first = outer.Find("First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AnchoredPosition(), (Vec2{10, 20}));
  auto* plain = outer.Find("plain")->GetComponent<Label>();
  // Both values are those of the style "big", which the fixture registers.
  EXPECT_EQ(plain->Size(), 80);
  EXPECT_EQ(plain->GetColor(), Color::Hex(0xFFC53D));
}

TEST_F(Layouts, CloneRepointsReferencesIntoTheCopy) {
  Node& card = LayoutLoader::Global().Instantiate("ui/card.xml", scene->Root());
  // Switched off and changed before cloning, so the copy has to take over the present state and
  // not what the XML says.
  card.SetActive(false);
  card.GetComponent<CardView>()->greeting = "changed";
  Node& copy = LayoutLoader::Clone(card, scene->Root());
  auto* copied = copy.GetComponent<CardView>();
  EXPECT_FALSE(copy.ActiveSelf());
  EXPECT_FALSE(copied->HasWoken());  // an inactive template's copy stays unwoken
  copy.SetActive(true);
  EXPECT_TRUE(copied->HasWoken());
  EXPECT_EQ(copied->greeting, "changed");
  // Compares node addresses, since both titles have the same name and text: a handle copied as it
  // stands would still lead to the first card.
  EXPECT_EQ(&copied->title->GetNode(), copy.FindDescendant("title"));
  EXPECT_NE(&copied->title->GetNode(), card.FindDescendant("title"));
}

TEST_F(Layouts, FaultsNameTheFileAndLine) {
  struct Case {
    const char* file;
    const char* message;
  };
  // Each message is looked for as a part of what(), so a case may give just the piece that
  // matters, as "nest too deep" does for a layout that includes itself.
  const Case cases[] = {
      {"ui/broken_attribute.xml", "ui/broken_attribute.xml:2: <label> has no attribute 'sise'"},
      {"ui/broken_bind.xml", "ui/broken_bind.xml:3: CardView binds 'title', which is not in the layout"},
      {"ui/broken_picture.xml", "ui/broken_picture.xml:3: picture 'ui/nothing_here' does not exist"},
      {"ui/missing.xml", "ui/missing.xml"},
      {"ui/self_include.xml", "nest too deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      LayoutLoader::Global().Instantiate(c.file, scene->Root());
      ADD_FAILURE() << "loaded";
    } catch (const LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // A failed load leaves nothing behind.
  EXPECT_EQ(scene->Root().ChildCount(), 0u);
}

}  // namespace
