/*
 * Turns typed text, keys and pointer events into edits of one line, and lays the part that fits
 * out on child nodes. Update passes the frame's typed text to Type and then runs HandleKeys; edits
 * land in edit_, Changed copies them to text_, and Show redraws from edit_. SetText and Type put
 * each character through the same Accepts test. Focus is one static handle shared by the fields,
 * and listeners run from EndEdit and Submit may destroy or disable a field, so callers hold a
 * Handle and test it before going on.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_part.h"

namespace engine {
namespace {

constexpr char32_t kMask = U'\u2022';     // shown for each character of a password
constexpr double kBlinkSeconds = 0.5;     // caret on, then off, for this long each
constexpr double kRepeatDelay = 0.5;      // a held key starts repeating after this
constexpr double kRepeatInterval = 0.05;  // and then repeats this often
// '@' and '.' are missing here because Accepts has rules of their own for them.
constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~";

Handle<InputField>& FocusSlot() {
  static Handle<InputField> focused;
  return focused;
}

double Now() { return Clock::Current().RealTime(); }

bool IsAsciiAlphanumeric(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

InputField* InputField::Focused() { return FocusSlot().Get(); }
bool InputField::IsFocused() const { return FocusSlot().Get() == this; }

void InputField::ClearFocus() {
  if (InputField* focused = Focused()) focused->Unfocus();
}

// Climbs from the node hit, so a press on one of the field's own children counts as inside. A null
// node skips the loop and ends the edit.
void InputField::PointerPressed(const Node* pressed) {
  InputField* focused = Focused();
  if (!focused) return;
  for (const Node* node = pressed; node; node = node->Parent())
    if (node == &focused->GetNode()) return;
  focused->Unfocus();
}

// --- settings ---

void InputField::SetText(std::string_view text) {
  // Built up from empty, so each character is judged against those already kept: for Integer,
  // "1-2" becomes "12", because the minus no longer comes first. No listener runs.
  TextEdit made;
  for (char32_t c : TextEdit::Decode(text)) {
    if (limit_ > 0 && made.Length() >= static_cast<size_t>(limit_)) break;
    if (Accepts(made, c)) made.Insert(std::u32string_view(&c, 1));
  }
  edit_ = std::move(made);
  text_ = edit_.Text();
  first_shown_ = 0;
  Show();
}

void InputField::SetPlaceholder(std::string text) {
  placeholder_ = std::move(text);
  if (auto* label = WidgetPart::Get<Label>(GetNode(), "area/placeholder")) label->SetText(placeholder_);
}

void InputField::SetPassword(bool password) {
  password_ = password;
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = std::max(0, limit);
  // Setting the text again trims what is already there to the new limit. The copy is needed
  // because SetText overwrites text_ while its argument is a view.
  SetText(std::string(text_));
}

void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  SetText(std::string(text_));
}

void InputField::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) Unfocus();
}

void InputField::SetPictures(std::string normal, std::string focused) {
  normal_picture_ = std::move(normal);
  focused_picture_ = std::move(focused);
  Show();
}

void InputField::SetLayoutCalls(LayoutCall end_edit, LayoutCall submit) {
  on_end_edit_ = std::move(end_edit);
  on_submit_ = std::move(submit);
}

void InputField::Select(size_t anchor, size_t caret) {
  edit_.Select(anchor, caret);
  Show();
}

// --- focus ---

void InputField::Focus() {
  if (!interactable_ || !IsActiveAndEnabled() || IsFocused()) return;
  Handle<InputField> self(this);
  // The old field's end-edit listeners run in here. Passing true leaves text entry switched on
  // while the focus changes hands.
  if (InputField* current = Focused()) current->EndEdit(true);
  // Those listeners may have destroyed or disabled this field, so the earlier test has to be made
  // again.
  if (!self || !IsActiveAndEnabled()) return;
  FocusSlot() = self;
  Input::SetTextEntry(true);
  edit_.End(false);
  blink_start_ = Now();
  Show();
}

void InputField::Unfocus() { EndEdit(false); }

void InputField::EndEdit(bool keep_text_entry) {
  // Makes a repeated call harmless: the end-edit listeners run once for each focus.
  if (!IsFocused()) return;
  // Cleared before Show and the listeners, so the box is drawn idle and a listener that calls
  // Unfocus returns at once.
  FocusSlot().Reset();
  if (!keep_text_entry) Input::SetTextEntry(false);
  // Putting the caret where it already is, without extending, drops the selection.
  edit_.SetCaret(edit_.Caret(), false);
  Show();
  Handle<InputField> self(this);
  // A copy, since a listener may change the text or destroy the field before the layout call gets
  // it.
  std::string text = text_;
  end_edit_.Fire(text);
  if (self) on_end_edit_.Call(GetNode(), text);
}

void InputField::Submit() {
  Handle<InputField> self(this);
  // Taken before the edit ends, so submit listeners get the text as it stood at Enter even if an
  // end-edit listener changes it.
  std::string text = text_;
  EndEdit(false);
  if (!self) return;
  submit_.Fire(text);
  if (self) on_submit_.Call(GetNode(), text);
}

void InputField::FocusNeighbour(bool backwards) {
  // The next field in hierarchy order among those of the same screen.
  Node* screen = &GetNode();
  while (screen->Parent() && screen->Parent()->Parent()) screen = screen->Parent();
  // The climb above stops at the ancestor just below the root, which serves as the screen. This
  // field is listed even when it would not qualify, so the search below has a place to start from.
  std::vector<InputField*> fields;
  for (InputField* field : screen->GetComponentsInChildren<InputField>())
    if (field == this ||
        (field->interactable_ && field->IsActiveAndEnabled() && !field->GetNode().IsCollapsed()))
      fields.push_back(field);
  auto at = std::find(fields.begin(), fields.end(), this);
  if (at == fields.end() || fields.size() < 2) return;
  size_t index = static_cast<size_t>(at - fields.begin()), count = fields.size();
  // Wraps at both ends: with three fields, going back from 0 gives (0 + 3 - 1) % 3 = 2. Adding
  // count first keeps the unsigned index from going below zero.
  InputField* next = fields[backwards ? (index + count - 1) % count : (index + 1) % count];
  Handle<InputField> target(next);
  next->Focus();
  if (target && target->IsFocused()) target->Select(0, target->edit_.Length());
}

void InputField::OnDisable() {
  if (IsFocused()) EndEdit(false);
}

// Unlike OnDisable, this gives up the focus without running listeners or redrawing.
void InputField::OnDestroy() {
  if (!IsFocused()) return;
  FocusSlot().Reset();
  Input::SetTextEntry(false);
}

// --- editing ---

bool InputField::Accepts(const TextEdit& edit, char32_t c) const {
  // Refused for every content type. Tabs and line breaks are in the first range, so pasted text
  // stays on one line.
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;
  const std::u32string& chars = edit.Chars();
  size_t at = edit.Caret();
  switch (content_type_) {
    case ContentType::Standard: return true;
    case ContentType::Integer: {
      bool sign_first = !chars.empty() && chars.front() == '-';
      // One minus, at the very start. The digit rule below also refuses a digit typed in front of
      // it: with "-5" and the caret at 0, '3' is dropped.
      if (c == '-') return at == 0 && !sign_first;
      return c >= '0' && c <= '9' && !(at == 0 && sign_first);
    }
    case ContentType::Alphanumeric: return IsAsciiAlphanumeric(c);
    case ContentType::Email:
      if (IsAsciiAlphanumeric(c) || kEmailSymbols.find(c) != std::u32string_view::npos) return true;
      if (c == '@') return chars.find(U'@') == std::u32string::npos;
      // Looks at both neighbours of the caret so that two dots never meet: in "a.b" a dot is
      // refused at caret 1 and at caret 2.
      if (c == '.') return (at == 0 || chars[at - 1] != '.') && (at >= chars.size() || chars[at] != '.');
      return false;
  }
  return false;
}

void InputField::Type(std::string_view utf8) {
  // Works on a copy with the selection already removed, so the limit and Accepts judge the text as
  // it would become. With a limit of 5 and all of "hello" selected, typing "x" fits.
  TextEdit trial = edit_;
  trial.DeleteSelection();
  bool added = false;
  for (char32_t c : TextEdit::Decode(utf8)) {
    if (limit_ > 0 && trial.Length() >= static_cast<size_t>(limit_)) break;
    if (!Accepts(trial, c)) continue;
    trial.Insert(std::u32string_view(&c, 1));
    added = true;
  }
  // Text the field refuses leaves the selection in place.
  if (!added) return;
  edit_ = std::move(trial);
  Changed();
}

void InputField::Changed() {
  text_ = edit_.Text();
  blink_start_ = Now();
  Show();
}

// A key pressed at 10.0 s counts then, again at 10.5 and then about every 0.05 s. Only the latest
// key pressed is remembered, so a second key takes the repeat over from one still held.
bool InputField::Pressed(std::string_view key) {
  double now = Now();
  if (Input::KeyDown(key)) {
    repeat_key_ = std::string(key);
    repeat_at_ = now + kRepeatDelay;
    return true;
  }
  if (repeat_key_ != key || !Input::Key(key) || now < repeat_at_) return false;
  // Counted from now and not from the missed time, so a slow frame gives one repeat and not a
  // burst.
  repeat_at_ = now + kRepeatInterval;
  return true;
}

void InputField::HandleKeys() {
  // While the input method composes, the keys are its own.
  if (!Input::Composition().empty()) return;
  bool shift = Input::Shift();
  // Restarting the blink keeps the caret visible right after it moves.
  auto moved = [this] {
    blink_start_ = Now();
    Show();
  };
  if (Input::Ctrl()) {
    if (Input::KeyDown("A")) {
      edit_.SelectAll();
      moved();
    }
    if ((Input::KeyDown("C") || Input::KeyDown("X")) && edit_.HasSelection() && !password_) {
      Input::SetClipboard(SelectedText());
      // The clipboard is filled first, because the deletion removes the text it is taken from.
      if (Input::KeyDown("X") && edit_.DeleteSelection()) Changed();
    }
    if (Input::KeyDown("V")) Type(Input::Clipboard());
  }
  if (Pressed("Backspace") && edit_.Backspace()) Changed();
  if (Pressed("Delete") && edit_.Delete()) Changed();
  if (Pressed("Left")) {
    edit_.MoveLeft(shift);
    moved();
  }
  if (Pressed("Right")) {
    edit_.MoveRight(shift);
    moved();
  }
  if (Input::KeyDown("Home")) {
    edit_.Home(shift);
    moved();
  }
  if (Input::KeyDown("End")) {
    edit_.End(shift);
    moved();
  }
  if (Input::KeyDown("Return") || Input::KeyDown("Keypad Enter")) {
    // Listeners may have destroyed this field, so nothing after the call may touch it.
    Submit();
    return;
  }
  if (Input::KeyDown("Tab")) FocusNeighbour(shift);
}

void InputField::Update() {
  if (!IsFocused()) return;
  // One field takes a frame's keys: Tab must not run again in the field it
  // moved the focus to.
  static int64_t handled_frame = -1;
  int64_t frame = Clock::Current().FrameCount();
  if (handled_frame != frame) {
    handled_frame = frame;
    Handle<InputField> self(this);
    std::vector<std::string> typed = Input::TypedText();
    for (const auto& chunk : typed) Type(chunk);
    HandleKeys();
    // Enter or Tab may have moved the focus or destroyed the field.
    if (!self || !IsFocused()) return;
  }
  // The input method can change its composition without any edit here, so it is compared with what
  // Show last drew.
  if (Input::Composition() != shown_composition_) Show();
  if (Node* caret = GetNode().Find("area/caret"))
    if (caret->ActiveSelf() != CaretShown()) caret->SetActive(CaretShown());
}

// --- pointer ---

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!interactable_) return;
  // Read before Focus, which would make it true for a first press; Shift extends only in a field
  // already being edited.
  bool extend = IsFocused() && Input::Shift();
  Focus();
  if (!IsFocused()) return;
  // Replaces the caret position at the end that Focus has just set.
  edit_.SetCaret(CharacterAt(event.world), extend);
  blink_start_ = Now();
  Show();
}

void InputField::OnDrag(const PointerEvent& event) {
  if (!IsFocused()) return;
  edit_.SetCaret(CharacterAt(event.world), true);
  Show();
}

size_t InputField::CharacterAt(Vec2 world) {
  Node* area = GetNode().Find("area");
  if (!area) return edit_.Length();
  Vec2 local = area->WorldMatrix().Inverse().Apply(world);
  float x = local.x - area->LocalRect().x;
  std::u32string shown = ShownChars();
  // The window from Show also counts composition characters, which ShownChars leaves out, so both
  // ends are held within the text.
  size_t first = std::min(first_shown_, shown.size()), last = std::clamp(last_shown_, first, shown.size());
  size_t best = first;
  float best_distance = std::abs(x);
  for (size_t i = first + 1; i <= last; ++i) {
    // Compares x with the width of each run from the window's start. With edges at 0, 10 and 20, x
    // = 14 picks the second; a tie keeps the earlier one.
    float distance = std::abs(Measure(std::u32string_view(shown).substr(first, i - first)) - x);
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// --- display ---

std::u32string InputField::ShownChars() const {
  // One mark for each code point, so caret and selection indices fit the masked text too.
  return password_ ? std::u32string(edit_.Length(), kMask) : edit_.Chars();
}

std::string InputField::ShownText() const {
  std::u32string shown = ShownChars();
  if (IsFocused()) {
    std::u32string composition = TextEdit::Decode(Input::Composition());
    if (password_) composition.assign(composition.size(), kMask);
    shown.insert(edit_.Caret(), composition);
  }
  return TextEdit::Encode(shown);
}

bool InputField::CaretShown() const {
  if (!IsFocused() || edit_.HasSelection()) return false;
  // The period is one second: 0.3 s after the start the caret shows, at 0.7 it is hidden, at 1.2
  // it shows again.
  return std::fmod(Now() - blink_start_, 2 * kBlinkSeconds) < kBlinkSeconds;
}

// Lays the run out in the "measure" label and reads its width, overwriting that label's text.
// Without the label every width is 0, so everything counts as fitting.
float InputField::Measure(std::u32string_view chars) {
  if (chars.empty()) return 0;
  auto* measure = WidgetPart::Get<Label>(GetNode(), "measure");
  if (!measure) return 0;
  measure->SetText(TextEdit::Encode(chars));
  return measure->PreferredSize().x;
}

void InputField::Show() {
  Node& node = GetNode();
  bool focused = IsFocused();
  if (auto* box = node.GetComponent<Image>()) box->SetSprite(focused ? focused_picture_ : normal_picture_);
  Node* area = node.Find("area");
  if (!area) return;
  shown_composition_ = focused ? Input::Composition() : std::string();
  std::u32string composition = TextEdit::Decode(shown_composition_);
  if (password_) composition.assign(composition.size(), kMask);
  std::u32string shown = ShownChars();
  size_t caret = edit_.Caret();
  // Goes into the display copy only; edit_ does not hold the composition.
  shown.insert(caret, composition);
  size_t caret_shown = caret + composition.size();
  std::u32string_view view(shown);

  // The window of characters that fits, holding the caret.
  float width = area->Size().x;
  // Starts from the last window so the text does not jump, then moves right until the caret fits.
  // With characters 10 wide, a width of 50 and the caret at 8 of 12, first goes from 0 to 3 and
  // the window is 3 to 8.
  size_t first = std::min(first_shown_, caret);
  auto fits = [&](size_t from, size_t to) { return Measure(view.substr(from, to - from)) <= width; };
  while (first < caret_shown && !fits(first, caret_shown)) ++first;
  // Grows right from the caret. The loop that moves first back then fills any room left, so
  // deleting at the end brings earlier characters into view.
  size_t last = caret_shown;
  while (last < shown.size() && fits(first, last + 1)) ++last;
  while (first > 0 && fits(first - 1, last)) --first;
  first_shown_ = first;
  last_shown_ = last;
  // Positions outside the window stop at its edge: with window 3 to 8 and characters 10 wide, a
  // selection from 1 to 6 is drawn from 0 to 30.
  auto x_of = [&](size_t at) { return Measure(view.substr(first, std::clamp(at, first, last) - first)); };

  if (auto* text = WidgetPart::Get<Label>(*area, "text"))
    text->SetText(TextEdit::Encode(view.substr(first, last - first)));
  // Tests the text with the composition in it, so the placeholder goes as soon as composing
  // starts.
  if (Node* placeholder = area->Find("placeholder")) placeholder->SetActive(shown.empty());
  float height = area->Size().y;
  if (Node* part = area->Find("caret")) {
    part->SetAnchoredPosition({x_of(caret_shown), 0});
    part->SetSize({3, height * 0.8f});
    part->SetActive(CaretShown());
  }
  if (Node* part = area->Find("selection")) {
    bool selecting = focused && edit_.HasSelection();
    part->SetActive(selecting);
    if (selecting) {
      float from = x_of(edit_.SelectionStart()), to = x_of(edit_.SelectionEnd());
      part->SetAnchoredPosition({from, 0});
      part->SetSize({to - from, height * 0.8f});
    }
  }
  if (Node* part = area->Find("composition")) {
    part->SetActive(!composition.empty());
    if (!composition.empty()) {
      float from = x_of(caret);
      part->SetAnchoredPosition({from, 2});
      part->SetSize({x_of(caret_shown) - from, 3});
    }
  }
}

}  // namespace engine
