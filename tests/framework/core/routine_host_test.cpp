/*
 * Tests the object that hosts routines, the Escape key list and the application's pause and quit
 * handling. It is made on first use and outlives scene loads. Routines given to it on the main
 * thread start at once, those from another thread are queued until the next frame. Views attach
 * themselves to its close list and detach when closed. The tests append to one trace and compare
 * its order.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/input/input.h"
#include "framework/core/i_closeable.h"
#include "framework/core/input_manager.h"
#include "framework/core/mono_instance.h"
#include "framework/core/network_link.h"
#include "framework/core/task_manager.h"
#include "framework/core_fixture.h"
#include "support/expect_log.h"

using namespace framework;

namespace {

std::vector<std::string> trace;

// A scene view's part in the close list: closing only detaches it.
struct Closeable : engine::Component, ICloseable {
  QC_COMPONENT(Closeable)
  void Show() override { MonoInstance::Instance().AttachIEscapable(*this); }
  bool Close() override {
    trace.push_back("close " + GetNode().Name());
    // The view takes itself off the list; if it stayed there, the next Escape would find the same
    // entry again.
    MonoInstance::Instance().DetachIEscapable(*this);
    return true;
  }
};

// Stands in for the network: sending does nothing, and the other calls only leave a trace.
struct RecordingLink : NetworkLink {
  void SendOperation(GameProtocol::Protocol::RequestBase&, std::shared_ptr<DataListener>) override {}
  void StopNetwork() override { trace.push_back("stop network"); }
  void StartFallbackSendAckThread() override { trace.push_back("start acks"); }
  void StopFallbackSendAckThread() override { trace.push_back("stop acks"); }
};

engine::Routine Steps(std::string name) {
  // Written before the first wait, so it shows when and on which thread the routine started; 1
  // means the main thread.
  trace.push_back(name + " on main " +
                  std::to_string(std::this_thread::get_id() == MonoInstance::MainThreadId()));
  co_await engine::NextFrame();
  trace.push_back(name + " again");
}

class RoutineHost : public testing_support::CoreFixture {
 protected:
  RoutineHost() { trace.clear(); }
  // Holds the key for one frame. The release and the new input frame after it let the next call
  // count as a fresh press.
  void PressEscape() {
    engine::Input::BeginFrame();
    engine::Input::PressKey("Escape");
    Frame();
    engine::Input::ReleaseKey("Escape");
    engine::Input::BeginFrame();
  }
};

TEST_F(RoutineHost, IsMadeOnceAndSurvivesASceneLoad) {
  MonoInstance& host = MonoInstance::Instance();
  EXPECT_EQ(host.GetNode().Name(), "_BaseMonoInstance");
  host.StartRoutine(Steps("kept"));
  runtime_.LoadSceneNow("Next");
  EXPECT_EQ(&MonoInstance::Instance(), &host);
  Frame();
  // The routine began before the load and still resumes after it, so the load does not stop the
  // host's routines.
  EXPECT_EQ(trace, (std::vector<std::string>{"kept on main 1", "kept again"}));
}

TEST_F(RoutineHost, EscapeClosesTheEarliestEntryAndAttachingAgainMovesItToTheFront) {
  Closeable& a = Make<Closeable>("A");
  Closeable& b = Make<Closeable>("B");
  a.Show();
  b.Show();
  // Attaching again adds no second entry but puts A behind B, so B closes first.
  a.Show();
  PressEscape();
  PressEscape();
  PressEscape();  // the list is empty now
  EXPECT_EQ(trace, (std::vector<std::string>{"close B", "close A"}));
}

TEST_F(RoutineHost, AnEntryWhoseObjectIsGoneIsNeverClosed) {
  Closeable& a = Make<Closeable>("A");
  Closeable& b = Make<Closeable>("B");
  a.Show();
  b.Show();
  // The view never detached itself; its entry is passed over, and the one key press goes on to B.
  a.GetNode().DestroyNow();
  PressEscape();
  EXPECT_EQ(trace, (std::vector<std::string>{"close B"}));
  EXPECT_EQ(MonoInstance::Instance().InputMng()->Count(), 0);
}

TEST_F(RoutineHost, ARoutineFromAnotherThreadStartsAtTheNextFrameOnTheMainThread) {
  MonoInstance& host = MonoInstance::Instance();
  host.ExecuteIEnumerator(Steps("here"));
  std::thread worker([&host] { host.ExecuteIEnumerator(Steps("worker")); });
  // Joined before the trace is read, so the queued routine is certain to be there and no other
  // thread touches the list.
  worker.join();
  EXPECT_EQ(trace, (std::vector<std::string>{"here on main 1"}));
  EXPECT_EQ(host.TaskMng()->QueuedCount(), 1);
  Frame();
  // The queued routine starts before the waiting one resumes in that frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"here on main 1", "worker on main 1", "here again"}));
}

TEST_F(RoutineHost, AKilledRoutineStopsAndAKilledQueuedOneNeverStarts) {
  MonoInstance& host = MonoInstance::Instance();
  TaskTicket running = host.ExecuteIEnumerator(Steps("running"));
  TaskTicket queued;
  std::thread worker([&] { queued = host.ExecuteIEnumerator(Steps("queued")); });
  worker.join();
  // The same kind of ticket stops a routine that waits for a frame and one still in the queue;
  // after two frames neither has added an entry.
  host.KillCoroutine(running);
  host.KillCoroutine(queued);
  Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"running on main 1"}));
}

TEST_F(RoutineHost, PauseSwitchesTheAcknowledgementsAndQuitStopsTheNetworkAndTheHost) {
  RecordingLink link;
  NetworkLink::SetCurrent(&link);
  MonoInstance& host = MonoInstance::Instance();
  // Acknowledgements run only while the application is paused: pausing starts them, resuming stops
  // them.
  runtime_.Pause(true);
  runtime_.Pause(false);
  runtime_.Quit();
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"start acks", "stop acks", "stop network"}));
  const auto& lines = testing_support::LoggedLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MonoInstance - isPause: True"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MonoInstance - isPause: False"), lines.end());
  // Quitting removes the host too, and Existing does not make a new one.
  EXPECT_EQ(MonoInstance::Existing(), nullptr);
  (void)host;
}

TEST_F(RoutineHost, ASecondHostKeepsTheFirstInPlace) {
  MonoInstance& first = MonoInstance::Instance();
  MonoInstance& second = Make<MonoInstance>("second");
  EXPECT_EQ(MonoInstance::Existing(), &first);
  // The end of the second host must not clear the place held by the first; only the end of the
  // first does that.
  second.GetNode().DestroyNow();
  EXPECT_EQ(MonoInstance::Existing(), &first);
  first.GetNode().DestroyNow();
  EXPECT_EQ(MonoInstance::Existing(), nullptr);
  EXPECT_NE(&MonoInstance::Instance(), &first);  // a fresh one
}

}  // namespace
