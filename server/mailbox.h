#pragma once
// Each account's mail in the server's file: system notices and personal
// letters and gifts, with their read and received states. A new account's
// mailbox is filled on its first look, in the language of the client that
// looks: a notice, a letter and a gift. A gift's coins and rubies go to the
// balances once, when it is received.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ann/ann_messages.h"

namespace server {

class Database;

class Mailbox {
 public:
  enum Category : std::uint8_t { kPersonal = 0, kSystem = 1 };

  struct Mail {
    GameProtocol::ANN::Announce announce;
    std::uint8_t category = kPersonal;
    std::int64_t coin = 0, ruby = 0;  // what a gift gives
  };

  // `language`: the client's ("en" or "vn"), for a mailbox filled now.
  Mailbox(Database& database, std::int64_t account_id, const std::string& language = "en");

  // Newest first.
  std::vector<GameProtocol::ANN::Announce> List(std::uint8_t category);
  std::optional<Mail> Find(std::int32_t mail_id);
  std::int16_t Unread(std::uint8_t category);
  void SetState(std::int32_t mail_id, GameProtocol::ANN::AnnounceState state);
  void Delete(std::int32_t mail_id);
  void DeleteCategory(std::uint8_t category);

 private:
  void FillOnFirstLook(bool vietnamese);

  Database& database_;
  std::int64_t account_;
};

}  // namespace server
