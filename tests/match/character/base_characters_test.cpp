// The character base on a local hero: its parts, name and HP bar, chat
// bubbles that draw only the sheet's emoticons, status effects and the death
// burst, and timed work that ends quietly with its hero.
#include "match/character/base_characters.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "match/character/hero_fixture.h"

namespace {

using Ravok::Controller::BaseCharacters;
using Ravok::Controller::EnumDefine;

// Acts on one hero from HeroFixture and looks at the nodes that appear under its scene object.
// Bubbles and effects are children found by name, so a null result means that none is attached at
// that moment. Timed work runs as the hero's routines, which move on as the test steps frames or
// seconds, so the checks follow a timeline counted from the call that started the work.
class CharacterBase : public testing_support::HeroFixture {
 protected:
  float BarWidth() const { return hero_->HealthBar()->Size().x; }
  engine::Node* Bubble() const { return hero_->SceneObject().Find("Bubble"); }
  engine::Node* Effect(const char* name) const { return hero_->SceneObject().Find(name); }
};

TEST_F(CharacterBase, SetUpFindsThePartsAndShowsTheNameAsTypedOverAFullBar) {
  ASSERT_NE(hero_->Body(), nullptr);
  ASSERT_NE(hero_->Box(), nullptr);
  ASSERT_NE(hero_->AimPivot(), nullptr);
  ASSERT_NE(hero_->CountDownBar(), nullptr);
  ASSERT_NE(hero_->Anim(), nullptr);
  EXPECT_EQ(hero_->AimPivot()->Name(), "DirectionFire");
  EXPECT_EQ(hero_->NameLabel()->ShownText(), "Thảo");
  EXPECT_EQ(hero_->SceneObject().Name(), "Thảo");
  EXPECT_FLOAT_EQ(BarWidth(), 1.76f);
  EXPECT_EQ(hero_->HealthBar()->SpriteName(), "own") << "the local player's colour";
  EXPECT_NEAR(Feet().y, 0, 0.05f) << "it stands on the floor";

  // A nickname that looks like markup or a term key is drawn as typed.
  auto info = Info();
  info.Nickname = "<b>@ROOM</b>";
  // Setup is run a second time on the same hero, and the new name replaces the old.
  hero_->SetupCharacter(info, 1);
  EXPECT_EQ(hero_->NameLabel()->ShownText(), "<b>@ROOM</b>");
}

TEST_F(CharacterBase, TheBarIsTheShareOfHitPointsLeftClampedToItsWidth) {
  struct Case {
    int16_t remain;
    float width;
  };
  // The total is 300 and the full width 1.76, so 150 left gives 150 / 300 * 1.76 = 0.88. Below
  // zero the width is 0, and 400 stops at 1.76. Only the drawing is clamped: CachedHP keeps -40
  // and 400 as they came.
  for (Case c : {Case{150, 0.88f}, Case{300, 1.76f}, Case{-40, 0}, Case{0, 0}, Case{400, 1.76f}}) {
    hero_->UpdateCharacters(Status(c.remain));
    EXPECT_NEAR(BarWidth(), c.width, 1e-4f) << c.remain;
    EXPECT_EQ(hero_->CachedHP(), c.remain);
  }
  EXPECT_EQ(BaseCharacters::HealthFraction(10, 0), 0) << "a zero total draws an empty bar";
  EXPECT_EQ(BaseCharacters::HealthFraction(10, -5), 0);
}

TEST_F(CharacterBase, BubblesInterpretOnlyTheSheetsEmoticons) {
  struct Case {
    const char* text;
    const char* markup;
  };
  const Case cases[] = {
      {"gg", "gg"},
      {"<sprite=2>", "<sprite=2>"},
      {"hi <sprite=0>!", "hi <sprite=0>!"},
      {"<sprite=6>", "<lt>sprite=6>"},  // past the sheet
      {"<sprite=-1>", "<lt>sprite=-1>"},
      {"<sprite=1x><sprite=1>", "<lt>sprite=1x><sprite=1>"},
      {"<color=red>x</color><sprite=3>", "<lt>color=red>x<lt>/color><sprite=3>"},
      {"@KEY <sprite=1", "<at>KEY <lt>sprite=1"},
  };
  // With a sheet of 6 the valid numbers are 0 to 5. A tag is kept only if it is whole, closed and
  // in range; any other "<" becomes "<lt>" and "@" becomes "<at>", so the rest is drawn as typed.
  // Each tag is judged alone: "1x" is escaped while the "1" after it stays.
  for (const Case& c : cases) EXPECT_EQ(BaseCharacters::BubbleMarkup(c.text, 6), c.markup) << c.text;
}

TEST_F(CharacterBase, ABubbleShowsTheRightChildAndLeavesTwoSecondsAfterItCame) {
  for (const char* icon : {"0", "1", "2"})
    folder_.Write(std::string("ui/icons/") + icon + ".png", "an emoticon");
  hero_->QuickChat("<b>gg</b>");
  engine::Node* first = Bubble();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->LocalPosition().x, 0.35f, 1e-4f);
  EXPECT_NEAR(first->LocalPosition().y, 1.25f, 1e-4f);
  EXPECT_FALSE(first->Child(0).ActiveSelf());
  ASSERT_TRUE(first->Child(1).ActiveSelf());
  EXPECT_EQ(first->Child(1).GetComponent<engine::WorldText>()->ShownText(), "<b>gg</b>");

