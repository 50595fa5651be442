// Text in a layout with the game's real fonts: a wrapped line is as tall as
// the width its column gives it makes it.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/fit_content.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/register_layout.h"

namespace {

using namespace engine;

TEST(WrappedTextLayout, ALineIsAsTallAsItsColumnsWidthMakesIt) {
  HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  app::SetUpGame();
  RegisterLayoutWidgets(LayoutLoader::Global(), ComponentRegistry::Global());
  host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Node& canvas = host.GetRuntime().LoadSceneNow("Test").Root().AddChild("canvas");
  canvas.AddComponent<Canvas>();
  host.Frame(1.0 / 60);

  Node& column = canvas.AddChild("chat");
  column.SetSize({400, 10});
  auto& layout = column.AddComponent<ColumnLayout>();
  // The layout sets both sides of the line but stretches only its width. FitContent then fits the
  // column's height alone, so the 400 stays fixed while the 10 is only a start value that the pass
  // replaces.
  layout.SetControlSize(true, true);
  layout.SetExpandChildren(true, false);
  column.AddComponent<FitContent>().SetFit(false, true);
  Node& line = column.AddChild("line");
  auto& label = line.AddComponent<Label>();
  label.SetWrap(true);
  label.SetText("Mất kết nối được tới máy chủ, the game tries again in a moment");

  LayoutPass::RunNow(column);
  // Asked without a width, the label answers for unwrapped text, which gives the height of one
  // line. Two lines come to about twice that, so the factor 1.5 below separates wrapped from
  // unwrapped.
  float one_line = label.PreferredSize().y;
  EXPECT_EQ(line.Size().x, 400);
  EXPECT_EQ(line.Size().y, label.PreferredSize(400).y);
  EXPECT_GT(line.Size().y, 1.5f * one_line) << "wrapped onto several lines";
  EXPECT_EQ(column.Size().y, line.Size().y);

  // Holds the height found at width 400. At 1600 the same text needs fewer lines, so the second
  // pass must measure again and shrink both line and column.
  float narrow = line.Size().y;
  column.SetSize({1600, 10});
  LayoutPass::RunNow(column);
  EXPECT_LT(line.Size().y, narrow);
  EXPECT_EQ(column.Size().y, line.Size().y);
}

}  // namespace
