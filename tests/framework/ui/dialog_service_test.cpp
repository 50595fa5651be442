// The dialog service: one- and two-button dialogs, their replacement and
// time-outs, the loading overlay, the notice, the item description and the
// Back key.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/shell_fixture.h"
#include "support/expect_log.h"

namespace {

using framework::DialogExViewScript;
using framework::PopupViewScript;

// Runs the dialog service inside a real shell and checks it through scene nodes, labels and logged
// errors. The constructor opens the shell first, because the service instance is taken from it.
// Tests show a dialog or notice, then advance frames or seconds and look at what is left. Most
// time checks come in pairs just before and just after a limit.
struct DialogService : testing_support::ShellFixture {
  DialogService() {
    shell = &OpenShell();
    service = DialogExViewScript::Instance();
  }
  // Searches the whole runtime and not the service's own record, so a replaced dialog that stayed
  // behind would be counted too.
  std::vector<PopupViewScript*> Open() { return runtime().FindAll<PopupViewScript>(); }
  static std::string Text(engine::Handle<engine::Button>& button) {
    return button->GetNode().GetComponentInChildren<engine::Label>(true)->ShownText();
  }
  // A player's press: the frame that starts the dialog's buttons, then the click.
  void Press(engine::Handle<engine::Button> button) {
    Frames(1);
    // The handle was taken by value, because the click can close the dialog whose field it was
    // copied from.
    button->Click();
    Frames(1);
  }
  void PressEscape() {
    engine::Input::PressKey("Escape");
    // One frame sees the key go down and the next sees it released, so a following call counts as
    // a new press and not as a key still held.
    Frames(1);
    engine::Input::ReleaseKey("Escape");
    Frames(1);
  }
  engine::Node* shell = nullptr;
  DialogExViewScript* service = nullptr;
};

TEST_F(DialogService, OneButtonDialogRunsItsCallbackThenCloses) {
  int pressed = 0;
  PopupViewScript* dialog = service->ShowDialog(
      "Mail box full", [&] { ++pressed; }, "", "Got it");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->txt_Content->ShownText(), "Mail box full");
  // The single-button form has a button of its own, ButtonOkFull; the OK and Cancel pair is
  // hidden, and the two-button form does the reverse.
  EXPECT_TRUE(dialog->ButtonOkFull->GetNode().ActiveSelf());
  EXPECT_FALSE(dialog->ButtonOk->GetNode().ActiveSelf());
  EXPECT_FALSE(dialog->ButtonCancel->GetNode().ActiveSelf());
  EXPECT_EQ(Text(dialog->ButtonOkFull), "Got it");
  EXPECT_TRUE(dialog->isOpen());
  Press(dialog->ButtonOkFull);
  EXPECT_EQ(pressed, 1);
  // The frame that Press runs after the click is enough for the dialog to be gone.
  EXPECT_TRUE(Open().empty());
}

TEST_F(DialogService, TwoButtonDialogTellsWhichWasPressed) {
  std::string said;
  auto* dialog = service->ShowFullPopup(
      "Buy?", [&] { said = "yes"; }, [&] { said = "no"; }, "", "Buy", "Keep");
  EXPECT_FALSE(dialog->ButtonOkFull->GetNode().ActiveSelf());
  EXPECT_EQ(Text(dialog->ButtonOk), "Buy");
  EXPECT_EQ(Text(dialog->ButtonCancel), "Keep");
  // Cancel runs the second callback, and it closes the dialog just as OK does.
  Press(dialog->ButtonCancel);
  EXPECT_EQ(said, "no");
  EXPECT_TRUE(Open().empty());
}

