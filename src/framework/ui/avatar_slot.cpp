#include "framework/ui/avatar_slot.h"

#include <charconv>

#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/platform/image_utilities.h"

namespace framework {
namespace {

constexpr int kLastNumber = 255;
constexpr char kDownload[] = "download";

AvatarSlot::Fetch& CurrentFetch() {
  static AvatarSlot::Fetch fetch;
  return fetch;
}

bool IsAddress(const std::string& text) {
  return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

void AvatarSlot::SetFetch(Fetch fetch) { CurrentFetch() = std::move(fetch); }

std::string AvatarSlot::NumberedPicture(int number) {
  if (number < 0 || number > kLastNumber) return {};
  return "avatars/avatar_" + std::to_string(number);
}

void AvatarSlot::Awake() { image_ = GetNode().GetComponent<engine::Image>(); }

engine::Image& AvatarSlot::Download() {
  if (engine::Node* held = GetNode().Find(kDownload))
    if (auto* image = held->GetComponent<engine::Image>()) return *image;
  engine::Node& held = GetNode().AddChild(kDownload);
  held.SetActive(false);
  return held.AddComponent<engine::Image>();
}

void AvatarSlot::Show(const std::string& avatar) {
  if (!image_) image_ = GetNode().GetComponent<engine::Image>();
  uint64_t ticket = ++shown_;
  image_->SetSprite("");
  int number = 0;
  auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), number);
  if (error == std::errc() && end == avatar.data() + avatar.size() && !avatar.empty()) {
    std::string picture = NumberedPicture(number);
    if (!picture.empty() && engine::SpriteCache::Exists(picture))
      image_->SetSprite(picture);
    else  // the avatars of the game's data tables
      Vantor::Utilities::ImageUtilities::LoadAvatar(image_, avatar, {});
    return;
  }
  if (!IsAddress(avatar)) return;
  engine::Handle<AvatarSlot> self(this);
  auto land = [self, ticket](const std::string& picture) {
    if (!self || self->shown_ != ticket || !self->image_) return;
    self->image_->SetSprite(picture);
  };
  if (CurrentFetch()) {
    CurrentFetch()(avatar, land);
    return;
  }
  // The remote-images service fills a display of its own, hidden below this
  // one, and the picture moves over only if this is still what the slot shows.
  Vantor::Utilities::ImageUtilities::LoadImage(&Download(), avatar, [land, avatar] { land(avatar); });
}

}  // namespace framework
