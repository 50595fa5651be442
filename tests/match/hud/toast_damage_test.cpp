// The digit toast: where its digits stand, which picture each shows, and
// that its own animation hands it back to the shared pool.
#include "match/hud/toast_damage_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "match/match_fixture.h"
#include "match/world/general_pools.h"

namespace {

using Ravok::Controller::EnumDefine;
using Ravok::Controller::GeneralPools;
using Ravok::Controller::ToastDamageView;

// Odd counts put one digit at 0 and step outwards by 0.5, so five end at 1. Even counts leave 0
// free: four stand at 0.25 and 0.5 on either side.
TEST(DigitToast, OddCountsStandHalfAUnitApartEvenOnesAQuarterWithAGapInTheMiddle) {
  struct Case {
    int count;
    std::vector<float> places;
  };
  // The places can be compared for exact equality because multiples of 0.25 have no rounding error
  // as floats.
  for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{2, {-0.25f, 0.25f}}, Case{3, {-0.5f, 0, 0.5f}},
                        Case{4, {-0.5f, -0.25f, 0.25f, 0.5f}}, Case{5, {-1, -0.5f, 0, 0.5f, 1}}})
    EXPECT_EQ(ToastDamageView::DigitPlaces(c.count), c.places) << c.count << " digits";
}

class DigitToastInPool : public testing_support::MatchFixture {
 protected:
  DigitToastInPool() {
    // The event at second 1, where the scale track also ends, is what sends the toast back;
    // nothing in the test returns it by hand.
    folder_.Write("anims/toast.xml", R"(<animation>
      <state name="ToastDame_Show"><track property="scale" target="digits" keys="0=1 1=1"/><event at="1" call="TakeOffMe"/></state>
    </animation>)");
    // Builds " d0 d1 ... d9", a picture name per digit in the order of its value. The substr(1)
    // below drops the leading space.
    std::string digits;
    for (int i = 0; i < 10; ++i) digits += " d" + std::to_string(i);
    // The template has four sprites, so four digits are the most a toast can show, and "*1" asks
    // for a single copy.
    folder_.Write("prefabs/pool.xml", R"(<node name="GeneralPools">
      <component type="GeneralPools" templates="Templates/Toast*1"/>
      <node name="Templates" active="false">
        <node name="Toast">
          <component type="BaseObject" key="22"/>
          <node name="digits"><sprite name="a" size="1 1"/><sprite name="b" size="1 1"/><sprite name="c" size="1 1"/><sprite name="e" size="1 1"/></node>
          <component type="Animator" file="anims/toast.xml"/>
          <component type="ToastDamageView" numbers=")" +
                                          digits.substr(1) + R"("/>
        </node>
      </node>
    </node>)");
    engine::LayoutLoader::Global().Instantiate("prefabs/pool.xml", scene_->Root());
    for (int i = 0; i < 3; ++i) Step();
  }
  // The shown digits' pictures and x places, left to right.
  static std::vector<std::pair<std::string, float>> Shown(engine::Node& toast) {
    std::vector<std::pair<std::string, float>> shown;
    for (auto* digit : toast.GetComponentsInChildren<engine::SpriteRenderer>())
      shown.emplace_back(digit->SpriteName(), digit->GetNode().LocalPosition().x);
    return shown;
  }
};

TEST_F(DigitToastInPool, ShowsEachDigitsPictureInPlaceAndGoesBackWhenItsAnimationEnds) {
  GeneralPools& pool = *GeneralPools::Instance();
  engine::Node* toast = pool.GetObject(EnumDefine::ObjectName::TOAST_DAMAGE);
  ASSERT_NE(toast, nullptr);
  auto* view = toast->GetComponent<ToastDamageView>();
  // Four digits use all four sprites, and the 0 inside the number must keep its place.
  view->ToastDamage(1207);
  using Shown = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(this->Shown(*toast), (Shown{{"d1", -0.5f}, {"d2", -0.25f}, {"d0", 0.25f}, {"d7", 0.5f}}));
  view->ToastDamage(35);  // a shorter number hides the digits it does not use
  EXPECT_EQ(this->Shown(*toast), (Shown{{"d3", -0.25f}, {"d5", 0.25f}}));
  view->ToastDamage(-8);
  EXPECT_TRUE(this->Shown(*toast).empty());
  view->ToastDamage(123456);  // more digits than renderers: the largest it can show
  EXPECT_EQ(view->ShownDigits(), "9999");

  // At 60 frames a second, 70 frames are about 1.17 seconds, just past the event at second 1.
  for (int i = 0; i < 70; ++i) Step();
  EXPECT_FALSE(toast->ActiveSelf());
  // With one copy asked for, getting the same pointer again shows that the toast was really
  // returned and not merely hidden.
  EXPECT_EQ(pool.GetObject(EnumDefine::ObjectName::TOAST_DAMAGE), toast) << "back in the pool";
}

}  // namespace