TEST_F(DialogService, ANewDialogReplacesTheOpenOneWithoutItsCallbacks) {
  int first = 0, no_action = 0;
  // Both buttons share one counter, and the dialog has a time-out of 2 seconds with its own
  // no-action callback, so each way of ending it can be told apart from being replaced.
  service->ShowFullPopup(
      "First", [&] { ++first; }, [&] { ++first; }, "", "OK", "Cancel", true,
      DialogExViewScript::depth::nomarl, 2, [&] { ++no_action; });
  auto* second = service->ShowDialog("Second", {}, "", "OK", true, DialogExViewScript::depth::prioritize);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(Open()[0], second);
  // The depth argument decides which node of the shell becomes the dialog's parent.
  EXPECT_EQ(second->GetNode().Parent()->Name(), "TranPrioritize");
  // Three seconds outlast the first dialog's 2-second limit. A timer that survived the replacement
  // would raise no_action here.
  Seconds(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(no_action, 0);
}

TEST_F(DialogService, AClickThatOpensANewDialogLeavesTheNewOneOpen) {
  // The callback replaces the dialog from within its own click. The close that follows must apply
  // to the dialog that was pressed and not to whichever one is open by then.
  auto* first = service->ShowDialog("First", [&] { service->ShowDialog("Second"); });
  Press(first->ButtonOkFull);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(Open()[0]->txt_Content->ShownText(), "Second");
  EXPECT_TRUE(Open()[0]->isOpen());
}

TEST_F(DialogService, ATimedDialogClosesItselfUnlessPressedFirst) {
  int no_action = 0, ok = 0;
  service->ShowDialog("Five seconds", {}, "", "OK", true, DialogExViewScript::depth::nomarl, 5);
  // 4.9 s and then 5.1 s lie on either side of the 5-second limit.
  Seconds(4.9);
  EXPECT_EQ(Open().size(), 1u);
  Seconds(0.2);
  EXPECT_TRUE(Open().empty());
  // Without a time the dialog waits for its button.
  service->ShowDialog("Waits");
  Seconds(30);
  EXPECT_EQ(Open().size(), 1u);
  auto* timed = service->ShowFullPopup(
      "Join?", [&] { ++ok; }, {}, "", "OK", "Cancel", true, DialogExViewScript::depth::important, 3,
      [&] { ++no_action; });
  // On a time-out the no-action callback runs once, and the dialog closes without running the OK
  // callback.
  Seconds(3.1);
  EXPECT_EQ(no_action, 1);
  EXPECT_TRUE(Open().empty());
  timed = service->ShowFullPopup(
      "Join?", [&] { ++ok; }, {}, "", "OK", "Cancel", true, DialogExViewScript::depth::important, 3,
      [&] { ++no_action; });
  Press(timed->ButtonOk);
  // The wait passes the 3-second limit of a dialog that was already answered. no_action stays at
  // 1, the count left by the previous dialog.
  Seconds(4);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(no_action, 1);
}

TEST_F(DialogService, AMissingTemplateShowsNothingAndSaysSo) {
  service->ShowDialog("Before");
  service->SetTemplate("ui/no_such_dialog.xml");
  // The expectation has to exist before the call that logs; it covers the one error raised by
  // ShowDialog below.
  testing_support::ExpectLoggedErrors expect(1, "LoadAB Popup not found!");
  EXPECT_EQ(service->ShowDialog("Lost"), nullptr);
  EXPECT_TRUE(Open().empty()) << "the open dialog went first";
}

TEST_F(DialogService, TheLoadingOverlayHidesTwentySecondsAfterTheLastShow) {
  service->ShowLoading(true);
  Seconds(15);
  service->ShowLoading(true);
  // Now 34.9 s after the first show but 19.9 s after the second. The overlay is still up because a
  // repeated show restarts the 20-second count; 0.2 s later it is gone.
  Seconds(19.9);
  EXPECT_TRUE(service->IsLoadingShown());
  Seconds(0.2);
  EXPECT_FALSE(service->IsLoadingShown());
  service->ShowLoading(true);
  service->ShowLoading(false);
  EXPECT_FALSE(service->IsLoadingShown());
}

TEST_F(DialogService, ANoticeSlidesInAndANewOneRestartsFromAbove) {
  engine::Node& notice = *shell->FindDescendant("Notify");
  service->ShowNotification("Bramble is online");
  Seconds(0.5);
  // Half a second is enough to slide from 800 down to the resting height of 350.
  EXPECT_FLOAT_EQ(notice.AnchoredPosition().y, 350);
  service->ShowNotification("Pip is online");
  // The restart takes effect inside the call: no frame has run, yet the notice is back at 800 with
  // the new text.
  EXPECT_FLOAT_EQ(notice.AnchoredPosition().y, 800);
  EXPECT_EQ(notice.Find("text")->GetComponent<engine::Label>()->ShownText(), "Pip is online");
  // At 2.4 s the notice still rests at 350, and by 2.9 s it has gone back up to 800.
  Seconds(2.4);
  EXPECT_FLOAT_EQ(notice.AnchoredPosition().y, 350);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(notice.AnchoredPosition().y, 800);
}

TEST_F(DialogService, TheItemDescriptionShowsAtAPointAndHides) {
  engine::Node& tooltip = *shell->FindDescendant("ItemDescription");
  service->ShowItemDescription("Golden arrow", Screen().WorldPosition());
  EXPECT_TRUE(tooltip.ActiveSelf());
  EXPECT_EQ(tooltip.Find("text")->GetComponent<engine::Label>()->ShownText(), "Golden arrow");
  service->HideItemDescription();
  EXPECT_FALSE(tooltip.ActiveSelf());
}

TEST_F(DialogService, TheFirstBackPressWarnsAndASecondWithinASecondQuits) {
  engine::Node& toast = *shell->FindDescendant("Toast");
  // At the very start of the run, too, a first press only warns.
  PressEscape();
  EXPECT_TRUE(toast.ActiveSelf());
  EXPECT_EQ(toast.Find("text")->GetComponent<engine::Label>()->ShownText(), "Press Back again to quit.");
  EXPECT_FALSE(runtime().QuitRequested());
  // Longer than the one-second window, so the next press counts as a first press again and warns.
  // That press opens a new window, and the third one, about half a second later, quits.
  Seconds(1.5);
  PressEscape();
  EXPECT_FALSE(runtime().QuitRequested()) << "presses 1.5 s apart warn twice";
  Seconds(0.5);
  PressEscape();
  EXPECT_TRUE(runtime().QuitRequested());
}

TEST_F(DialogService, ALaterCopyGoesAndLeavesTheFirstInPlace) {
  engine::LayoutLoader::Global().Instantiate("ui/dialog_service.xml", Screen());
  // The frame gives the second copy time to remove itself; the search then has to find a single
  // service, the first one.
  Frames(1);
  EXPECT_EQ(DialogExViewScript::Instance(), service);
  EXPECT_EQ(runtime().FindAll<DialogExViewScript>().size(), 1u);
  // The service has to survive a scene change and still be able to open a dialog in the new scene.
  runtime().LoadSceneNow("Next");
  Frames(1);
  EXPECT_EQ(DialogExViewScript::Instance(), service);
  EXPECT_NE(service->ShowDialog("Still here"), nullptr);
}

}  // namespace
