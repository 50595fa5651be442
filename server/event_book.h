#pragma once
// The running events and where each account stands in their tasks. The
// events are a fixed catalogue; a task's status comes from the account:
// claimed tasks are kept in the server's file, a login task is complete for
// anyone signed in, an exchange is open while the balance pays for it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/lob/lob_records.h"

namespace server {

class Database;

class EventBook {
 public:
  EventBook(Database& database, std::int64_t account_id);

  // Every running event, without tasks.
  std::vector<GameProtocol::LOB::Entiies::Event> List();
  // One event with the account's tasks, or nothing for an unknown id.
  std::optional<GameProtocol::LOB::Entiies::Event> Detail(std::int32_t event_id);
  // The tasks the account can claim now, over every event.
  std::int16_t Claimable();

  struct Claimed {
    std::int64_t coin = 0, ruby = 0;  // the balances afterwards
  };
  // Claims a task whose status is claimable: pays and gives, and counts the
  // claim. A text for the player when it cannot be claimed.
  std::optional<Claimed> Claim(std::int32_t event_id, std::int32_t task_id, std::string& refusal);

 private:
  struct Balances {
    std::int64_t coin = 0, ruby = 0;
  };
  Balances Balance();
  std::int32_t TimesClaimed(std::int32_t event_id, std::int32_t task_id);

  Database& database_;
  std::int64_t account_;
};

}  // namespace server
