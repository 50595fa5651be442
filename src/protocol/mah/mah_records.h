/*
 * Holds the row types that the team messages carry in their lists: InvitePlayer fills
 * MAH7_ListPlayer_Response and TeamPlayer fills MAH8_AcceptInvite_Push.
 */
#pragma once
// A player who can be invited into a team, and a team member.
#include "network/wire/record.h"

namespace GameProtocol::MAH {

struct InvitePlayer {
  QC_RECORD(InvitePlayer, 23)
  std::int64_t UserId = 0;
  wire::Text Username;
  wire::Text Nickname;
  wire::Text Avatar;
  std::int32_t Level = 0;
  wire::Text RankName;
  bool Invited = false;
  QC_RECORD_FIELDS(QC_R(UserId), QC_R(Username), QC_R(Nickname), QC_R(Avatar), QC_R(Level), QC_R(RankName),
                   QC_R(Invited))
};

// CharacterId and SkinId have the same 16-bit types as in MAH1_Ready_Push, so a readiness push can
// update a member's row without conversion.
struct TeamPlayer {
  QC_RECORD(TeamPlayer, 53)
  std::int64_t UserId = 0;
  wire::Text Nickname;
  wire::Text Avatar;
  std::int32_t Level = 0;
  std::int16_t CharacterId = 0;
  std::int16_t SkinId = 0;
  QC_RECORD_FIELDS(QC_R(UserId), QC_R(Nickname), QC_R(Avatar), QC_R(Level), QC_R(CharacterId), QC_R(SkinId))
};

}  // namespace GameProtocol::MAH
