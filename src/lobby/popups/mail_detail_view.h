#pragma once
// The mail popup's detail pane: a text mail, or a gift mail with its receive
// button, for the mail at the index it remembers.
//
// Parts: "txtTitle", "txtTime", "goMailText" with "txtContent", "goMailImage"
// with "txtContent2", and "btnReceive" (a button with a "text" label).
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class MailDetailView : public engine::Component {
 public:
  QC_COMPONENT(MailDetailView)

  void ShowMailText(int index, const std::string& title, const std::string& time, const std::string& content);
  // The gift's id is not pictured; the receive button is off once received.
  void ShowMailImage(int index, const std::string& title, const std::string& time, const std::string& content,
                     std::uint8_t state, std::int16_t giftId);
  void ClearDetail();

  int CachedIndex() const { return cachedIndex; }

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  void OnClickReceive();

  engine::Handle<engine::Label> txtTitle, txtTime, txtContent, txtContent2;
  engine::Handle<engine::Node> goMailText, goMailImage;
  engine::Handle<engine::Button> btnReceive;
  int cachedIndex = -1;
};

}  // namespace lobby
