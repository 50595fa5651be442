// A lob's flight frame by frame on its curve, the twenty points that
// preview it, and lobs thrown in pairs to both sides.
#include <gtest/gtest.h>

#include "match/rules/arc.h"

namespace {

using engine::Vec2;

void ExpectNear(Vec2 seen, Vec2 wanted, const char* what) {
  EXPECT_NEAR(seen.x, wanted.x, 1e-4) << what;
  EXPECT_NEAR(seen.y, wanted.y, 1e-4) << what;
}

TEST(Lob, RisesHalfItsPeakAndComesBackAlongItsLastHeading) {
  struct Case {
    const char* what;
    match::Arc arc;
    float seconds;
    Vec2 halfway, end_heading;
  };
  const Case cases[] = {
      {"level, to the right", match::LevelArc({1, 2}, 6, 3), 0.4F, {4, 3.5F}, {0.7071068F, -0.7071068F}},
      {"level, to the left", match::LevelArc({1, 2}, -6, 3), 0.4F, {-2, 3.5F}, {-0.7071068F, -0.7071068F}},
      // A stick straight up lobs it onto its own start: up 1.75, then straight down.
      {"straight up", match::LevelArc({1, 2}, 0, 3.5F), 1, {1, 3.75F}, {0, -1}},
      {"downhill", match::ArcOver({0, 0}, {5, -7}, 7), 1, {2.5F, 0}, {0.2316205F, -0.9728062F}},
  };
  for (const Case& c : cases) {
    ExpectNear(match::ArcPointAt(c.arc, 0), c.arc.start, c.what);
    ExpectNear(match::ArcPointAt(c.arc, 0.5F), c.halfway, c.what);
    ExpectNear(match::ArcPointAt(c.arc, 1), c.arc.end, c.what);
    ExpectNear(match::ArcPointAt(c.arc, 7), c.arc.end, c.what);  // clamped
    // The last frame of the arc lands on the end and heads on along the curve.
    match::ArcStep last = match::StepArc(c.arc, c.seconds, c.seconds * 0.99F, c.seconds);
    EXPECT_TRUE(last.arrived) << c.what;
    ExpectNear(last.position, c.arc.end, c.what);
    ExpectNear(last.heading, c.end_heading, c.what);
  }
}

TEST(Lob, StepsThroughItsTimeAndThenStaysOnItsEnd) {
  match::Arc arc = match::LevelArc({0, 0}, 4, 3);
  float elapsed = 0;
  int frames = 0;
  match::ArcStep step;
  do {
    step = match::StepArc(arc, 0.5F, elapsed, 0.125F);
    elapsed = step.elapsed;
    ++frames;
  } while (!step.arrived && frames < 10);
  EXPECT_EQ(frames, 4);
  ExpectNear(step.position, {4, 0}, "arrived");
  match::ArcStep after = match::StepArc(arc, 0.5F, elapsed, 0.125F);
  EXPECT_FALSE(after.arrived);
  EXPECT_FLOAT_EQ(after.elapsed, elapsed);
  ExpectNear(after.position, {4, 0}, "after");
  // A lob into nowhere still has a heading to fly on along: down.
  match::ArcStep nowhere = match::StepArc(match::LevelArc({0, 0}, 0, 0), 1, 0, 0.5F);
  ExpectNear(nowhere.heading, {0, -1}, "nowhere");
}

TEST(Lob, PreviewsTwentyPointsFromOneStepAlongToTheEnd) {
  match::Arc arc = match::LevelArc({2, 1}, 10 * 0.5F, 3);  // half a lean of a range of 10
  auto points = match::PreviewPoints(arc);
  ASSERT_EQ(points.size(), 20U);
  ExpectNear(points[0], match::ArcPointAt(arc, 0.05F), "first");
  ExpectNear(points[9], match::ArcPointAt(arc, 0.5F), "middle");
  ExpectNear(points[19], {7, 1}, "last is the end");
  for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
}

TEST(Lob, PairedLobsLandToBothSidesEachBelowItsOwnStart) {
  match::PairedLobs six{.pairs = 3, .rise = 0.5F, .reach = 5, .reach_step = 2, .drop = 7, .peak = 7};
  auto arcs = match::PlanPairedLobs(six, {10, 3});
  ASSERT_EQ(arcs.size(), 6U);
  const Vec2 starts[] = {{10, 3}, {10, 3}, {10, 3.5F}, {10, 3.5F}, {10, 4}, {10, 4}};
  const float reaches[] = {5, -5, 7, -7, 9, -9};
  for (size_t i = 0; i < arcs.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(arcs[i].start, starts[i], "start");
    ExpectNear(arcs[i].end, starts[i] + Vec2{reaches[i], -7}, "end");
    ExpectNear(arcs[i].middle, starts[i] + Vec2{reaches[i] / 2, -3.5F + 7}, "peak");
  }
}

}  // namespace
