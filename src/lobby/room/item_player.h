#pragma once
// One player's place in the pre-match room: the hero picture, the nickname,
// the ready mark and the mark of a player whose hero is not known. The room
// fills it; it has no behaviour of its own.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace lobby {

class ItemPlayer : public engine::Component {
 public:
  QC_COMPONENT(ItemPlayer)
  void Bind(engine::Binder& binder) override;

  engine::Handle<engine::Image> imgHero;
  engine::Handle<engine::Label> txtNickname;
  engine::Handle<engine::Image> iconReady;
  engine::Handle<engine::Image> imgOtherPlayer;
  std::int64_t userId = -1;  // -1 for an empty place
};

}  // namespace lobby
