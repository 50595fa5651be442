#pragma once
// Reads the project's layer table into PhysicsLayers: names by number, and
// the pairs of layers that never meet (every other pair does).
//
//   <physics-layers>
//     <layer number="9" name="Player"/>
//     <apart a="Player" b="Player"/>   <!-- names or numbers -->
//   </physics-layers>
//
// A bad entry (a number outside 0..31, a name given twice, an unknown layer
// in a pair, an unknown element or attribute) throws LayoutError naming the
// file and line, and leaves the table as it was.
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers;

class PhysicsLayersFile {
 public:
  // `file` names the text in errors ("data/physics_layers.xml").
  static void Apply(std::string_view text, const std::string& file, PhysicsLayers& layers);
  // Reads an asset through the layout loader's asset root.
  static void Load(const std::string& file, PhysicsLayers& layers);
};

}  // namespace engine
