/*
 * Types, presses keys and taps on the user, password and age fields of the shared screen, and
 * checks text, caret, selection, masking and events. One field at a time has the focus, and
 * Input::TextEntry is true while one has it. Plain editing is a table of cases whose steps run in
 * turn on the user field. Where events matter, Record writes them as lines into one list, so a
 * single comparison checks their content and their order.
 */
#include "engine/ui/input_field.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/controls_fixture.h"
#include "engine/ui/label.h"

using namespace engine;

namespace {

struct InputFields : testing_support::Controls {
  InputField& user = Get<InputField>("user");
  InputField& password = Get<InputField>("password");
  InputField& age = Get<InputField>("age");
  std::vector<std::string> events;
  void Record(InputField& field, const char* name) {
    // Both listeners keep name as a bare pointer, so it has to live as long as they do; the tests
    // pass string literals. An entry reads like "user end Ann".
    field.EditEnded().Add(
        [this, name](const std::string& text) { events.push_back(std::string(name) + " end " + text); });
    field.Submitted().Add(
        [this, name](const std::string& text) { events.push_back(std::string(name) + " submit " + text); });
  }
};

// One step of an edit: text typed, or keys pressed together ("Left Shift+Left").
struct Step {
  enum Kind { kType, kKeys } kind;
  std::string value;
};
Step Typed(std::string text) { return {Step::kType, std::move(text)}; }
Step Press(std::string keys) { return {Step::kKeys, std::move(keys)}; }

struct EditCase {
  const char* what;
  const char* start;
  // Both count code points, neither bytes nor visible letters: "Mất" has 3 with a precomposed ấ
  // and 5 when its two marks follow the a. Equal values mean a caret with nothing selected.
  size_t anchor, caret;  // the selection before the steps
  std::vector<Step> steps;
  const char* clipboard;  // before the steps; nullptr leaves it
  const char* expected;
  size_t expected_caret;
};

TEST_F(InputFields, EditsLikeATextBox) {
  // Twenty letters leave room for four under the field's limit of 24, so pasting "123456" keeps
  // "1234".
  const std::string twenty(20, 'a');
  const EditCase cases[] = {
      {"typing appends", "", 0, 0, {Typed("Xin "), Typed("chào")}, nullptr, "Xin chào", 8},
      {"Backspace takes a precomposed letter whole",
       "Mất",
       3,
       3,
       {Press("Backspace"), Press("Backspace")},
       nullptr,
       "M",
       1},
      {"Backspace takes a letter with its marks",
       "Ma\u0302\u0301t",
       5,
       5,
       {Press("Backspace"), Press("Backspace")},
       nullptr,
       "M",
       1},
      {"Delete takes the letter after the caret", "Mất", 1, 1, {Press("Delete")}, nullptr, "Mt", 1},
      {"typing replaces the selection", "hello", 1, 4, {Typed("i")}, nullptr, "hio", 2},
      {"Shift+Left selects",
       "abcd",
       4,
       4,
       {Press("Left Shift+Left"), Press("Left Shift+Left"), Typed("X")},
       nullptr,
       "abX",
       3},
      {"Left collapses a selection to its start",
       "abcd",
       1,
       3,
       {Press("Left"), Typed("X")},
       nullptr,
       "aXbcd",
       2},
      {"Ctrl+A selects everything", "abc", 1, 1, {Press("Left Ctrl+A"), Press("Backspace")}, nullptr, "", 0},
      {"Home and End",
       "abc",
       1,
       1,
       {Press("Home"), Typed("X"), Press("End"), Typed("Y")},
       nullptr,
       "XabcY",
       5},
      {"paste stops at the limit",
       twenty.c_str(),
       20,
       20,
       {Press("Left Ctrl+V")},
       "123456",
       "aaaaaaaaaaaaaaaaaaaa1234",
       24},
      {"paste into a selection counts the freed room",
       "abcdefghijklmnopqrstuvwx",
       0,
       23,
       {Press("Left Ctrl+V")},
       "12345",
       "12345x",
       5},
      {"a pasted line break or tab is dropped", "", 0, 0, {Press("Left Ctrl+V")}, "a\nb\tc", "abc", 3},
      {"cut, then paste",
       "hello world",
       0,
       5,
       {Press("Left Ctrl+X"), Press("End"), Press("Left Ctrl+V")},
       nullptr,
       " worldhello",
       11},
      {"broken UTF-8 is typed as a replacement mark", "", 0, 0, {Typed("a\xFF")}, nullptr, "a\uFFFD", 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    user.Focus();
    user.SetText(c.start);
    // The selection comes last because its positions refer to the text just set. The cases share
    // one field, so each sets both text and selection anew.
    user.Select(c.anchor, c.caret);
    if (c.clipboard) Input::SetClipboard(c.clipboard);
    for (const Step& step : c.steps) {
      if (step.kind == Step::kType) {
        Type(step.value);
        continue;
      }
      std::vector<std::string> names;
      // Splits at each plus sign. For "Left Shift+Left" the first pass finds it at 10 and takes
      // "Left Shift"; the second starts at 11, finds no other and takes "Left". Then start is 16,
      // past the size of 15, and the loop ends.
      for (size_t start = 0, plus; start <= step.value.size(); start = plus + 1) {
        plus = step.value.find('+', start);
        if (plus == std::string::npos) plus = step.value.size();
        names.push_back(step.value.substr(start, plus - start));
      }
      // The keys go down before the frame, so a modifier counts together with its key, and come up
      // after it, so the next step is a new press and not a held key repeating.
      for (auto& name : names) Input::PressKey(name);
      host.Frame(kFrame);
      for (auto& name : names) Input::ReleaseKey(name);
    }
    EXPECT_EQ(user.Text(), c.expected);
    EXPECT_EQ(user.CaretPosition(), c.expected_caret);
  }
  // Left by the cut in the last case but one; the case after it does not touch the clipboard.
  EXPECT_EQ(Input::Clipboard(), "hello");
}

TEST_F(InputFields, ContentTypesFilterTypedAndSetText) {
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
  } cases[] = {
      {InputField::ContentType::Standard, "ab c!", "ab c!"},
      {InputField::ContentType::Integer, "-12a-3", "-123"},
      {InputField::ContentType::Alphanumeric, "ab c_d1ệ", "abcd1"},
      {InputField::ContentType::Email, "a@b@c..d", "a@bc.d"},
  };
  user.Focus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Characters the type does not accept are dropped and the rest kept. Integer takes a minus
    // only at the front, so "-12a-3" gives "-123", and Email drops the second @ and the second of
    // two dots in a row.
    user.SetContentType(c.type);
    user.SetText("");
    Type(c.typed);
    EXPECT_EQ(user.Text(), c.expected);
    // Text set by code passes the same filter as typed text, so the same input must give the same
    // result.
    user.SetText(c.typed);
    EXPECT_EQ(user.Text(), c.expected);
  }
  // A digit may not go before the sign.
  age.SetText("-5");
  age.Focus();
  age.Select(0, 0);
  Type("7");
  // Accepting the 7 would have made "7-5", which is not a number.
  EXPECT_EQ(age.Text(), "-5");
}

