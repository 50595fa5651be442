/*
 * Converts between UTF-8 and code points, and edits a string around a caret and an anchor. Moves
 * go through SetCaret, which snaps to a character boundary, while deletions find the far end of a
 * character with Before or After. Insert, Backspace and Delete remove a selection first and leave
 * caret and anchor together.
 */
#include "engine/ui/text_edit.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string TextEdit::Decode(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    int extra = byte < 0x80           ? 0
                : (byte >> 5) == 0x6  ? 1
                : (byte >> 4) == 0xE  ? 2
                : (byte >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one to three extra
    // bytes. For C3 A9 it gives 3, and (3 << 6) | 0x29 is U+00E9.
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    size_t j = 1;
    for (; j <= static_cast<size_t>(extra) && i + j < utf8.size(); ++j) {
      auto next = static_cast<unsigned char>(utf8[i + j]);
      if ((next & 0xC0) != 0x80) break;
      code = (code << 6) | (next & 0x3F);
    }
    bool complete = j == static_cast<size_t>(extra) + 1;
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    bool valid = complete && code >= kLeast[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    out.push_back(valid ? code : kReplacement);
    // A cut sequence skips only the bytes that fitted it, so the byte that broke it is read
    // afresh: E2 82 41 gives U+FFFD and then A.
    i += complete ? j : std::max<size_t>(j, 1);
  }
  return out;
}

std::string TextEdit::Encode(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // U+20AC, for example, becomes E2 82 AC: its top 4 bits, then two groups of 6.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool TextEdit::IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F);
}

void TextEdit::SetText(std::u32string chars) {
  chars_ = std::move(chars);
  caret_ = anchor_ = chars_.size();
}

size_t TextEdit::Before(size_t position) const {
  if (position == 0) return 0;
  // Passes over marks to reach their letter: after a letter with two marks, position 3 steps
  // through 2 and 1 to 0.
  --position;
  while (position > 0 && IsCombining(chars_[position])) --position;
  return position;
}

size_t TextEdit::After(size_t position) const {
  if (position >= chars_.size()) return chars_.size();
  ++position;
  while (position < chars_.size() && IsCombining(chars_[position])) ++position;
  return position;
}

void TextEdit::SetCaret(size_t position, bool extend) {
  // The end of the text is a boundary with no character to test, so the loop below leaves it
  // alone.
  position = std::min(position, chars_.size());
  while (position > 0 && position < chars_.size() && IsCombining(chars_[position])) --position;
  caret_ = position;
  if (!extend) anchor_ = caret_;
}

void TextEdit::Select(size_t anchor, size_t caret) {
  // The anchor must come first: this call moves both ends, and the next moves only the caret.
  SetCaret(anchor, false);
  SetCaret(caret, true);
}

void TextEdit::MoveLeft(bool extend) {
  if (HasSelection() && !extend)
    SetCaret(SelectionStart(), false);
  else
    SetCaret(Before(caret_), extend);
}

void TextEdit::MoveRight(bool extend) {
  if (HasSelection() && !extend)
    SetCaret(SelectionEnd(), false);
  else
    SetCaret(After(caret_), extend);
}

void TextEdit::Insert(std::u32string_view chars) {
  // Leaves the caret at the start of the gap, so the new text lands where the selection was.
  // `chars` must not be a view of chars_, which this call can change.
  DeleteSelection();
  chars_.insert(caret_, chars);
  caret_ += chars.size();
  anchor_ = caret_;
}

bool TextEdit::DeleteSelection() {
  if (!HasSelection()) return false;
  size_t start = SelectionStart();
  chars_.erase(start, SelectionEnd() - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEdit::Backspace() {
  if (DeleteSelection()) return true;
  if (caret_ == 0) return false;
  size_t start = Before(caret_);
  chars_.erase(start, caret_ - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEdit::Delete() {
  if (DeleteSelection()) return true;
  if (caret_ >= chars_.size()) return false;
  // The caret stays put, and with no selection the anchor already equals it.
  chars_.erase(caret_, After(caret_) - caret_);
  return true;
}

}  // namespace engine
