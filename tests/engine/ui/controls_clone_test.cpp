// A layout may clone a node holding controls (a row of a list): the copy
// keeps the fields, uses its own parts and has none of the listeners.
#include <gtest/gtest.h>

#include "engine/scene/layout_loader.h"
#include "engine/ui/controls_fixture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

using namespace engine;

namespace {

struct ControlsClone : testing_support::Controls {
  // The base class is constructed before this member, so screen and canvas are already set when
  // the initialiser reads them.
  Node& copy = LayoutLoader::Clone(*screen, *canvas);
  template <typename T>
  T& Copied(const char* name) {
    // Searches below the copy, while Get searches below the original screen. The same node names
    // occur in both.
    return *copy.FindDescendant(name)->GetComponent<T>();
  }
};

TEST_F(ControlsClone, CopiesKeepFieldsUseTheirOwnPartsAndHaveNoListeners) {
  int heard = 0;
  Get<Slider>("volume").AddListener([&](float) { ++heard; });
  Get<Dropdown>("language").AddListener([&](int) { ++heard; });
  Get<InputField>("user").EditEnded().Add([&](const std::string&) { ++heard; });

  auto& volume = Copied<Slider>("volume");
  EXPECT_EQ(volume.Value(), 5);
  EXPECT_EQ(volume.MaxValue(), 10);
  volume.SetValue(10);
  // The knob's anchor is the value's share of the range: 10 of 10 puts it at 1, while the
  // original's 5 of 10 stays at 0.5. A copy still tied to the original's knob would move the wrong
  // one.
  EXPECT_EQ(volume.GetNode().Find("knob")->LayoutIfAny()->anchor_min.x, 1);
  EXPECT_EQ(Get<Slider>("volume").GetNode().Find("knob")->LayoutIfAny()->anchor_min.x, 0.5f);

  auto& language = Copied<Dropdown>("language");
  EXPECT_EQ(language.Options().size(), 3u);
  language.SetValue(1);
  EXPECT_EQ(language.GetNode().Find("caption")->GetComponent<Label>()->Text(), "Tiếng Việt");
  EXPECT_EQ(Get<Dropdown>("language").GetNode().Find("caption")->GetComponent<Label>()->Text(), "English");

  auto& user = Copied<InputField>("user");
  EXPECT_EQ(user.CharacterLimit(), 24);
  user.Focus();
  Type("Ann");
  Keys({"Return"});
  EXPECT_EQ(user.GetNode().Find("area/text")->GetComponent<Label>()->Text(), "Ann");
  EXPECT_EQ(Get<InputField>("user").Text(), "");
  // Two values changed and one edit ended on the copies, and none of that may reach listeners
  // added to the originals.
  EXPECT_EQ(heard, 0);
}

}  // namespace
