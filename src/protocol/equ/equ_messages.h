/*
 * Declares the messages of the EQU family: QC_MESSAGE ties each to its base, an opcode and a run
 * code, and QC_FIELDS gives the travelling members numeric codes. A request and its response share
 * opcode and run code, so the base class tells the direction. Field codes belong to one message:
 * 10 is Cates in the EQU0 response but Cate in the EQU1 request. EQU1 returns Precious records,
 * whose IncrUpId the later requests take.
 */
#pragma once
// The treasure screens: categories, the player's treasures of one category,
// enhancing (boost), the materials of a star upgrade, refining (forge),
// dismantling (separate), combining pieces (fusion) and the star upgrade.
#include "network/wire/message_base.h"
#include "protocol/equ/equ_records.h"

namespace GameProtocol::EQU {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct EQU0_GetPreciousCateRequest : RequestBase {
  QC_MESSAGE(EQU0_GetPreciousCateRequest, RequestBase, 55, "EQU0")
};

struct EQU0_GetPreciousCateResponse : ResponseBase {
  QC_MESSAGE(EQU0_GetPreciousCateResponse, ResponseBase, 55, "EQU0")
  wire::Array<Entities::PreciousCate> Cates;
  QC_FIELDS(QC_F(10, Cates))
};

struct EQU1_GetPreciousRequest : RequestBase {
  QC_MESSAGE(EQU1_GetPreciousRequest, RequestBase, 54, "EQU1")
  std::int32_t Cate = 0;
  // The default 0 means that a request which sets only Cate asks for whole treasures.
  std::int32_t Type = 0;  // 0 whole treasures, 1 pieces
  QC_FIELDS(QC_F(10, Cate), QC_F(17, Type))
};

struct EQU1_GetPreciousResponse : ResponseBase {
  QC_MESSAGE(EQU1_GetPreciousResponse, ResponseBase, 54, "EQU1")
  wire::Array<Entities::Precious> Precious;
  QC_FIELDS(QC_F(11, Precious))
};

struct EQU2_BoostRequest : RequestBase {
  QC_MESSAGE(EQU2_BoostRequest, RequestBase, 53, "EQU2")
  std::int32_t IncrUpId = 0;
  // IncrUpId picks one owned treasure. PreciousId names the kind, so it could not tell two
  // treasures of the same kind apart.
  QC_FIELDS(QC_F(27, IncrUpId))
};

struct EQU2_BoostResponse : ResponseBase {
  QC_MESSAGE(EQU2_BoostResponse, ResponseBase, 53, "EQU2")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  std::int64_t Gems = 0;
  std::int32_t Level = 0;
  std::int32_t CurrentExp = 0;
  // With MinExp 100 and MaxExp 300, a CurrentExp of 150 is a quarter of the way through the level.
  std::int32_t MinExp = 0;
  std::int32_t MaxExp = 0;
  QC_FIELDS(QC_F(14, Ruby), QC_F(15, Coin), QC_F(18, Gems), QC_F(19, Level), QC_F(20, CurrentExp),
            QC_F(21, MinExp), QC_F(22, MaxExp))
};

struct EQU3_GetMaterialRequest : RequestBase {
  QC_MESSAGE(EQU3_GetMaterialRequest, RequestBase, 52, "EQU3")
  std::int32_t IncrUpId = 0;
  QC_FIELDS(QC_F(27, IncrUpId))
};

struct EQU3_GetMaterialResponse : ResponseBase {
  QC_MESSAGE(EQU3_GetMaterialResponse, ResponseBase, 52, "EQU3")
  wire::Array<Entities::Material> Materials;
  // A material's own SuccessRate comes on top of this: base 30 and a material of 10 give 40
  // percent.
  std::int32_t SuccessRate = 0;  // base rate, percent
  std::int32_t PriceUpgrade = 0;
  QC_FIELDS(QC_F(12, Materials), QC_F(23, SuccessRate), QC_F(24, PriceUpgrade))
};

struct EQU4_ForgeRequest : RequestBase {
  QC_MESSAGE(EQU4_ForgeRequest, RequestBase, 29, "EQU4")
  wire::Array<std::int32_t> IncrUpIds;
  // Code 27 holds a whole list here, while the other requests that use it put a single id under
  // it.
  QC_FIELDS(QC_F(27, IncrUpIds))
};

struct EQU4_ForgeResponse : ResponseBase {
  QC_MESSAGE(EQU4_ForgeResponse, ResponseBase, 29, "EQU4")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  std::int64_t Gems = 0;
  QC_FIELDS(QC_F(14, Ruby), QC_F(15, Coin), QC_F(18, Gems))
};

struct EQU5_SeparateRequest : RequestBase {
  QC_MESSAGE(EQU5_SeparateRequest, RequestBase, 51, "EQU5")
  std::int32_t IncrUpId = 0;
  QC_FIELDS(QC_F(27, IncrUpId))
};

struct EQU5_SeparateResponse : ResponseBase {
  QC_MESSAGE(EQU5_SeparateResponse, ResponseBase, 51, "EQU5")
  std::int64_t Ruby = 0;  // ruby afterwards
  std::int64_t Coin = 0;  // coin and gems the dismantling gave
  std::int64_t Gems = 0;
  wire::Array<Entities::Material> Materials;
  // Codes 15 and 18 are taken by the gains, so the current amounts travel under codes of their
  // own.
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentGems = 0;
  QC_FIELDS(QC_F(14, Ruby), QC_F(15, Coin), QC_F(18, Gems), QC_F(12, Materials), QC_F(28, CurrentCoin),
            QC_F(29, CurrentGems))
};

struct EQU6_FusionRequest : RequestBase {
  QC_MESSAGE(EQU6_FusionRequest, RequestBase, 185, "EQU6")
  std::int32_t IncrUpId = 0;  // the piece stack
  // Counts results, not pieces: with a TotalFusionPieces of 20, an Amount of 3 uses up 60 pieces.
  std::int32_t Amount = 0;    // whole treasures to make
  QC_FIELDS(QC_F(27, IncrUpId), QC_F(16, Amount))
};

struct EQU6_FusionResponse : ResponseBase {
  QC_MESSAGE(EQU6_FusionResponse, ResponseBase, 185, "EQU6")
};

struct EQU7_UpgradeStarRequest : RequestBase {
  QC_MESSAGE(EQU7_UpgradeStarRequest, RequestBase, 50, "EQU7")
  std::int32_t IncrUpId = 0;
  bool UseIncrRate = false;  // spend the chosen rate-raising materials
  bool UseKeepStar = false;  // spend the material that keeps the stars on failure
  QC_FIELDS(QC_F(27, IncrUpId), QC_F(25, UseIncrRate), QC_F(26, UseKeepStar))
};

// Adds no star count of its own; stars travel as NumberStar in the Precious records of EQU1.
struct EQU7_UpgradeStarResponse : ResponseBase {
  QC_MESSAGE(EQU7_UpgradeStarResponse, ResponseBase, 50, "EQU7")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  QC_FIELDS(QC_F(14, Ruby), QC_F(15, Coin))
};

}  // namespace GameProtocol::EQU
