#pragma once
// One row of the mail list: the mail's title (cut to fit), an unread dot, a
// selection highlight that fades in and out, and a delete button shown on
// the chosen row. Its buttons hand the row's index to the list's callbacks.
//
// Parts: "btnItem", "txtTitle", "imgSelected", "goNoti", "btnDelete", and
// optionally "icon" (an opened letter once read).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class MailItemView : public engine::Component {
 public:
  QC_COMPONENT(MailItemView)
  using RowHandler = std::function<void(int index)>;

  // The longest title shown whole, and how much of a longer one shows before "...".
  static constexpr std::size_t kLongestTitle = 36, kCutTitle = 33;
  static std::string ShownTitle(const std::string& title);

  void ShowInfor(int index, const std::string& title, std::uint8_t state, bool canDelete);
  void OnSelect();
  void OnDeSelect();
  // Drops the index and both callbacks.
  void DisableRow();

  int CachedIndex() const { return cachedIndex; }
  bool UnreadShown() const;

  RowHandler dlgItemClickHandler, dlgItemDeleteHandler;

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Label> txtTitle;
  engine::Handle<engine::Image> imgSelected, icon_;
  engine::Handle<engine::Button> btnItem, btnDelete;
  engine::Handle<engine::Node> goNoti;
  int cachedIndex = -1;
};

}  // namespace lobby
