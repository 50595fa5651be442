#pragma once
// Mail (one category at a time, and changing the state of one mail or of a
// whole category) and the server's broadcast lines.
#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::ANN {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

enum class AnnounceType : std::int16_t { System = 0, MailAddFriend = 1, MailReward = 2, MailNormal = 3 };
enum class AnnounceState : std::uint8_t { UnRead = 0, Read = 1, Received = 2 };
// The State of ANN2_Request; DeleteAll names one mail and acts on its whole category.
enum class ActionUpdate : std::uint8_t { Read = 1, Received = 2, Delete = 3, DeleteAll = 4 };

// One mail.
struct Announce {
  QC_RECORD(Announce, 5)
  std::int32_t AnnouneId = 0;
  wire::Text Title;
  wire::Text Content;
  std::int16_t Type = 0;  // an AnnounceType
  wire::Text StartTime;
  std::uint8_t State = 0;   // an AnnounceState
  std::int16_t ItemId = 0;  // the reward of a reward mail
  QC_RECORD_FIELDS(QC_R(AnnouneId), QC_R(Title), QC_R(Content), QC_R(Type), QC_R(StartTime), QC_R(State),
                   QC_R(ItemId))
  std::string ToString() const;
};

struct ANN1_Request : RequestBase {
  QC_MESSAGE(ANN1_Request, RequestBase, 188, "ANN1")
  std::uint8_t CateId = 0;  // 0 personal, 1 system mail
  QC_FIELDS(QC_F(10, CateId))
};

struct ANN1_Response : ResponseBase {
  QC_MESSAGE(ANN1_Response, ResponseBase, 188, "ANN1")
  wire::Array<Announce> Announces;
  QC_FIELDS(QC_F(11, Announces))
};

struct ANN2_Request : RequestBase {
  QC_MESSAGE(ANN2_Request, RequestBase, 125, "ANN2")
  std::int32_t AnnouneId = 0;
  std::uint8_t State = 0;  // an ActionUpdate
  QC_FIELDS(QC_F(14, AnnouneId), QC_F(15, State))
};

struct ANN2_Response : ResponseBase {
  QC_MESSAGE(ANN2_Response, ResponseBase, 125, "ANN2")
};

// System broadcast lines.
struct ANN10_Push : PushBase {
  QC_MESSAGE(ANN10_Push, PushBase, 136, "ANN10")
  std::uint8_t Cate = 0;  // how the system-message display shows them
  wire::Array<std::string> Message;
  std::int64_t Ruby = 0;
  QC_FIELDS(QC_F(12, Cate), QC_F(13, Message), QC_F(16, Ruby))
};

}  // namespace GameProtocol::ANN
