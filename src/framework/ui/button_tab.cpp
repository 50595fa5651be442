#include "framework/ui/button_tab.h"

#include "engine/render/sprite_cache.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/letter_case.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace framework {

void ButtonTab::Bind(engine::Binder& binder) {
  binder.Field("off", bgSprite[0]).Field("on", bgSprite[1]);
  binder.Field("off-color", nameColor[0]).Field("on-color", nameColor[1]);
  binder.Field("use-background", useBgImage);
  for (const auto& picture : bgSprite)
    if (!picture.empty() && !engine::SpriteCache::Exists(picture))
      binder.Fail("picture '" + picture + "' does not exist");
  binder.Bind("notice", notice, true);
  // Found here rather than when waking, so that a strip may choose its
  // first tab before its tabs wake.
  engine::Node& node = GetNode();
  bgButton = node.GetComponent<engine::Image>();
  bgImage = node.ChildCount() > 0 ? node.Child(0).GetComponent<engine::Image>() : nullptr;
  name = nullptr;
  for (const auto& child : node.Children())
    if (auto* label = child->GetComponentInChildren<engine::Label>(true)) {
      name = label;
      break;
    }
}

void ButtonTab::Awake() {
  engine::Node& node = GetNode();
  if (node.ChildCount() > 0) node.Child(0).SetActive(useBgImage);
  if (useBgImage && bgButton) bgButton->SetColor(engine::Color{0, 0, 0, 0});
}

void ButtonTab::SetActive(bool isActive) {
  active_ = isActive;
  const std::string& picture = bgSprite[isActive ? 1 : 0];
  if (bgButton && !picture.empty()) {
    bgButton->SetSprite(picture);
    bgButton->SetNativeSize();
  }
  if (useBgImage && bgImage && !picture.empty()) {
    bgImage->SetSprite(picture);
    bgImage->SetNativeSize();
  }
  if (!name) return;
  name->SetOutline(!isActive);
  name->SetColor(nameColor[isActive ? 1 : 0]);
  name->SetBold(isActive);
  const std::string& text = name->Text();
  if (text.empty()) return;
  std::string shown = name->ShownText();
  name->SetText(isActive ? engine::LetterCase::Upper(shown) : engine::LetterCase::Capitalise(shown));
}

void ButtonTab::ShowNotice(bool active) {
  if (notice) notice->SetActive(active);
}

void ButtonTab::SetText(const std::string& txt) {
  if (name) name->SetText(txt);
}

}  // namespace framework