TEST_F(InputFields, PasswordsAreMaskedAndCannotBeCopied) {
  password.SetText("Mật khẩu");
  // One mark for each of the eight characters, the space included, however many bytes they take.
  EXPECT_EQ(password.ShownText(), "••••••••");
  password.Focus();
  Input::SetClipboard("before");
  Keys({"Left Ctrl", "A"});
  Keys({"Left Ctrl", "C"});
  Keys({"Left Ctrl", "X"});
  EXPECT_EQ(Input::Clipboard(), "before");
  // The refused cut must also leave the text in place, not just the clipboard.
  EXPECT_EQ(password.Text(), "Mật khẩu");
  // The selection made by Ctrl+A still stands, so the paste replaces the whole password.
  Keys({"Left Ctrl", "V"});  // pasting into it is fine
  EXPECT_EQ(password.Text(), "before");
}

TEST_F(InputFields, TypedTextIsShownAsTyped) {
  // With a lookup set, a label that took the text for a term or for markup would show something
  // else. What a user enters has to appear unchanged.
  Label::SetTermLookup([](std::string_view key) { return "term " + std::string(key); });
  user.SetText("@LOGIN_NAME <b>x</b>");
  EXPECT_EQ(user.GetNode().Find("area/text")->GetComponent<Label>()->ShownText(), "@LOGIN_NAME <b>x</b>");
  // The lookup is shared by the labels, so it is removed again before it can affect other text.
  Label::SetTermLookup({});
  password.SetText("abc");
  password.Focus();
  Input::SetComposition("ê");
  host.Frame(kFrame);
  // Three marks for "abc" and one for the ê still being composed, which is masked as well.
  EXPECT_EQ(password.ShownText(), "••••");
}

TEST_F(InputFields, LongTextShowsTheWindowAroundTheCaret) {
  std::string text;
  // Three of each letter make 78 characters. A stretch covering more than one letter occurs at
  // just one place, so the find below gives the true start of the window.
  for (char c = 'a'; c <= 'z'; ++c) text += std::string(3, c);  // far wider than the box
  // A limit of 0 means none; the field's usual 24 would cut the text short.
  user.SetCharacterLimit(0);
  user.SetText(text);
  user.Focus();
  host.Frame(kFrame);
  auto shown = [&] { return user.GetNode().Find("area/text")->GetComponent<Label>()->Text(); };
  ASSERT_LT(shown().size(), text.size());
  EXPECT_EQ(text.substr(text.size() - shown().size()), shown());  // the end, where the caret is
  Keys({"Home"});
  EXPECT_EQ(text.substr(0, shown().size()), shown());
  for (int i = 0; i < 40; ++i) Keys({"Right"});
  std::string window = shown();
  size_t start = text.find(window);
  ASSERT_NE(start, std::string::npos);
  // Forty presses from Home put the caret at 40, which has to lie within the window or on one of
  // its edges.
  EXPECT_LE(start, 40u);
  EXPECT_GE(start + window.size(), 40u);
}

