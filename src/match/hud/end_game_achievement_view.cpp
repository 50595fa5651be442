/*
 * Fills the end-of-match screen from one push and shows a hero on it. SetValueData adds a row for
 * each player, places the MVP's hero under _charParent and remembers the local player's hero and
 * skin, which OnClickNext later shows under _parentChar. Displays are built on first need and kept
 * in _characters, while _objCharacter holds the one chosen last. Bind has to come first, since
 * most of what it finds is used unchecked.
 */
#include "match/hud/end_game_achievement_view.h"

#include <fmt/format.h>

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "framework/platform/image_utilities.h"
#include "framework/ui/load_asset_bundle.h"
#include "match/hud/achivement_player_item.h"
#include "match/hud/hud_rules.h"
#include "match/online/main_game_view.h"
#include "protocol/gam/gam_messages.h"

namespace Ravok::Controller {
namespace {

// Rig file names, by hero id.
constexpr std::array<const char*, 12> kHeroRigs = {"zido",  "ezreal", "graves",  "jinx",   "dva", "caitlyn",
                                                   "genji", "zuzez",  "junkrat", "lucian", "mei", "panda"};

void Fill(engine::Image& image, float part, float whole) {
  image.SetFillAmount(HudRules::Fraction(part, whole));
}

}  // namespace

void EndGameAchievementView::Bind(engine::Binder& binder) {
  binder.Bind("txtTitleAchivement", _txtTitleAchivement).Bind("txtTileMVP", _txtTileMVP);
  binder.Field("spriteVictory", _spriteVictory)
      .Field("spriteDefeat", _spriteDefeat)
      .Field("heroScale", hero_scale_);
  binder.Bind("txtTimeMatch", _txtTimeMatch).Bind("txtLevel", _txtLevel).Bind("txtMVPName", _txtMVPName);
  binder.Bind("objResult", _objResult);
  binder.Bind("imgExpCur", _imgExpCur).Bind("imgRankCur", _imgRankCur).Bind("imgExprtCur", _imgExprtCur);
  binder.Bind("imgStarProgress", _imgStarProgress).Bind("imgIconRank", _imgIconRank);
  binder.Bind("txtExpBonus", _txtExpBonus)
      .Bind("txtRankBonus", _txtRankBonus)
      .Bind("txtExpertBonus", _txtExpertBonus);
  binder.Bind("txtCoinBonus", _txtCoinBonus)
      .Bind("txtRankPoint", _txtRankPoint)
      .Bind("txtRankName", _txtRankName);
  binder.Bind("charParent", _charParent).Bind("parentChar", _parentChar);
  binder.Bind("pageResults", _pageResults).Bind("pageRewards", _pageRewards);
  _animEndGame = GetNode().GetComponent<engine::Animator>();
  // The Animator is taken from the node itself and not bound by name, so its absence has to be
  // reported by hand. Later calls use it without a check.
  if (!_animEndGame) binder.Fail("the result screen needs an Animator on its node");
  binder.Bind("btnNext", _btnNext, true).Bind("btnQuitLobby", _btnQuitLobby, true);
}

void EndGameAchievementView::Start() {
  if (_btnNext) _btnNext->AddListener([this] { OnClickNext(); });
  if (_btnQuitLobby) _btnQuitLobby->AddListener([this] { OnClickQuitLobby(); });
}

std::string EndGameAchievementView::RankName(std::uint8_t rank) { return HudRules::RankName(rank); }

void EndGameAchievementView::SetValueData(const GameProtocol::GAM::GAM8_Push& data) {
  // This node is the template for the rows: it stays hidden, and each clone is switched on by
  // itself.
  _objResult->SetActive(false);
  _animEndGame->SetBool("show", false);
  // With another status both titles keep the sprites they had.
  if (data.MatchStatus == kDefeat || data.MatchStatus == kVictory) {
    const std::string& title = data.MatchStatus == kVictory ? _spriteVictory : _spriteDefeat;
    _txtTitleAchivement->SetSprite(title);
    _txtTileMVP->SetSprite(title);
  }
  _txtTitleAchivement->SetNativeSize();
  _txtTileMVP->SetNativeSize();
  _txtTimeMatch->SetText(HudRules::MinutesSeconds(static_cast<double>(data.TimeRemain)));
  _txtLevel->SetText(fmt::format("Lv {}", data.Lvl));

  const std::int64_t own = framework::ClientConfig::UserInfo::USER_ID();
  int stt = 0;
  _txtMVPName->SetLiteral(true);
  // Cleared first, so a match without an MVP shows no name.
  _txtMVPName->SetText("");
  // A missing list counts as an empty one. The list is a temporary copy that lives as long as the
  // loop, so a row must not keep a reference to its reward.
  for (const auto& reward : data.StatisticPlayers.value_or(std::vector<GameProtocol::GAM::Reward>{})) {
    engine::Node& row = engine::LayoutLoader::Clone(*_objResult, *_objResult->Parent());
    row.SetActive(true);
    if (auto* item = row.GetComponent<AchivementPlayerItem>())
      item->SetInfoAchivement(reward, stt, own, [this](std::int64_t user) {
        // The hook is looked up at the click, so it can be set after the rows are filled.
        if (request_add_friend) request_add_friend(user);
      });
    ++stt;
    // Should several rewards carry the mark, the last one's name and hero stay.
    if (reward.IsMVP) {
      _txtMVPName->SetText(reward.Nickname.value_or(""));
      ActiveCharacter(reward.CharacterId, reward.MVP_Cosmetic);
    }
    // Kept for OnClickNext, which has no access to the push.
    if (reward.UserId == own) {
      _myCharType = reward.CharacterId;
      _mySkin = reward.MVP_Cosmetic;
    }
  }

  Fill(*_imgExpCur, static_cast<float>(data.ExpCur), static_cast<float>(data.ExpStep));
  _txtExpBonus->SetText(fmt::format("+{}", data.ExpInc));
  Fill(*_imgRankCur, data.ExpRankCurStar, data.ExpRankStep);
  _txtRankBonus->SetText(fmt::format("+{}", data.ExpRankInc));
  Fill(*_imgExprtCur, static_cast<float>(data.CurExpertPoint), static_cast<float>(data.ExpertPointStep));
  _txtExpertBonus->SetText(fmt::format("+{}", data.ExpertPointInc));
  Vantor::Utilities::ImageUtilities::LoadRankIcon(_imgIconRank, data.Rank);
  _imgIconRank->SetNativeSize();
  _txtCoinBonus->SetText(fmt::format("+{}", data.MoneyReward));
  _txtRankName->SetText(RankName(data.Rank));
  // The whole is 1, so NewStar is taken as a share already and not as points.
  Fill(*_imgStarProgress, data.NewStar, 1);
  _txtRankPoint->SetText(fmt::format("+{}", data.RankPointInc));
  // Nothing is placed when the MVP's hero has no rig or the skin number has no display.
  if (_objCharacter) Place(*_charParent);
}

// The flag is set before the checks, so a hero whose rig can't be loaded is not tried again and
// stays without displays.
void EndGameAchievementView::MakeDisplays(CharacterLobby& hero) {
  if (hero.made) return;
  hero.made = true;
  if (hero.CharacterID >= kHeroRigs.size()) return;
  const std::string rig = fmt::format("rigs/heroes/{}", kHeroRigs[hero.CharacterID]);
  auto loaded = engine::RigLoader::Get(rig);
  if (!loaded) return;
  // Displays are added in the order of the rig's skins, so a skin number is also the place in
  // CharacterDisplay.
  for (const auto& skin : loaded->skins) {
    engine::Node& display =
        _charParent->AddChild(fmt::format("{}_{}", kHeroRigs[hero.CharacterID], skin.name));
    display.SetScale(hero_scale_);
    auto& graphic = display.AddComponent<engine::SkeletonGraphic>();
    graphic.SetRig(rig, skin.name);
    graphic.GetSkeleton().SetAnimation(0, "idle_01", true);
    // Hidden until ActiveCharacter picks it.
    display.SetActive(false);
    hero.CharacterDisplay.emplace_back(&display);
  }
}

// Shows one display and hides the others. Index 7 with skin 1 picks the second skin of the zuzez
// rig; if that rig had a single skin, nothing would be shown and _objCharacter would stay empty.
void EndGameAchievementView::ActiveCharacter(std::int32_t index, std::uint8_t skin) {
  _objCharacter = {};
  // The list is filled once with ids 0 to 11; the displays themselves wait for MakeDisplays.
  if (_characters.empty())
    for (std::size_t id = 0; id < kHeroRigs.size(); ++id)
      _characters.push_back(CharacterLobby{static_cast<std::uint8_t>(id), {}, false});
  for (CharacterLobby& hero : _characters) {
    // The server's hero number is read as a byte, as the hero ids are.
    const bool chosen = hero.CharacterID == static_cast<std::uint8_t>(index);
    if (chosen) MakeDisplays(hero);
    for (std::size_t i = 0; i < hero.CharacterDisplay.size(); ++i) {
      // An empty handle is passed over but keeps its place, so the skin numbers after it still
      // match.
      if (!hero.CharacterDisplay[i]) continue;
      const bool shown = chosen && i == skin;
      hero.CharacterDisplay[i]->SetActive(shown);
      if (shown) _objCharacter = hero.CharacterDisplay[i];
    }
  }
}

// Callers check _objCharacter first, as it is used unchecked here. The position is set after the
// new parent, so (0, 0) means that parent's origin.
void EndGameAchievementView::Place(engine::Node& under) {
  _objCharacter->SetParent(&under, false);
  _objCharacter->SetLocalPosition({0, 0});
  _objCharacter->SetActive(true);
}

void EndGameAchievementView::OnClickNext() {
  _animEndGame->SetBool("show", true);
  // With the button hidden, the player can't take this step twice.
  if (_btnNext) _btnNext->GetNode().SetActive(false);
  // This also hides the MVP's display. If both players have the same hero and skin, the one
  // display is moved across.
  ActiveCharacter(_myCharType, _mySkin);
  if (_objCharacter) Place(*_parentChar);
}

// The first route found is taken: the hook, then the running match view, then the loader that
// opens the lobby scene. With none of them the click does nothing.
void EndGameAchievementView::OnClickQuitLobby() {
  if (go_to_lobby) {
    go_to_lobby();
  } else if (auto* view = MainGameView::Instance()) {
    view->GoToLobby();
  } else if (auto* loader = framework::LoadAssetBundle::instance()) {
    loader->OpenSceneLoader("scene_lobbyscene", "Lobby", true);
  }
}

}  // namespace Ravok::Controller