  Seconds(1);
  // The second bubble comes at 1 s, while the first is still up. At 2.1 s the first has gone and
  // the second is 1.1 s old; at 3.1 s that one has gone too.
  hero_->QuickChat("<sprite=1> <sprite=99>");
  Seconds(1.1);
  // The node is compared by its parent because a bubble that leaves is taken off the hero, not
  // destroyed, and so can still be read here.
  EXPECT_NE(first->Parent(), &hero_->SceneObject()) << "the first bubble left on its own time";
  engine::Node* second = Bubble();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Child 0 draws text with emoticons and child 1 plain text. One valid emoticon is enough to
  // choose child 0, and the invalid 99 is then escaped within it.
  EXPECT_TRUE(second->Child(0).ActiveSelf());
  EXPECT_FALSE(second->Child(1).ActiveSelf());
  EXPECT_EQ(second->Child(0).GetComponent<engine::WorldText>()->Text(), "<sprite=1> <lt>sprite=99>");
  Seconds(1);
  EXPECT_EQ(Bubble(), nullptr);
}

TEST_F(CharacterBase, StatusEffectsPlayStartMiddleEndAndOnlyForFreezeAndBind) {
  hero_->StartRoutine(hero_->IEPlayStatusFX(1, 2));
  Frames(1);
  EXPECT_EQ(Effect("Freeze"), nullptr);
  EXPECT_EQ(Effect("Bind"), nullptr);

  hero_->StartRoutine(hero_->IEPlayStatusFX(BaseCharacters::kFreezeEffect, 1));
  // Found without stepping a frame: the routine runs up to its first wait as soon as it is
  // started.
  engine::Node* freeze = Effect("Freeze");
  ASSERT_NE(freeze, nullptr);
  auto& tracks = freeze->GetComponent<engine::SkeletonView>()->GetSkeleton();
  EXPECT_EQ(tracks.CurrentName(0), "start");
  // For a duration of 1 s, the checks fall at 0.5 s in the middle part, at 1.1 s in the end part,
  // and at 2.2 s, when the extra second after the end has passed.
  Seconds(0.5);
  EXPECT_EQ(tracks.CurrentName(0), "midle");
  Seconds(0.6);
  EXPECT_EQ(tracks.CurrentName(0), "end");
  Seconds(1.1);
  EXPECT_EQ(Effect("Freeze"), nullptr) << "back in the pool a second after its end";
}

TEST_F(CharacterBase, ABoundHeroThatFallsOffTheMapLosesItsEffectAtOnce) {
  hero_->StartRoutine(hero_->IEPlayStatusFX(BaseCharacters::kBindEffect, 5));
  ASSERT_NE(Effect("Bind"), nullptr);
  // A height of -12 counts as off the map. The effect has nearly all of its 5 s left, so its going
  // within two frames is due to the fall and not to its time running out.
  hero_->Body()->Teleport({0, -12});
  Frames(2);
  EXPECT_EQ(Effect("Bind"), nullptr);
}

TEST_F(CharacterBase, DeathBurstsAtTheHeroAndMovesItBelowTheMap) {
  hero_->PlayEffectDead();
  EXPECT_NEAR(Feet().y, -15, 1e-4f);
  EXPECT_NEAR(Feet().x, 0, 0.05f);
  // The pool holds two bursts when none is in use, so 1 means one is playing and 2 below means it
  // has come back.
  EXPECT_EQ(Pool().Queued(EnumDefine::ObjectName::PLAYER_DEAD_EFFECT), 1u) << "one burst out";
  Frames(2);
  EXPECT_EQ(Pool().Queued(EnumDefine::ObjectName::PLAYER_DEAD_EFFECT), 2u)
      << "a burst without particles is back at once";
}

TEST_F(CharacterBase, TimedWorkEndsQuietlyWhenTheSceneTakesItsHeroAway) {
  hero_->StartRoutine(hero_->IEPlayStatusFX(BaseCharacters::kFreezeEffect, 3));
  hero_->QuickChat("bye");
  hero_->CallAfter(0.5, [] { FAIL() << "a timer of a hero that is gone ran"; });
  hero_->SceneObject().Destroy();
  // Longer than the 3 s effect, the bubble's two seconds and the 0.5 s timer, so each would have
  // come due had it outlived the hero.
  Seconds(4);  // nothing touches the hero, and nothing is logged
}

}  // namespace
