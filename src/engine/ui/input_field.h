#pragma once
// A one-line text box. A press focuses it and places the caret; typing,
// paste and the input method's composition (shown at the caret, underlined)
// edit the text; Backspace and Delete take whole characters, not bytes.
// Keys: Left/Right/Home/End (with Shift to select), Ctrl+A/C/X/V, Enter
// submits, Tab moves to the next field of the same screen (Shift+Tab back).
// A password shows a mark for each character, its composition too, and
// refuses copy and cut.
//
// Focus is one field for the whole process. Focusing turns on the
// platform's text entry (the on-screen keyboard); losing focus (Enter, Tab,
// a press elsewhere, the field going inactive) ends the edit and runs the
// end-edit listeners with the text. Enter runs the submit listeners after.
//
// The content type and the character limit (code points; 0 for none) hold
// for typed and pasted text and for SetText alike.
//
// Parts (children made by the <input> element): "area" holding "selection",
// "text", "placeholder", "composition" and "caret"; "measure", inactive,
// sizes text.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/layout_call.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/uncopied.h"

namespace engine {

class InputField : public Component, public PointerTarget {
 public:
  QC_COMPONENT(InputField)
  enum class ContentType { Standard, Integer, Alphanumeric, Email };

  const std::string& Text() const { return text_; }
  // Keeps what the content type allows, up to the limit; the caret goes to the end.
  void SetText(std::string_view text);
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string text);
  bool Password() const { return password_; }
  void SetPassword(bool password);
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return content_type_; }
  void SetContentType(ContentType type);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Pictures of the box when idle and when focused, by asset path.
  void SetPictures(std::string normal, std::string focused);

  // Listeners get the text. Enter runs end-edit, then submit.
  Listeners<std::string>& EditEnded() { return end_edit_; }
  Listeners<std::string>& Submitted() { return submit_; }
  // Methods called with the text, bound in the layout.
  void SetLayoutCalls(LayoutCall end_edit, LayoutCall submit);

  // The caret and selection, in code points.
  size_t CaretPosition() const { return edit_.Caret(); }
  size_t SelectionAnchor() const { return edit_.Anchor(); }
  std::string SelectedText() const { return TextEdit::Encode(edit_.Selected()); }
  void Select(size_t anchor, size_t caret);
  // What the box shows now: masked, with the composition at the caret.
  std::string ShownText() const;

  bool IsFocused() const;
  // Takes the focus (ending the edit of the field that had it); the caret
  // goes to the end.
  void Focus();
  // Ends the edit: end-edit listeners run.
  void Unfocus();
  static InputField* Focused();
  // Ends the focused field's edit, if any.
  static void ClearFocus();
  // The event system calls this on every press, before it is delivered,
  // with the node hit (nullptr for none): a press outside the focused field
  // ends its edit.
  static void PointerPressed(const Node* pressed);

  uint32_t PointerKinds() const override { return kDown | kBeginDrag | kDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Awake() override { Show(); }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Inserts typed or pasted text, dropping what the field does not take.
  void Type(std::string_view utf8);
  bool Accepts(const TextEdit& edit, char32_t c) const;
  void HandleKeys();
  // A key that repeats while held (after a delay), like the system's.
  bool Pressed(std::string_view key);
  void Changed();
  void EndEdit(bool keep_text_entry);
  void Submit();
  void FocusNeighbour(bool backwards);
  // The caret position nearest a world point.
  size_t CharacterAt(Vec2 world);
  float Measure(std::u32string_view chars);
  // The text as shown: masked when it is a password.
  std::u32string ShownChars() const;
  bool CaretShown() const;
  void Show();

  TextEdit edit_;
  std::string text_;  // edit_'s text, as UTF-8
  std::string placeholder_;
  bool password_ = false;
  int limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  bool interactable_ = true;
  std::string normal_picture_ = "ui/field", focused_picture_ = "ui/field_focused";
  LayoutCall on_end_edit_, on_submit_;
  Listeners<std::string> end_edit_, submit_;
  // Shown window of the text, first character; and when the caret blink began.
  size_t first_shown_ = 0, last_shown_ = 0;
  double blink_start_ = 0;
  std::string repeat_key_;
  double repeat_at_ = 0;
  std::string shown_composition_;
};

}  // namespace engine