TEST_F(InputFields, TabMovesToTheNextShownFieldAndEndsTheEdit) {
  Record(user, "user");
  Record(password, "password");
  user.Focus();
  EXPECT_TRUE(Input::TextEntry());
  Type("Ann");
  Keys({"Tab"});
  EXPECT_TRUE(password.IsFocused());
  // Leaving by Tab ends the edit without submitting it.
  EXPECT_EQ(events, (std::vector<std::string>{"user end Ann"}));
  Keys({"Tab"});  // the inactive field is skipped
  EXPECT_TRUE(age.IsFocused());
  // The age field is the last one, so Tab wraps round to the first, and Shift+Tab from there wraps
  // back.
  Keys({"Tab"});
  EXPECT_TRUE(user.IsFocused());
  EXPECT_EQ(user.SelectedText(), "Ann");  // Tab selects what is there, to type over it
  Keys({"Left Shift", "Tab"});
  EXPECT_TRUE(age.IsFocused());
  EXPECT_TRUE(Input::TextEntry());
}

TEST_F(InputFields, EnterEndsTheEditThenSubmits) {
  Record(user, "user");
  user.Focus();
  Type("Ann");
  Keys({"Return"});
  EXPECT_EQ(events, (std::vector<std::string>{"user end Ann", "user submit Ann"}));
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_FALSE(Input::TextEntry());
  Type("more");  // no field has the keys now
  EXPECT_EQ(user.Text(), "Ann");
}

TEST_F(InputFields, APressFocusesPlacesTheCaretAndAPressElsewhereEndsTheEdit) {
  Record(user, "user");
  user.SetText("abcdef");
  Node& node = user.GetNode();
  Tap(At(node, {-270, 0}));
  ASSERT_TRUE(user.IsFocused());
  EXPECT_EQ(user.CaretPosition(), 0u);
  Tap(At(node, {270, 0}));  // past the end of the text
  EXPECT_EQ(user.CaretPosition(), 6u);
  // Pressing at the left end sets the anchor at 0 and dragging to the right end takes the caret to
  // 6, which selects the whole text.
  Drag(At(node, {-270, 0}), At(node, {270, 0}));
  EXPECT_EQ(user.SelectedText(), "abcdef");
  // Presses and drags inside the focused field move the caret but do not end its edit.
  EXPECT_TRUE(events.empty());
  Tap({-900, -500});  // on nothing
  EXPECT_EQ(events, (std::vector<std::string>{"user end abcdef"}));
  EXPECT_FALSE(user.IsFocused());
  EXPECT_FALSE(Input::TextEntry());
}

TEST_F(InputFields, CompositionShowsAtTheCaretAndKeepsTheKeys) {
  user.SetText("ab");
  user.Focus();
  user.Select(1, 1);
  Input::SetComposition("ê");
  Keys({"Backspace"});  // the input method's, not the field's
  EXPECT_EQ(user.Text(), "ab");
  // The composition appears between a and b, where the caret is, but is not part of Text until it
  // is typed.
  EXPECT_EQ(user.ShownText(), "aêb");
  EXPECT_TRUE(user.GetNode().Find("area/composition")->ActiveSelf());
  // The input method closes its composition first and then delivers the finished letter as typed
  // text.
  Input::SetComposition("");
  Type("ệ");
  EXPECT_EQ(user.Text(), "aệb");
  EXPECT_FALSE(user.GetNode().Find("area/composition")->ActiveSelf());
}

TEST_F(InputFields, TheCaretBlinksAndAHeldKeyRepeats) {
  user.SetText("abcdefghij");
  user.Focus();
  Node& caret = *user.GetNode().Find("area/caret");
  EXPECT_TRUE(caret.ActiveSelf());
  host.Frame(0.3);
  // Together the two frames make 0.6 seconds, enough for the caret to go dark.
  host.Frame(0.3);
  EXPECT_FALSE(caret.ActiveSelf());
  Input::PressKey("Backspace");
  host.Frame(kFrame);
  EXPECT_EQ(user.Text(), "abcdefghi");
  EXPECT_TRUE(caret.ActiveSelf());                // editing shows it again
  for (int i = 0; i < 10; ++i) host.Frame(0.06);  // past the delay, then a repeat a frame
  Input::ReleaseKey("Backspace");
  // Ten frames of 0.06 hold the key for another 0.6 seconds. Fewer than 8 of the 9 letters left
  // means at least two repeats, while some must remain because the delay before repeating uses up
  // part of that time.
  EXPECT_LT(user.Text().size(), 8u);
  EXPECT_GT(user.Text().size(), 0u);
}

TEST_F(InputFields, AFieldGoingInactiveEndsItsEdit) {
  Record(user, "user");
  user.Focus();
  user.GetNode().SetActive(false);
  // The event comes from SetActive itself, with no frame in between, and its text is empty because
  // nothing was typed.
  EXPECT_EQ(events, (std::vector<std::string>{"user end "}));
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_FALSE(Input::TextEntry());
}

}  // namespace
