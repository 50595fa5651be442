/*
 * Feeds layer tables written as XML to PhysicsLayersFile and checks what ends up in the
 * process-wide PhysicsLayers: names, numbers, masks and which pairs collide. Two tests pass the
 * text straight to Apply, and the last loads a real table through LayoutLoader's asset root.
 * Because both the table and the root are global, the fixture resets the layers around each test
 * and the last test puts the old root back after loading.
 */
#include "engine/physics/physics_layers_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/physics/physics_layers.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"

using namespace engine;

namespace {

struct LayersFile : ::testing::Test {
  LayersFile() { layers.Reset(); }
  ~LayersFile() override { layers.Reset(); }
  PhysicsLayers& layers = PhysicsLayers::Global();
};

TEST_F(LayersFile, NamesLayersAndKeepsTheListedPairsApart) {
  PhysicsLayersFile::Apply(R"(<physics-layers>
    <layer number="8" name="Ground"/>
    <layer number="9" name="Player"/>
    <layer number="10" name="Enemy"/>
    <apart a="Player" b="Player"/>
    <apart a="Enemy" b="20"/>
  </physics-layers>)",
                           "layers.xml", layers);
  EXPECT_EQ(layers.Find("Player"), 9);
  EXPECT_EQ(layers.Name(8), "Ground");
  EXPECT_FALSE(layers.Collides(9, 9));
  // The pair was declared as Enemy and 20 but is asked as 20 and 10, so a name and a bare number
  // may be mixed and the order of the two does not matter.
  EXPECT_FALSE(layers.Collides(20, 10));
  EXPECT_TRUE(layers.Collides(9, 10));
  EXPECT_TRUE(layers.Collides(8, 9));
  EXPECT_TRUE(layers.Collides(10, 10));
}

TEST_F(LayersFile, ABadEntryNamesTheFileAndLineAndChangesNothing) {
  layers.SetName(3, "Kept");
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"<physics-layers>\n<layer number=\"32\" name=\"Far\"/></physics-layers>",
       "x.xml:2: '32' is not a layer"},
      {"<physics-layers>\n<layer number=\"-1\" name=\"Low\"/></physics-layers>",
       "x.xml:2: '-1' is not a layer"},
      {"<physics-layers>\n<layer name=\"Ground\"/></physics-layers>", "x.xml:2: <layer> needs number"},
      {"<physics-layers><layer number=\"8\" name=\"Ground\"/>\n<layer number=\"9\" name=\"Ground\"/>"
       "</physics-layers>",
       "x.xml:2: two layers are named 'Ground'"},
      {"<physics-layers><layer number=\"8\" name=\"Ground\"/>\n\n<apart a=\"Ground\" b=\"Sky\"/>"
       "</physics-layers>",
       "x.xml:3: no layer is named 'Sky'"},
      {"<physics-layers>\n<apart a=\"1\" c=\"2\"/></physics-layers>",
       "x.xml:2: <apart> has no attribute 'c'"},
      {"<physics-layers>\n<matrix/></physics-layers>", "x.xml:2: unknown element <matrix>"},
      {"<physics-layers>\n<layer", "x.xml:2: "},
  };
  // Cases share one table with no reset between them, so anything a rejected text left behind,
  // such as Ground on layer 8, would carry over to the next case and to the checks after the loop.
  for (const auto& c : cases) {
    try {
      PhysicsLayersFile::Apply(c.text, "x.xml", layers);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LayoutError& error) {
      // A substring is enough here, which lets the last case pin just the file and line and leave
      // the XML parser's own wording open.
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(layers.Name(3), "Kept");
  EXPECT_TRUE(layers.Collides(8, 8));
}

TEST_F(LayersFile, TheGamesTableKeepsTheNumbersItsQueriesUse) {
  LayoutLoader& loader = LayoutLoader::Global();
  std::string old_root = loader.AssetRoot();
  loader.SetAssetRoot(
      (std::filesystem::path(QC_TEST_ASSETS).parent_path().parent_path().parent_path() / "assets").string());
  PhysicsLayersFile::Load("data/physics_layers.xml", layers);
  loader.SetAssetRoot(old_root);
  // A mask has one bit per layer number: 8448 is 256 + 8192, bits 8 and 13. Player is bit 9 (512)
  // and Enemy bit 10 (1024).
  EXPECT_EQ(layers.Mask({"Ground", "Soft"}), 8448u);
  EXPECT_EQ(layers.Mask({"Player"}), 512u);
  EXPECT_EQ(layers.Mask({"Enemy"}), 1024u);
  EXPECT_FALSE(layers.Collides(9, 9)) << "heroes pass through each other";
  EXPECT_TRUE(layers.Collides(9, 8));
  EXPECT_TRUE(layers.Collides(9, 13));
}

}  // namespace
