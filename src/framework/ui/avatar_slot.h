#pragma once
// An avatar picture that may be shown on a reused row. An avatar is a number
// 0-255 (a picture of the game, "avatars/avatar_N", or else the game data's
// avatar of that number) or an http or https
// address, fetched by the remote-images service (ImageUtilities); anything
// else shows no picture. Each Show forgets what an earlier one still waits
// for, so a late download never lands on a row that now shows someone else.
//
// In a layout, on an <image>: <component type="AvatarSlot"/>.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace framework {

class AvatarSlot : public engine::Component {
 public:
  QC_COMPONENT(AvatarSlot)
  // Fetches an address and calls `done` with the picture it made, or never.
  using Fetch =
      std::function<void(const std::string& address, std::function<void(const std::string& picture)> done)>;
  // Stands in for the remote-images service (tests); empty restores it.
  static void SetFetch(Fetch fetch);

  void Show(const std::string& avatar);
  // The picture of a numbered avatar, or empty for a number outside 0-255.
  static std::string NumberedPicture(int number);

 protected:
  void Awake() override;

 private:
  // The hidden display that the remote-images service fills.
  engine::Image& Download();
  engine::Handle<engine::Image> image_;
  uint64_t shown_ = 0;  // counts Shows; a download answers the one that asked
};

}  // namespace framework
