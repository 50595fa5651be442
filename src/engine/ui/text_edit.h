#pragma once
// The text of an input field being edited: the characters, the caret and the
// selection, with the moves and deletions of a text box. Positions count
// Unicode code points, and the caret never stops between a letter and a
// combining mark that follows it, so that a move or a Backspace takes a
// whole character ("ấ" written as a + two marks included).
#include <string>
#include <string_view>

namespace engine {

class TextEdit {
 public:
  // UTF-8 in and out; an invalid byte sequence reads as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(std::u32string_view chars);
  // Marks that belong to the character before them.
  static bool IsCombining(char32_t c);

  const std::u32string& Chars() const { return chars_; }
  std::string Text() const { return Encode(chars_); }
  size_t Length() const { return chars_.size(); }
  // Replaces everything; the caret goes to the end.
  void SetText(std::u32string chars);

  // The selection runs from the anchor to the caret (either way round).
  size_t Caret() const { return caret_; }
  size_t Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::u32string Selected() const {
    return chars_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
  }

  // Moves the caret (to the nearest character boundary at or before
  // `position`); with `extend` the anchor stays and the selection grows.
  void SetCaret(size_t position, bool extend);
  void Select(size_t anchor, size_t caret);
  void SelectAll() { Select(0, chars_.size()); }
  // Without `extend`, a move first collapses a selection to its side.
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void Home(bool extend) { SetCaret(0, extend); }
  void End(bool extend) { SetCaret(chars_.size(), extend); }

  // Replaces the selection, if any, with `chars` and puts the caret after them.
  void Insert(std::u32string_view chars);
  // Each deletes the selection, or else the character before / after the
  // caret; false when there was nothing to delete.
  bool Backspace();
  bool Delete();
  bool DeleteSelection();

 private:
  size_t Before(size_t position) const;  // the boundary before `position`
  size_t After(size_t position) const;   // the boundary after `position`

  std::u32string chars_;
  size_t caret_ = 0, anchor_ = 0;
};

}  // namespace engine
