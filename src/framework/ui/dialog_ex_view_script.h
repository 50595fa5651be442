#pragma once
// The dialog service: one per run, reached through `Instance`. It gives
// every screen the same messages: a one-button dialog (ShowDialog), a
// two-button confirmation (ShowFullPopup), a loading overlay that hides
// itself after 20 s, a notice that slides in for 2.5 s, an item description
// at a point, and the Back key (Escape): a first press shows a toast asking
// for a second, and a second press within a second quits.
//
// At most one dialog is open: a new one replaces it without calling its
// callbacks. Dialogs are made from the template `template_file` under one of
// three layers, drawn in the order normal, important, prioritised.
//
// Parts (ui/dialog_service.xml): "Loading", "Notify" with "text",
// "TranNomal", "TranImportant", "TranPrioritize", the tooltip
// "ItemDescription" and the toast "Toast" with "text".
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class Label;
class Tooltip;
class CanvasGroup;
}  // namespace engine

namespace framework {

class PopupViewScript;

class DialogExViewScript : public engine::Component {
 public:
  QC_COMPONENT(DialogExViewScript)
  // The parent layer of a new dialog.
  enum class depth : int32_t { nomarl = 0, important = 1, prioritize = 2 };

  // The live service, or nullptr.
  static DialogExViewScript* Instance();

  // `Tittle` and `Cancelable` are accepted and have no effect: the title is
  // the template's, and only a button or the time-out closes a dialog. A
  // `time` above 0 closes the dialog after that many seconds.
  PopupViewScript* ShowDialog(const std::string& Msg, std::function<void()> OkClick = {},
                              const std::string& Tittle = "popup_tittle_thongbao",
                              const std::string& OkLabel = "OK", bool Cancelable = true,
                              depth depth = depth::nomarl, float time = -1);
  PopupViewScript* ShowFullPopup(const std::string& Msg, std::function<void()> OkClick = {},
                                 std::function<void()> CancelClick = {},
                                 const std::string& Tittle = "popup_tittle_thongbao",
                                 const std::string& OkLabel = "OK", const std::string& CancelLabel = "Cancel",
                                 bool Cancelable = true, depth depth = depth::nomarl, float time = -1,
                                 std::function<void()> CallbackNoAction = {});
  void ShowLoading(bool isShow);
  void ShowNotification(const std::string& Msg);
  // `pos` is a world point; the panel stands above it, inside the screen.
  void ShowItemDescription(const std::string& mgs, engine::Vec2 pos);
  void HideItemDescription();

  // The layout file of the dialog template.
  void SetTemplate(std::string file) { template_file_ = std::move(file); }
  bool IsLoadingShown() const;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PopupViewScript* MakeDialog(depth depth);
  engine::Routine HideLoadingLater();
  engine::Routine SlideNotice(std::string message);
  engine::Routine ShowToast();

  engine::Handle<engine::Node> Loading, Notify, TranNomal, TranImportant, TranPrioritize, Toast;
  engine::Handle<engine::Label> txtNotify, toastText_;
  engine::Handle<engine::CanvasGroup> toastGroup_;
  engine::Handle<engine::Tooltip> itemDescription_;
  engine::RoutineId mIEnumNoti, mIEnumLoading, toastRoutine_;
  // Game time of the last Escape press that showed the toast; none before
  // the first, so that a first press never quits.
  std::optional<double> _timePressEscape;
  std::string template_file_ = "ui/popup_dialog.xml";
};

}  // namespace framework
