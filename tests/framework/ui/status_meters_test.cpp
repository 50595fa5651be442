/*
 * Checks the signal, battery and frame rate displays, and the curve used for motion, without real
 * hardware or network. The fixture hands the meters a fake probe and a fake battery reading; a
 * test changes the fixture's values, lets game time pass and looks at fills, colours and call
 * counts. These sources are set on the component types rather than on single components, so they
 * are put back to null afterwards, before the fixture they point to is gone. The pure calculations
 * are tested directly, with no host running.
 */
#include <gtest/gtest.h>

#include "engine/scene/clock.h"
#include "engine/services/echo_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/curve_motion.h"
#include "framework/ui/fps_display.h"
#include "framework/ui/get_battery_level.h"
#include "framework/ui/get_wifi_signal.h"
#include "framework/ui_fixture.h"
#include "support/expect_log.h"

namespace {

using framework::FPSDisplay;
using framework::GetBatteryLevel;
using framework::GetWifiSignal;

// A probe whose reply comes when the test says, after `latency_ms`.
struct FakeProbe : engine::EchoProbe {
  // The latency is fixed when the probe is made, while the reply is released by the test. Counting
  // the calls to IsDone() shows whether a meter is still polling a silent probe.
  explicit FakeProbe(int latency_ms) : latency(latency_ms) {}
  bool IsDone() override {
    ++checks;
    return replied;
  }
  int Time() const override { return replied ? latency : -1; }
  int latency;
  bool replied = false;
  int checks = 0;
};

// The signal picture starts with a fill of 0, so any other fill proves that a reply was handled.
constexpr const char* kMeters = R"(
<node name="meters" anchor="stretch">
  <node name="signal" size="96 72">
    <image name="imgPercent" fill="0"/>
    <component type="GetWifiSignal"/>
  </node>
  <node name="battery" size="120 64">
    <image name="imgBattery"/>
    <image name="imgRemain"/>
    <component type="GetBatteryLevel"/>
  </node>
</node>)";

class StatusMetersTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& registry = engine::ComponentRegistry::Global();
    registry.Add<GetWifiSignal>();
    registry.Add<GetBatteryLevel>();
    registry.Add<FPSDisplay>();
    // The fixture and the meter share each probe, which lets a test answer one that the meter is
    // waiting on. next_latency_ is read at this moment, so changing it affects later probes only.
    GetWifiSignal::SetProbeMaker([this](const std::string& address) {
      addresses_.push_back(address);
      probes_.push_back(std::make_shared<FakeProbe>(next_latency_));
      return probes_.back();
    });
    // The level is read afresh at each call, and the counter shows whether a meter goes on asking.
    GetBatteryLevel::SetLevelSource([this] {
      ++reads_;
      return level_;
    });
  }
  void TearDown() override {
    GetWifiSignal::SetProbeMaker(nullptr);
    GetBatteryLevel::SetLevelSource(nullptr);
    UiFixture::TearDown();
  }
  float Fill(engine::Node& meters, const char* name) {
    return meters.FindDescendant(name)->GetComponent<engine::Image>()->FillAmount();
  }

  std::vector<std::shared_ptr<FakeProbe>> probes_;
  std::vector<std::string> addresses_;
  int next_latency_ = 30;
  float level_ = 0.5f;
  int reads_ = 0;
};

TEST(GetWifiSignal, LatencyBandsFillTheMeter) {
  // Both sides of each limit are covered: 39 ms still fills the meter, 40 drops it to 0.6, 79
  // stays there and 80 drops it to 0.3, which also holds for very long delays.
  const std::pair<int, float> cases[] = {{0, 1.0f},  {39, 1.0f}, {40, 0.6f},
                                         {79, 0.6f}, {80, 0.3f}, {900, 0.3f}};
  for (auto [ms, fill] : cases) EXPECT_FLOAT_EQ(GetWifiSignal::FillForLatency(ms), fill) << ms;
}

TEST_F(StatusMetersTest, ASignalProbeFillsWhenItsReplyComesAndHoldsUpTheNext) {
  engine::Node& meters = Show("meters", kMeters);
  host_->Frame(kFrame);
  ASSERT_EQ(probes_.size(), 1u);
  EXPECT_EQ(addresses_[0], "1.1.1.1");
  Frames(11);  // no reply: checked every 2 s, nothing filled, no new probe
  EXPECT_EQ(probes_.size(), 1u);
  EXPECT_EQ(Fill(meters, "imgPercent"), 0);
  // At one check every 2 s, 11 s hold at least five checks, all of the same probe.
  EXPECT_GE(probes_[0]->checks, 5);
  // The first probe was made with 30 ms and keeps it, so its reply fills the meter to 1.0. The 60
  // ms go to the second probe, which gives 0.6.
  next_latency_ = 60;
  probes_[0]->replied = true;
  // Slightly more than the 2 s between checks, so one check is sure to fall after the reply.
  Frames(2.1);
  EXPECT_FLOAT_EQ(Fill(meters, "imgPercent"), 1.0f);
  Frames(5);  // the cycle's pause, then the next probe
  ASSERT_EQ(probes_.size(), 2u);
  probes_[1]->replied = true;
  Frames(2);
  EXPECT_FLOAT_EQ(Fill(meters, "imgPercent"), 0.6f);
}

