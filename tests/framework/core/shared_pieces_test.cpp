/*
 * Drives the small timing and ownership helpers through a fake scene whose frames have chosen
 * lengths, so that every delay can be worked out by hand. Callbacks write to one shared trace,
 * which the fixture empties before each test, and the tests compare the whole trace to prove order
 * as well as content. Times in the trace are tenths of a second since the fixture was built. The
 * helpers run on an owner component, usually the fixture's panel, and go quiet when it is
 * destroyed. The last test leaves time aside and checks how a partial balance change is merged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/clock.h"
#include "framework/config/user_info.h"
#include "framework/core/balance_update.h"
#include "framework/core/base_controller.h"
#include "framework/core/base_view.h"
#include "framework/core/countdown.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/instance_slot.h"
#include "framework/core/timed_sequence.h"
#include "framework/core_fixture.h"

using namespace framework;

namespace {

// Lives at file level so that lambdas without captures can write to it, even those that outlast
// the statement that made them.
std::vector<std::string> trace;

struct PopupController : BaseController {
  using BaseController::BaseController;
};

struct Popup : BaseView {
  QC_COMPONENT(Popup)
  bool with_controller = true;
  // Called when the view starts, not when it is made, so a test may still clear with_controller
  // between Make and the first frame.
  std::shared_ptr<IController> CreateController() override {
    return with_controller ? std::make_shared<PopupController>(this) : nullptr;
  }
};

struct Panel : engine::Component {
  QC_COMPONENT(Panel)
};

class SharedPieces : public testing_support::CoreFixture {
 protected:
  SharedPieces() { trace.clear(); }
  Panel& panel = Make<Panel>("panel");
  // Game time since the test began, in tenths of a second.
  std::string At() const {
    // Rounds before subtracting, so that a sum of frame steps such as 1.9999 s counts as 20 and
    // not 19.
    return std::to_string(std::lround(engine::Clock::Current().Time() * 10) - start_);
  }
  long start_ = std::lround(engine::Clock::Current().Time() * 10);
};

TEST_F(SharedPieces, TheFirstInstanceKeepsTheSlotUntilItIsDestroyed) {
  InstanceSlot<Panel> slot;
  Panel& first = panel;
  Panel& second = Make<Panel>("second");
  EXPECT_TRUE(slot.Claim(first));
  EXPECT_FALSE(slot.Claim(second));
  slot.Release(second);  // a duplicate leaving does not empty it
  EXPECT_EQ(slot.Get(), &first);
  // The holder dies without calling Release, and the slot must notice this by itself or no later
  // instance could claim it.
  first.GetNode().DestroyNow();
  EXPECT_TRUE(slot.Empty());
  EXPECT_TRUE(slot.Claim(second));
  slot.Release(second);
  EXPECT_TRUE(slot.Empty());
}

TEST_F(SharedPieces, AnActionWaitsForTheControllerThenItsDelay) {
  Popup& popup = Make<Popup>("popup");
  popup.WhenReady(0.1, [] { trace.push_back("ready"); });
  Popup& gone = Make<Popup>("gone");
  gone.WhenReady(0, [] { trace.push_back("never: destroyed"); });
  Popup& lonely = Make<Popup>("lonely");
  lonely.with_controller = false;
  lonely.WhenReady(0, [] { trace.push_back("never: no controller"); });
  Frame(0.0);  // the views start
  gone.GetNode().DestroyNow();
  // Five frames of 0.02 s make 0.1 s, but the action is still waiting. The fifteen after them
  // bring the total to 0.4 s, well past the delay.
  Frames(5, 0.02);  // the controller is there, the delay not yet over
  EXPECT_TRUE(trace.empty());
  Frames(15, 0.02);
  EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));
  // The controller exists and the delay is zero, so the action runs inside this call: no frame
  // passes before the check.
  popup.WhenReady(0, [] { trace.push_back("at once"); });
  EXPECT_EQ(trace.back(), "at once");
}

TEST_F(SharedPieces, ACountdownShowsEachSecondAndEndsAsAsked) {
  Countdown zero, keep;
  std::vector<std::string> zero_texts, keep_texts;
  zero.Start(panel, 3, [&](const std::string& text) { zero_texts.push_back(text); },
             {.on_end = [&] { trace.push_back("defeat at " + At()); }});
  keep.Start(panel, 2, [&](const std::string& text) { keep_texts.push_back(text); },
             {.format = [](std::int64_t left) { return std::to_string(left) + "s"; },
              .at_end = Countdown::AtEnd::KeepLastText,
              .on_end = [&] { trace.push_back("spin freed at " + At()); }});
  EXPECT_EQ(zero.SecondsLeft(), 3);
  // Sixteen quarter seconds are 4 s, enough for both countdowns to end and for a wrong extra text
  // to show up.
  Frames(16, 0.25);
  EXPECT_EQ(zero_texts, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
  // KeepLastText leaves "1s" standing: at 2 s the countdown ends without showing "0s". The default
  // end above does show "00:00".
  EXPECT_EQ(keep_texts, (std::vector<std::string>{"2s", "1s"}));
  // Ordered by time, not by start: the 2 s countdown ends at 20 tenths, before the 3 s one that
  // was started first.
  EXPECT_EQ(trace, (std::vector<std::string>{"spin freed at 20", "defeat at 30"}));
  EXPECT_FALSE(zero.Running());
}

TEST_F(SharedPieces, ACountdownFollowsTheClockAndEndsQuietlyWhenStoppedOrOwnerless) {
  Countdown late, stopped, orphan;
  std::vector<std::string> texts;
  late.Start(panel, 125, [&](const std::string& text) { texts.push_back(text); });
  Panel& owner = Make<Panel>("owner");
  // An empty text callback is accepted, for a countdown that matters only for its end.
  stopped.Start(panel, 1, {}, {.on_end = [] { trace.push_back("stopped ended"); }});
  orphan.Start(owner, 1, {}, {.on_end = [] { trace.push_back("orphan ended"); }});
  stopped.Stop();
  owner.GetNode().DestroyNow();
  Frame(60.5);  // one long frame
  // 125 s show as 02:05. After 60.5 s there are 64.5 s left, which round up to 65, or 01:05. The
  // seconds jumped over by the long frame are not shown one by one.
  EXPECT_EQ(texts, (std::vector<std::string>{"02:05", "01:05"}));
  EXPECT_EQ(late.SecondsLeft(), 65);
  // Two more seconds take the clock far past the 1 s of the stopped and the ownerless countdown,
  // so an end that was merely late would be caught.
  Frames(2, 1.0);
  EXPECT_TRUE(trace.empty());
}

TEST_F(SharedPieces, ASequenceStepsAtItsPaceAndFinishesOnATap) {
  TimedSequence typewriter, cards;
  std::vector<std::string> typed;
  typewriter.Type(
      panel, "Chào!", [&](const std::string& text) { typed.push_back(text); },
      [] { trace.push_back("typed"); });
  cards.Start(
      panel, 3, TimedSequence::kCardSeconds,
      [&](int card) { trace.push_back("card " + std::to_string(card) + " at " + At()); },
      [&] { trace.push_back("cards done at " + At()); });
  Frames(2, 0.05);
  // Steps go by character, not by byte: "à" takes two bytes in UTF-8, and cutting between them
  // would show broken text.
  EXPECT_EQ(typed, (std::vector<std::string>{"C", "Ch", "Chà"}));
  typewriter.Finish();
  // The second call must do nothing: no further text and no second "typed".
  typewriter.Finish();
  EXPECT_EQ(typed.back(), "Chào!");
  // Finish plays the steps still open instead of jumping to the last: three texts were shown, two
  // more follow, five in all.
  EXPECT_EQ(typed.size(), 5u);
  Frames(20, 0.05);
  // Cards come 5 tenths apart, and the end follows the last card at once, at 10, with no further
  // wait. "typed" stands after card 0 because the tap came at 1 tenth.
  EXPECT_EQ(trace, (std::vector<std::string>{"card 0 at 0", "typed", "card 1 at 5", "card 2 at 10",
                                             "cards done at 10"}));
  EXPECT_FALSE(cards.Running());
}

TEST_F(SharedPieces, ASequenceFinishedFromItsOwnStepEndsOnce) {
  TimedSequence tiles;
  tiles.Start(
      panel, 4, TimedSequence::kTileSeconds,
      [&](int tile) {
        trace.push_back("tile " + std::to_string(tile));
        // Finish is called while the sequence is inside its own step. Tiles 2 and 3 must still
        // appear in order, and the end must run once, not once for the tap and once for the step
        // that was under way.
        if (tile == 1) tiles.Finish();
      },
      [] { trace.push_back("revealed"); });
  Frames(10, 0.05);
  EXPECT_EQ(trace, (std::vector<std::string>{"tile 0", "tile 1", "tile 2", "tile 3", "revealed"}));
}

// A field left out and a negative one both mean "leave it". Zero is a real balance and is written:
// coin goes from 100 to 0, while ruby stays at 25 despite the -1.
TEST_F(SharedPieces, ABalanceUpdateKeepsWhatItWasNotToldOrToldNegative) {
  using User = ClientConfig::UserInfo;
  std::vector<UiEvent> events;
  FrameworkHooks::Current().post_ui_event = [&](UiEvent event) { events.push_back(event); };
  User::SetCOIN(100);
  User::SetRUBY(20);
  User::SetGEM(3);
  BalanceUpdate{.ruby = 25}.Apply();
  EXPECT_EQ((std::vector<std::int64_t>{User::COIN(), User::RUBY(), User::GEM()}),
            (std::vector<std::int64_t>{100, 25, 3}));
  BalanceUpdate{.coin = 0, .ruby = -1, .gem = -7}.Apply();
  EXPECT_EQ((std::vector<std::int64_t>{User::COIN(), User::RUBY(), User::GEM()}),
            (std::vector<std::int64_t>{0, 25, 3}));
  // One event for each Apply, however many fields it changed, and none for the three setters
  // called before.
  EXPECT_EQ(events, (std::vector<UiEvent>{UiEvent::ChangeProfileData, UiEvent::ChangeProfileData}));
}

}  // namespace
