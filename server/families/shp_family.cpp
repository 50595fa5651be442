// Heroes: the account's heroes with the one it plays marked by its skin
// (SHP0), a hero's skills and stats with the gem page it plays on (SHP3), and
// the hero a player takes into the coming match (SHP2): in a pre-match room
// it becomes the player's seat's hero and skin.
#include "protocol/shp/shp_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/hero_catalogue.h"
#include "server/hero_roster.h"
#include "server/matchmaking.h"
#include "server/player_text.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::SHP::Character;
using GameProtocol::SHP::SHP0_GetCharactersRequest;
using GameProtocol::SHP::SHP0_GetCharactersResponse;
using GameProtocol::SHP::SHP2_UpdateCharacterRequest;
using GameProtocol::SHP::SHP2_UpdateCharacterResponse;
using GameProtocol::SHP::SHP3_CharacterDetailRequest;
using GameProtocol::SHP::SHP3_CharacterDetailResponse;
using GameProtocol::SHP::Skill;

constexpr std::int16_t kRefused = -1;

// The hero and skin the account plays, as its sign-in reports them.
std::pair<std::int16_t, std::int16_t> CurrentHero(Database& database, std::int64_t account) {
  // The account's stored choice, which ListHeroes compares with each hero of the catalogue.
  Database::Statement current(database, "SELECT character, cosmetic FROM accounts WHERE id = ?1");
  // For an account without a row both values are 0, and the caller goes on with that pair instead
  // of failing.
  if (!current.Bind(1, account).Step()) return {0, 0};
  return {static_cast<std::int16_t>(current.Integer(0)), static_cast<std::int16_t>(current.Integer(1))};
}

// Lists the whole catalogue, not just the heroes owned, and marks the owned ones, so the client
// can also show those still to be had.
void ListHeroes(RequestContext& context) {
  const std::int64_t account = *context.session.account_id;
  // Fetched once as a set, so the loop below needs no query per hero.
  const std::set<std::int16_t> owned = HeroRoster::Owned(context.database, account);
  const auto [current, current_skin] = CurrentHero(context.database, account);
  std::vector<Character> heroes;
  for (const HeroCatalogue::Hero& hero : HeroCatalogue::All()) {
    Character entry;
    entry.CharacterId = hero.id;
    entry.CharacterName = std::string(hero.name);
    entry.HP = static_cast<std::int16_t>(hero.hp);
    entry.Speed = static_cast<float>(hero.speed);
    entry.Active = owned.contains(hero.id) ? 1 : 0;
    // The skin doubles as the mark of the hero being played. If the account plays hero 3 with skin
    // 12, the entry of hero 3 carries 12 and the others 0. A stored skin that the catalogue does
    // not list for that hero also becomes 0.
    entry.SkinId = hero.id == current && HeroCatalogue::HasSkin(hero.id, current_skin) ? current_skin : 0;
    // The same value as in DescribeHero, so the list and the detail view name the same page for a
    // hero.
    entry.SlotSelected = HeroCatalogue::FirstFreePage();
    entry.TimeExpire = std::string();
    entry.Note = std::string();
    heroes.push_back(std::move(entry));
  }
  SHP0_GetCharactersResponse response;
  response.Characters = std::move(heroes);
  context.Reply(response);
}

// Answers from the catalogue alone. Ownership is not asked about, so a player can read up on a
// hero before having it.
void DescribeHero(RequestContext& context) {
  SHP3_CharacterDetailRequest request(context.table);
  const HeroCatalogue::Hero* hero = HeroCatalogue::Find(request.CharacterId);
  // Find gives a null pointer for an unknown id, and everything below reads through that pointer.
  if (!hero)
    return context.Fail(kRefused,
                        PlayerText(context.session, "There is no such hero.", "Không có anh hùng này."));
  SHP3_CharacterDetailResponse response;
  response.HP = hero->hp;
  response.Attack = hero->attack;
  response.Defence = hero->defence;
  response.Speed = hero->speed;
  response.Push = hero->push;
  response.PushUp = hero->push_up;
  std::vector<Skill> skills;
  for (const HeroCatalogue::Skill& each : hero->skills) {
    Skill skill;
    skill.SkillId = each.id;
    skill.SkillName = std::string(each.name);
    // Despite its name this field carries the skill's text, picked from the English and Vietnamese
    // versions by the player's session.
    skill.Guid = PlayerText(context.session, each.english, each.vietnamese);
    skills.push_back(std::move(skill));
  }
  response.Skills = std::move(skills);
  response.SlotSelected = HeroCatalogue::FirstFreePage();
  context.Reply(response);
}

// Checks that the hero exists, then that the account owns it, and only then hands the choice to
// the matchmaker. This method writes nothing to the account itself.
void ChooseHero(RequestContext& context) {
  SHP2_UpdateCharacterRequest request(context.table);
  const std::int64_t account = *context.session.account_id;
  // Asked before ownership so that an unknown id gets its own message and not the one about a hero
  // not yet owned.
  if (!HeroCatalogue::Find(request.CharacterId))
    return context.Fail(kRefused,
                        PlayerText(context.session, "There is no such hero.", "Không có anh hùng này."));
  if (!HeroRoster::Owns(context.database, account, request.CharacterId))
    return context.Fail(
        kRefused, PlayerText(context.session, "You do not own that hero.", "Bạn chưa sở hữu anh hùng này."));
  // The matchmaker has the last word on hero and skin together. Its refusal is passed to the
  // player as it stands, and success is answered only when there is none.
  if (auto refusal = context.server.Matching().Choose(account, request.CharacterId, request.CostumeId))
    return context.Fail(kRefused, *refusal);
  context.Reply(SHP2_UpdateCharacterResponse());
}

}  // namespace

// Access::SignedIn matters here as well: listing and choosing heroes read the session's account id
// without testing that it is set.
void RegisterShpFamily(Router& router) {
  router.Add(SHP0_GetCharactersRequest::kCodeRun, Router::Access::SignedIn, ListHeroes);
  router.Add(SHP3_CharacterDetailRequest::kCodeRun, Router::Access::SignedIn, DescribeHero);
  router.Add(SHP2_UpdateCharacterRequest::kCodeRun, Router::Access::SignedIn, ChooseHero);
}

}  // namespace server