TEST_F(StatusMetersTest, TheBatteryTurnsRedAtOneFifthAndStopsWithoutABattery) {
  struct Case {
    float level;
    engine::Color colour;
  };
  // The limit itself counts as low: 0.2 is red, 0.21 is not.
  const Case cases[] = {{0.2f, GetBatteryLevel::LOW_BATTERY}, {0.21f, GetBatteryLevel::NORMAL_BATTERY}};
  for (const auto& c : cases) {
    level_ = c.level;
    engine::Node& meters = Show("meters", kMeters);
    host_->Frame(kFrame);
    EXPECT_EQ(meters.FindDescendant("imgBattery")->GetComponent<engine::Image>()->GetColor(), c.colour);
    EXPECT_EQ(meters.FindDescendant("imgRemain")->GetComponent<engine::Image>()->GetColor(), c.colour);
    EXPECT_FLOAT_EQ(Fill(meters, "imgRemain"), c.level);
    meters.Destroy();
  }
  // A negative level means that there is no battery. The counter is reset so that only the reads
  // of this last meter count; after 301 s there must still be just the first one.
  level_ = -1;
  reads_ = 0;
  Show("meters", kMeters);
  host_->Frame(kFrame);
  EXPECT_EQ(testing_support::LoggedLines().back(),
            "GetBatteryLevel - Battery level is not available on this target platform!");
  Frames(301);
  EXPECT_EQ(reads_, 1) << "no battery: the meter has stopped";
}

TEST_F(StatusMetersTest, TheMetersStopForGoodWhenDisabled) {
  engine::Node& meters = Show("meters", kMeters);
  host_->Frame(kFrame);
  // Switching off and on with no frame between is enough to end both meters' cycles. The reply set
  // afterwards is never picked up, so the fill stays 0, and the battery keeps its single read from
  // the start.
  meters.SetActive(false);
  meters.SetActive(true);
  probes_[0]->replied = true;
  Frames(310);
  EXPECT_EQ(probes_.size(), 1u);
  EXPECT_EQ(Fill(meters, "imgPercent"), 0);
  EXPECT_EQ(reads_, 1);
}

TEST(FPSDisplay, TextAndStrip) {
  EXPECT_EQ(FPSDisplay::Text(0.02f, 35), "fps:50 | ping:35");
  EXPECT_EQ(FPSDisplay::Text(0.0f, 0), "fps:0 | ping:0") << "before the first frame";
  EXPECT_EQ(FPSDisplay::Text(1 / 62.5f, 0), "fps:62 | ping:0") << "halves go to the even neighbour";
  // Both results fit four hundredths of the screen height with the fraction dropped: 43.2 gives 43
  // and 28.8 gives 28.
  EXPECT_EQ(FPSDisplay::StripSize(1080), 43);
  EXPECT_EQ(FPSDisplay::StripSize(720), 28);
}

TEST_F(StatusMetersTest, TheOverlaySettlesOnASteadyFrameRate) {
  FPSDisplay::SetPingSource([] { return 21; });
  engine::Node& overlay = Show("fps", R"(<label name="fps" text=""><component type="FPSDisplay"/></label>)");
  // The shown rate needs time to settle, so 200 frames of 0.02 s, four seconds in all, run before
  // the label is compared with the exact 50.
  for (int frame = 0; frame < 200; ++frame) host_->Frame(1.0 / 50);
  auto& label = *overlay.GetComponent<engine::Label>();
  EXPECT_EQ(label.Text(), "fps:50 | ping:21");
  EXPECT_FLOAT_EQ(label.Size(), 43);
  EXPECT_EQ(label.GetColor(), (engine::Color{1, 0, 0, 1}));
  FPSDisplay::SetPingSource(nullptr);
}

TEST(CurveMotion, TheCurveRunsFromStartToEndThroughTheLiftedMiddle) {
  engine::Vec2 start{1, 0}, middle{5, 5}, end{9, 0};
  EXPECT_EQ(framework::CurveMotion::PointAt(start, middle, end, 0), start);
  EXPECT_EQ(framework::CurveMotion::PointAt(start, middle, end, 1), end);
  EXPECT_EQ(framework::CurveMotion::PointAt(start, middle, end, 2), end) << "clamped";
  // The middle point pulls the curve without lying on it. Halfway the weights are 1/4, 1/2 and
  // 1/4, so x is 0.25 + 2.5 + 2.25 = 5 and y is half of 5, or 2.5.
  EXPECT_EQ(framework::CurveMotion::PointAt(start, middle, end, 0.5f), (engine::Vec2{5, 2.5f}));
}

}  // namespace
