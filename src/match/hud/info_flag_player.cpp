/*
 * Fills one player's card and keeps its count, health and place in the row current. SetUpInfo
 * comes first, since it stores the maximum that UpdateHealth divides by; until then the maximum is
 * 0 and a health update empties the bar.
 */
#include "match/hud/info_flag_player.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"
#include "match/hud/hud_rules.h"
#include "protocol/gam/gam_records.h"

namespace Ravok::Controller {

void InfoFlagPlayer::Bind(engine::Binder& binder) {
  binder.Bind("txtName", _txtName).Bind("txtFlag", _txtFlag).Bind("imgAvatar", _imgAvatar);
  binder.Bind("imgFrame", _imgFrame).Bind("imgBgFlag", _imgBgFlag);
  binder.Bind("imgBgHealth", _imgBgHealth).Bind("imgSlideHealth", _imgSlideHealth);
  // The layout supplies sprites for the red look alone; a teammate's card keeps the pictures its
  // template came with.
  binder.Field("sprRedFrame", _sprRedFrame)
      .Field("sprRedBgFlag", _sprRedBgFlag)
      .Field("sprRedBgHealth", _sprRedBgHealth)
      .Field("sprRedSlideHealth", _sprRedSlideHealth);
}

void InfoFlagPlayer::SetUpInfo(const GameProtocol::GAM::PlayerGameInfo& info, std::uint8_t team) {
  _txtName->SetLiteral(true);
  _txtName->SetText(info.Nickname.value_or(""));
  _txtFlag->SetText("0");
  // Without a config loader the avatar stays as the template has it.
  if (auto* config = ConfigLoader::Instance())
    _imgAvatar->SetSprite(config->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(info.CharacterType)));
  // Nothing here puts the first sprites back, so a card that has turned red stays red if it is set
  // up again for a teammate.
  if (info.TeamId != team) {
    _imgFrame->SetSprite(_sprRedFrame);
    _imgBgFlag->SetSprite(_sprRedBgFlag);
    _imgBgHealth->SetSprite(_sprRedBgHealth);
    _imgSlideHealth->SetSprite(_sprRedSlideHealth);
  }
  _myHP = info.HP;
  _imgSlideHealth->SetFillAmount(1);
}

void InfoFlagPlayer::UpdateFlag(std::int32_t total) { _txtFlag->SetText(fmt::format("{}", total)); }

void InfoFlagPlayer::SetIndex(int index) { GetNode().SetSiblingIndex(index); }

// The fraction is clamped: with a maximum of 120, 30 fills 0.25 of the bar, 150 fills it and a
// negative value empties it.
void InfoFlagPlayer::UpdateHealth(std::int16_t hp) {
  _imgSlideHealth->SetFillAmount(HudRules::Fraction(static_cast<float>(hp), static_cast<float>(_myHP)));
}

float InfoFlagPlayer::HealthFill() const { return _imgSlideHealth->FillAmount(); }
const std::string& InfoFlagPlayer::NameText() const { return _txtName->Text(); }
const std::string& InfoFlagPlayer::FlagText() const { return _txtFlag->Text(); }

}  // namespace Ravok::Controller
