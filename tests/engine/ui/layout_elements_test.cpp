/*
 * Checks that layout attributes in XML become the right components and values, and that mistaken
 * ones are refused with their place in the file. Both tests load small layouts through the shared
 * fixture, and the first also runs a frame to see the sizes that result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/binder.h"
#include "engine/ui/fit_content.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_fixture.h"
#include "engine/ui/rect_mask.h"

using namespace engine;
using testing_support::LayoutFixture;

namespace {

using LayoutElementsTest = LayoutFixture;

TEST_F(LayoutElementsTest, AnyElementCarriesClipFitAndLayoutSizes) {
  Node& panel = Load(R"(<node name="panel" size="100 100" clip="true">
                          <mask name="ticker" size="50 10"/>
                          <column name="list" fit="both"><node name="skipped" size="10 10" ignore-layout="true"/></column>
                          <node name="item" preferred="-1 120" flexible="1 -1"/>
                        </node>)");
  EXPECT_TRUE(panel.GetComponent<RectMask>());
  EXPECT_TRUE(panel.Find("ticker")->GetComponent<RectMask>());
  auto* fit = panel.Find("list")->GetComponent<FitContent>();
  ASSERT_TRUE(fit);
  EXPECT_TRUE(fit->Fits(Axis::kHorizontal) && fit->Fits(Axis::kVertical));
  auto* item = panel.Find("item")->GetComponent<LayoutElement>();
  ASSERT_TRUE(item);
  // The -1 is kept as written on its own axis, so one axis can be set without the other.
  EXPECT_EQ(item->Preferred(), (Vec2{-1, 120}));
  EXPECT_EQ(item->Flexible(), (Vec2{1, -1}));
  Frames(1);
  // The list fits both axes and its one child is ignored, so it shrinks to nothing instead of 10 x
  // 10.
  EXPECT_EQ(panel.Find("list")->Size(), (Vec2{0, 0})) << "an ignored child is not content";
}

TEST_F(LayoutElementsTest, AMistakenValueFailsWithTheFileAndLine) {
  const char* mistakes[] = {
      R"(<row align="middle"/>)",
      R"(<column control="sideways"/>)",
      R"(<grid columns="2" rows="2"/>)",
      R"(<grid columns="0"/>)",
      R"(<scroll direction="up"/>)",
      R"(<scroll layout="table"/>)",
      R"(<node fit="diagonal"/>)",
      R"(<dots/>)",
      R"(<row spacing="wide"/>)",
      R"(<column padding="1 2 3"/>)",
      R"(<dots pages="p" on="ui/missing"/>)",
  };
  for (const char* xml : mistakes) {
    try {
      Load(std::string("<node>\n  ") + xml + "\n</node>");
      // Records the failure without stopping, so the remaining mistakes are still tried.
      ADD_FAILURE() << xml << " loaded";
    } catch (const LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(".xml:2: "), std::string::npos) << error.what();
    }
  }
}

}  // namespace
