#pragma once
// What a map's object was in the editor, kept on the node built from it:
// spawn points, flag bases and the like are found by type and read their
// properties.
#include <string>

#include "engine/maps/tiled_map.h"
#include "engine/scene/component.h"

namespace engine {

class MapObject : public Component {
 public:
  QC_COMPONENT(MapObject)
  MapObject() = default;
  explicit MapObject(const TiledMap::Object& object)
      : id_(object.id), type_(object.type), properties_(object.properties) {}

  int Id() const { return id_; }
  const std::string& Type() const { return type_; }
  const TiledMap::Properties& Properties() const { return properties_; }

 private:
  int id_ = 0;
  std::string type_;
  TiledMap::Properties properties_;
};

}  // namespace engine
