#pragma once
// The records of the account family: per-hero and per-mode statistics, the
// season and mode filter lines and the match history.
#include "network/wire/record.h"

namespace GameProtocol::ACC {

struct HeroStatistic {
  QC_RECORD(HeroStatistic, 58)
  std::int16_t CharacterId = 0;
  std::int32_t Expert = 0;
  float RateWin = 0;
  QC_RECORD_FIELDS(QC_R(CharacterId), QC_R(Expert), QC_R(RateWin))
};

struct SeasonMode {
  QC_RECORD(SeasonMode, 59)
  std::int16_t ModeId = 0;  // the game mode, sent back as a filter
  std::int16_t SeasonId = 0;
  wire::Text Description;  // the filter's label
  QC_RECORD_FIELDS(QC_R(ModeId), QC_R(SeasonId), QC_R(Description))
};

struct StatisticAccountMode {
  QC_RECORD(StatisticAccountMode, 3)
  std::int16_t Top10 = 0;
  std::int32_t AverageTimeLive = 0;
  std::int16_t MaxKill = 0;
  std::int32_t AverageDamage = 0;
  std::int32_t Games = 0;
  std::int32_t Wins = 0;
  std::int32_t Kills = 0;
  float RateTop10 = 0;
  float RateKillDie = 0;
  std::uint8_t RoomType = 0;
  QC_RECORD_FIELDS(QC_R(Top10), QC_R(AverageTimeLive), QC_R(MaxKill), QC_R(AverageDamage), QC_R(Games),
                   QC_R(Wins), QC_R(Kills), QC_R(RateTop10), QC_R(RateKillDie), QC_R(RoomType))
};

struct HistoryAccount {
  QC_RECORD(HistoryAccount, 2)
  std::int16_t Top = 0;  // placing
  wire::Text Mode;
  std::int16_t Kills = 0;
  wire::Text TimeJoin;
  std::int64_t TimePlay = 0;
  std::int32_t Damages = 0;
  QC_RECORD_FIELDS(QC_R(Top), QC_R(Mode), QC_R(Kills), QC_R(TimeJoin), QC_R(TimePlay), QC_R(Damages))
};

}  // namespace GameProtocol::ACC
