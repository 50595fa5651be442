/*
 * Stores mail in SQLite, one row per message, and limits its reads and changes to the account
 * given at construction. Building a Mailbox creates the tables if needed and, on the account's
 * first look, writes the starter mail. After that List, Find and Unread read rows, and SetState
 * and the deletes change them, with no copy kept in memory. The object holds just a reference to
 * the database, which must outlive it.
 */
#include "server/mailbox.h"

#include <fmt/chrono.h>

#include <chrono>

#include "server/database.h"

namespace server {
namespace {

using GameProtocol::ANN::Announce;
using GameProtocol::ANN::AnnounceState;
using GameProtocol::ANN::AnnounceType;

// mail_filled records that an account got its starters, apart from the mail itself, so a player
// who deletes everything isn't given the gift again. The index serves the searches by account and
// category in List, Unread and DeleteCategory.
constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS mail (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL,
  category INTEGER NOT NULL,
  type INTEGER NOT NULL,
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  sent TEXT NOT NULL,
  state INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  coin INTEGER NOT NULL DEFAULT 0,
  ruby INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS mail_by_account ON mail (account_id, category);
CREATE TABLE IF NOT EXISTS mail_filled (account_id INTEGER PRIMARY KEY);
)";

// One starter message in both languages, of which FillOnFirstLook stores one. The item, coins and
// rubies are 0 for mail that carries no gift.
struct Starter {
  std::uint8_t category;
  AnnounceType type;
  const char* title;
  const char* content;
  const char* title_vietnamese;
  const char* content_vietnamese;
  std::int16_t item_id;
  std::int64_t coin, ruby;
};

// What a new account finds in its mailbox, oldest first.
constexpr Starter kStarters[] = {
    {Mailbox::kSystem, AnnounceType::System, "Welcome to Quill Crest",
     "The arena is open! Try a quick match from the play panel, then visit the events for your first "
     "rewards. Good luck out there.",
     "Chào mừng đến Quill Crest",
     "Đấu trường đã mở! Hãy thử một trận nhanh từ bảng chơi, rồi ghé sự kiện để nhận những phần thưởng "
     "đầu tiên. Chúc bạn may mắn.",
     0, 0, 0},
    {Mailbox::kPersonal, AnnounceType::MailNormal, "A letter from the Crest keepers",
     "Every hero here started where you are now. Pick one you like, learn its two skills, and bring "
     "the flag home. We are glad you came.",
     "Thư từ những người giữ Crest",
     "Mọi anh hùng ở đây đều từng bắt đầu như bạn. Hãy chọn một anh hùng bạn thích, học hai kỹ năng "
     "của nó và mang lá cờ về nhà. Rất vui vì bạn đã đến.",
     0, 0, 0},
    {Mailbox::kPersonal, AnnounceType::MailReward, "Your starter gift",
     "500 coins and 20 rubies to get you going. Press Receive to add them to your balance.",
     "Quà khởi đầu của bạn", "500 xu và 20 ruby để bạn bắt đầu. Bấm Nhận để cộng vào tài khoản.", 20, 500,
     20},
};

}  // namespace

Mailbox::Mailbox(Database& database, std::int64_t account_id, const std::string& language)
    : database_(database), account_(account_id) {
  // Runs on each construction, and IF NOT EXISTS makes the repeats do nothing. It must come first,
  // as the fill queries these tables.
  database_.Execute(kTables);
  // Any language but vn gives English. The chosen text is stored, so a later language switch
  // doesn't translate this mail.
  FillOnFirstLook(language == "vn");
}

void Mailbox::FillOnFirstLook(bool vietnamese) {
  Database::Statement filled(database_, "SELECT 1 FROM mail_filled WHERE account_id = ?1");
  if (filled.Bind(1, account_).Step()) return;
  Database::Statement mark(database_, "INSERT INTO mail_filled (account_id) VALUES (?1)");
  mark.Bind(1, account_).Step();
  // Sent when the player first looks, in UTC.
  const std::string sent = fmt::format(
      "{:%Y-%m-%d %H:%M}", std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now()));
  // Ids rise in array order, so List, which sorts by id downwards, shows the gift above the
  // letter. The insert leaves out state, which defaults to 0, the value Unread counts.
  for (const Starter& mail : kStarters) {
    Database::Statement insert(
        database_,
        "INSERT INTO mail (account_id, category, type, title, content, sent, item_id, coin, "
        "ruby) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.Bind(1, account_)
        .Bind(2, std::int64_t{mail.category})
        .Bind(3, static_cast<std::int64_t>(mail.type))
        .Bind(4, std::string_view(vietnamese ? mail.title_vietnamese : mail.title))
        .Bind(5, std::string_view(vietnamese ? mail.content_vietnamese : mail.content))
        .Bind(6, sent)
        .Bind(7, std::int64_t{mail.item_id})
        .Bind(8, mail.coin)
        .Bind(9, mail.ruby)
        .Step();
  }
}

// Sorts by id, not by the sent text, since the starters share one minute and would tie. Coins and
// rubies aren't in the result; Find returns those.
std::vector<Announce> Mailbox::List(std::uint8_t category) {
  Database::Statement rows(database_,
                           "SELECT id, title, content, type, sent, state, item_id FROM mail "
                           "WHERE account_id = ?1 AND category = ?2 ORDER BY id DESC");
  rows.Bind(1, account_).Bind(2, std::int64_t{category});
  std::vector<Announce> list;
  while (rows.Step()) {
    Announce& mail = list.emplace_back();
    mail.AnnouneId = static_cast<std::int32_t>(rows.Integer(0));
    mail.Title = rows.Text(1);
    mail.Content = rows.Text(2);
    mail.Type = static_cast<std::int16_t>(rows.Integer(3));
    mail.StartTime = rows.Text(4);
    mail.State = static_cast<std::uint8_t>(rows.Integer(5));
    mail.ItemId = static_cast<std::int16_t>(rows.Integer(6));
  }
  return list;
}

// An id that belongs to another account gives nullopt, just like one that doesn't exist.
std::optional<Mailbox::Mail> Mailbox::Find(std::int32_t mail_id) {
  Database::Statement row(
      database_,
      "SELECT id, title, content, type, sent, state, item_id, category, coin, ruby FROM mail "
      "WHERE account_id = ?1 AND id = ?2");
  if (!row.Bind(1, account_).Bind(2, std::int64_t{mail_id}).Step()) return std::nullopt;
  Mail mail;
  // Columns are read by position: 0 to 6 match List's query, 7 to 9 are category, coin and ruby. A
  // change to the SELECT means renumbering here.
  mail.announce.AnnouneId = static_cast<std::int32_t>(row.Integer(0));
  mail.announce.Title = row.Text(1);
  mail.announce.Content = row.Text(2);
  mail.announce.Type = static_cast<std::int16_t>(row.Integer(3));
  mail.announce.StartTime = row.Text(4);
  mail.announce.State = static_cast<std::uint8_t>(row.Integer(5));
  mail.announce.ItemId = static_cast<std::int16_t>(row.Integer(6));
  mail.category = static_cast<std::uint8_t>(row.Integer(7));
  mail.coin = row.Integer(8);
  mail.ruby = row.Integer(9);
  return mail;
}

std::int16_t Mailbox::Unread(std::uint8_t category) {
  Database::Statement count(
      database_, "SELECT COUNT(*) FROM mail WHERE account_id = ?1 AND category = ?2 AND state = ?3");
  // COUNT(*) yields one row even when nothing matches, so an empty category counts 0 without a
  // special case.
  count.Bind(1, account_).Bind(2, std::int64_t{category}).Bind(3, std::int64_t{0}).Step();
  return static_cast<std::int16_t>(count.Integer(0));
}

// Changes the state alone: a gift's coins and rubies are not paid here, so paying them, and doing
// so once, is up to the caller. An unknown id updates nothing.
void Mailbox::SetState(std::int32_t mail_id, AnnounceState state) {
  Database::Statement update(database_, "UPDATE mail SET state = ?3 WHERE account_id = ?1 AND id = ?2");
  update.Bind(1, account_).Bind(2, std::int64_t{mail_id}).Bind(3, static_cast<std::int64_t>(state)).Step();
}

void Mailbox::Delete(std::int32_t mail_id) {
  Database::Statement erase(database_, "DELETE FROM mail WHERE account_id = ?1 AND id = ?2");
  erase.Bind(1, account_).Bind(2, std::int64_t{mail_id}).Step();
}

// The mail_filled row stays, so clearing both categories doesn't bring the starters back.
void Mailbox::DeleteCategory(std::uint8_t category) {
  Database::Statement erase(database_, "DELETE FROM mail WHERE account_id = ?1 AND category = ?2");
  erase.Bind(1, account_).Bind(2, std::int64_t{category}).Step();
}

}  // namespace server
