/*
 * Fixes the numbers behind the game's shared names. The enumerations are scoped, so equal numbers
 * from different lists cannot be mixed without a cast, and each states its width, uint8_t or
 * int32_t. GameDataFile uses the numbers as keys of its JSON tables and the width as its range
 * check, and the layout field of EnemyID holds such a number too. Renumbering a name therefore
 * detaches it from its data without a compile error, and a new name needs an unused number that
 * fits the width.
 */
#pragma once
// The vocabulary that the whole game shares: hero, skin, item, enemy, map and
// rank ids, pool keys, sound keys and the rest. Values are exact and several
// travel as plain numbers in server messages; the gaps are real.
#include <cstdint>

namespace Ravok::Controller {

// Holds nothing but nested types, so it serves as a scope and needs no object. Casting a number to
// one of these types does not check that the number has a name.
struct EnumDefine {
  // Keys of the match pools.
  enum class ObjectName : int32_t {
    // The first nine keys are groups of three in the order normal, A, B, so IMPACT_SKILL_B is 6 +
    // 2 = 8. The MARK keys have no normal member and break that step.
    BULLET_NORMAL = 0,
    BULLET_SKILL_A = 1,
    BULLET_SKILL_B = 2,
    FLASH_NORMAL = 3,
    FLASH_SKILL_A = 4,
    FLASH_SKILL_B = 5,
    IMPACT_NORMAL = 6,
    IMPACT_SKILL_A = 7,
    IMPACT_SKILL_B = 8,
    MARK_SKILL_A = 9,
    MARK_SKILL_B = 10,
    JUMP_EFFECT = 11,
    FLAG = 12,
    DIRECTION_FLAG = 13,
    PLAYER_DEAD_EFFECT = 14,
    // The keys 15 to 19 follow the order of the ITEM names 10 to 14, five higher: ITEM::TANG_TOC
    // is 11 and TANG_TOC here is 16. The box does not follow this, with 24 here and 98 there.
    HOI_MAU = 15,
    TANG_TOC = 16,
    NHAY_CAO = 17,
    CHONG_DAY = 18,
    KHOA_NHAY = 19,
    MESSAGE_QUICKCHAT = 20,
    WARNING_LOCK_JUMP = 21,
    TOAST_DAMAGE = 22,
    ARMOR_PROTECTED = 23,
    WOOB_BOX = 24,
    BIND_FX = 25,
    FREEZE_FX = 26,
    BULLET_SOLDIER_LV1 = 27,
    BULLET_SNIPER_LV1 = 28,
    BULLET_HELICOPTER_LV1 = 29,
    BULLET_TANK_ROCKET_LV1 = 30,
    TARGET_FALL_SPACE_SHIP = 31,
    BULLET_SPACE_SHIP = 32,
    ZUZEZ_BOSS_FIRE_BALL = 33,
    BULLET_NORMAL_ZUZEZ = 34,
    PURPLE_SOUL = 35,
    RED_SOUL = 36,
    GREEN_SOUL = 37,
  };
  // Offline enemy kinds.
  enum class ENEMY : uint8_t {
    // Zero is a real kind, and also the default of EnemyID, so a zeroed value cannot stand for no
    // enemy.
    SOLDIER_LEVEL_1 = 0,
    SNIPER_LEVEL_1 = 1,
    HELICOPTER_LEVEL_1 = 2,
    TANK_BOSS_LV1 = 3,
    TANK_SOLDIER_LEVEL_1 = 4,
    DRONE_LV1 = 5,
    ROBOT_MECHS = 6,
    PLANE_SOLDIER = 7,
    SPACE_SHIP = 8,
    // The number 9 has no name, yet it fits the width, so the loader's key check lets it through.
    PLAYER = 10,
    // The second levels are not a fixed distance from the first: SOLDIER goes from 0 to 11, SNIPER
    // from 1 to 13, DRONE from 5 to 12. Name the kind instead of computing it.
    SOLDIER_LEVEL_2 = 11,
    DRONE_LV2 = 12,
    SNIPER_LEVEL_2 = 13,
    TANK_SOLDIER_LV_2 = 14,
    ZUZEZ_BOSS = 15,
    ZUZEZ_BOSS_NORMAL = 16,
    ZUZEZ_BOSS_HARD = 17,
  };
  // Starts at 1, so 0 names no pet.
  enum class PET : uint8_t { SNOWBALL = 1, ANGEL = 2, BOOK = 3, PHOENIX = 4 };
  // The two hero skills.
  enum class SKILL : int32_t { SKILL_A = 0, SKILL_B = 1 };
  // Hero ids.
  enum class CHARACTER : uint8_t {
    // Zero is a real hero, so a zeroed id reads as ZIDO. The AVATAR list has its own order and
    // must not be reached by a cast from here.
    ZIDO = 0,
    EZREAL = 1,
    GRAVES = 2,
    JINX = 3,
    DVA = 4,
    CAITLYN = 5,
    GENJI = 6,
    ZUZEZ = 7,
    JUNKRAT = 8,
    LUCIAN = 9,
    MEI = 10,
    PANDA = 11,
  };
  enum class CHARACTER_SKIN : uint8_t { DEFAULT = 0, SPRING = 1, SUMMER = 2, AUTUMN = 3, WINTER = 4 };
  // Hero sound kinds.
  enum class CHARACTER_SOUND : int32_t {
    MOVE = 0,
    JUMP = 1,
    DEAD = 2,
    NORMAL_ATTACK = 3,
    // The sounds of a skill are its SKILL number plus 4, and its PREPARE sounds that number plus
    // 6: for SKILL_B, 1 + 4 = 5 and 1 + 6 = 7. Reordering either list breaks this match.
    SKILL_A = 4,
    SKILL_B = 5,
    PREPARE_A = 6,
    PREPARE_B = 7,
  };
  // Map item kinds and the markers of their ends.
  enum class ITEM : uint8_t {
    // Unlike most lists here, zero is kept for no item.
    NONE = 0,
    KETTHUC_CHONGDAY = 1,
    KETTHUC_KHOANHAY = 2,
    HOI_MAU = 10,
    TANG_TOC = 11,
    NHAY_CAO = 12,
    CHONG_DAY = 13,
    KHOA_NHAY = 14,
    WOOD_BOX_TNT = 95,
    WOOD_BOX = 98,
    // Close to the top of the width: a uint8_t ends at 255.
    BULLET_DEBUG = 253,
  };
  // Control buttons.
  enum class BUTTON : int32_t { MOVE = 0, ATTACK = 1, JUMP = 2, SKILL_A = 3, SKILL_B = 4, FLY = 5 };
  // Item ids, by numbering block.
  enum class ItemType : int32_t {
    // Currency icons.
    ICON_COIN = 20,
    ICON_RUBY = 21,
    ICON_EXP = 22,
    // Consumables and rentals, 1000-1029 (no 1014 or 1015).
    X_COIN_50 = 1000,
    X_COIN_100 = 1001,
    X_COIN_500 = 1002,
    X_RUBY_1 = 1003,
    X_RUBY_5 = 1004,
    X_RUBY_10 = 1005,
    X_RUBY_100 = 1006,
    X_RUBY_500 = 1007,
    EXP_50 = 1008,
    EXP_100 = 1009,
    EXP_500 = 1010,
    EXCHANGE_NAME = 1011,
    BAG_HERO_A = 1012,
    BAG_HERO_S = 1013,
    TICKET_LOOTBOX_A = 1016,
    TICKET_LOOTBOX_B = 1017,
    BAG_LOOTBOX_A = 1018,
    BAG_LOOTBOX_S = 1019,
    X2_EXP_1DAY = 1020,
    X2_EXP_3DAY = 1021,
    X2_GOLD_1DAY = 1022,
    X2_GOLD_3DAY = 1023,
    // The rental ids simply count up, so the days cannot be added to a base: 7 days is 1026, not
    // 1024 + 6. DayExpire holds the day counts themselves.
    USE_HERO_1DAY = 1024,
    USE_HERO_3DAY = 1025,
    USE_HERO_7DAY = 1026,
    USE_SKIN_1DAY = 1027,
    USE_SKIN_3DAY = 1028,
    USE_SKIN_7DAY = 1029,
    // Gem bags and gems: third digit from the right the stat, last digit the level.
    BAG_GEM_LV1 = 30001,
    BAG_GEM_LV2 = 30002,
    BAG_GEM_LV3 = 30003,
    // The stat digit is the GemsType value plus one: DAMAGE is 2, so GEM_DAMAGE2 is 30000 + 3 *
    // 100 + 2 = 30302. The bags above have 0 in that place.
    GEM_HP1 = 30101,
    GEM_HP2 = 30102,
    GEM_HP3 = 30103,
    GEM_DEF1 = 30201,
    GEM_DEF2 = 30202,
    GEM_DEF3 = 30203,
    GEM_DAMAGE1 = 30301,
    GEM_DAMAGE2 = 30302,
    GEM_DAMAGE3 = 30303,
    GEM_ATTACK_SPEED1 = 30401,
    GEM_ATTACK_SPEED2 = 30402,
    GEM_ATTACK_SPEED3 = 30403,
    GEM_MOVE_SPEED1 = 30501,
    GEM_MOVE_SPEED2 = 30502,
    GEM_MOVE_SPEED3 = 30503,
    GEM_ATTACK_RANGE1 = 30601,
    GEM_ATTACK_RANGE2 = 30602,
    GEM_ATTACK_RANGE3 = 30603,
    // Treasure materials.
    TANG_SAO_THACH_1 = 50006,
    TANG_SAO_THACH_2 = 50007,
    TANG_SAO_THACH_3 = 50008,
    TANG_SAO_THACH_4 = 50009,
    HANH_VAN_THACH_1 = 50010,
    HANH_VAN_THACH_2 = 50011,
    HANH_VAN_THACH_3 = 50012,
    HO_TRANG_PHU = 50013,
    // Equipment and pieces.
    HAT_SOLDIER = 60011,
    // In the equipment ids the tens digit is the slot and the last digit the variant:
    // SHOE_SECURITY, slot 3 and variant 2, is 60032.
    HAT_SECURITY = 60012,
    HAT_QUEEN = 60013,
    AO_SOLDIER = 60021,
    ARMOR_SECURITY = 60022,
    AO_QUEEN = 60023,
    SHOE_SOLDIER = 60031,
    SHOE_SECURITY = 60032,
    SHOE_QUEEN = 60033,
    ARROW = 60041,
    SHURIKEN = 60042,
    DEMON_GUN = 60043,
    DAY_CHUYEN_1 = 60051,
    DAY_CHUYEN_2 = 60052,
    DAY_CHUYEN_3 = 60053,
    RING_1 = 60061,
    RING_2 = 60062,
    RING_3 = 60063,
    // The pieces carry the slot in the hundreds digit and belong to variant 3: DEMON_GUN is 60043,
    // slot 4, and its piece is 60403.
    PART_HAT_QUEEN = 60103,
    PART_AO_QUEEN = 60203,
    PART_SHOE_QUEEN_ = 60303,
    DEMON_GUN_PIECE = 60403,
    DAY_CHUYEN_3_PIECE = 60503,
    RING_3_PIECE = 60603,
    // Pet cards.
    PET1_CARD = 70070,
    // A card's id is 70069 plus the number in its name, so PET2_CARD is 70071.
    PET2_CARD = 70071,
    PET3_CARD = 70072,
    PET4_CARD = 70073,
    // Cards.
    SKIP_CARD = 80000,
    THE_HON_TRANG_1 = 80001,
    THE_HON_TRANG_2 = 80002,
    THE_LUC = 100002,
  };
  // Arcana gem stats.
  enum class GemsType : uint8_t {
    // The order is tied to the gem ids in ItemType, where the stat digit is one higher:
    // SHOOT_RANGE is 5 and its gems are 306xx.
    HP = 0,
    DEFENCE = 1,
    DAMAGE = 2,
    SHOOT_SPEED = 3,
    MOVE_SPEED = 4,
    SHOOT_RANGE = 5
  };
  // Gem positions in an arcana slot.
  enum class GemsSlotType : uint8_t { GEMS_LEFT = 0, GEMS_RIGHT = 1, GEMS_BOTTOM = 2 };
  // Item border levels.
  enum class BoderLevel : uint8_t { LV_1 = 1, LV_2 = 2, LV_3 = 3, LV_4 = 4 };
  // Rental lengths in days.
  enum class DayExpire : uint8_t { DAY_1 = 1, DAY_3 = 3, DAY_7 = 7 };
  // A numbering of its own that starts at 2; it is not a range of ItemType ids.
  enum class ItemCategory : int32_t {
    INCR_EXP = 2,
    CHANGE_NICKNAME = 3,
    BAG_PIECE_CHARACTER = 4,
    TICKET_LOOTBOX = 5,
    BAG_TICKET_LOOTBOX = 6,
    X_EXP = 7,
    X_GOLD = 8,
    BOX_CARD_CHARACTER = 9,
    BOX_CARD_SKIN = 10,
    CARD_CHARACTER = 11,
    CARD_SKIN = 12,
    BAG_GEMS = 13,
  };
  // Achievement kinds.
  enum class AchivemntType : uint8_t {
    // These numbers are the keys of the Archivement table, and 0 names no achievement.
    LEVEL_COMPLETE = 1,
    VICTORY_MATCH = 2,
    MVP_MATCH = 3,
    PLAY_WITH_FRIEND = 4,
    KILL_LIEN_TIEP = 5,
    HOI_MAU_TU_ITEM = 6,
    HA_GUC_ENEMY_BANG_ZIDO_SKILL_2 = 7,
    HA_GUC_ENEMY_BANG_JINX_SKILL_1 = 8,
    HA_GUC_ENEMY_BANG_EZREAL_SKILL_2 = 9,
    HA_GUC_ENEMY_BANG_GRAVES_SKILL_2 = 10,
    HOI_MAU_BANG_CAITLYN_SKILL_1 = 11,
    HA_GUC_ENEMY_CAITLYN_SKILL_2 = 12,
    HA_GUC_ENEMY_BANG_GENJI_SKILL_1 = 13,
    HOI_MAU_BANG_ZUZEZ_SKILL_1 = 14,
    TROI_ENEMY_BANG_BAY_JUNKRAT = 15,
    HA_GUC_ENEMY_BANG_BOMB_JUNKRAT = 16,
    KEO_ENEMY_BANG_PANDA = 17,
    HA_GUC_ENEMY_BANG_ROCKET_DVA = 18,
    HA_GUC_ENEMY_BANG_MECHFLY_DVA = 19,
    HA_GUC_ENEMY_BANG_ULTI_LUCIAN = 20,
    HOI_MAU_BANG_MEI = 21,
    HA_GUC_ENEMY_BANG_BANG_MEI = 22,
    SO_HUU_TUONG_VINH_VIEN = 23,
    SO_HUU_TRANG_PHUC_VINH_VIEN = 24,
    QUAY_LOOT_BOX_A = 25,
    QUAY_LOOT_BOX_S = 26,
  };
  // In-match flag pictures.
  enum class InGame : uint8_t { LOCK_FLAG = 1, UNLOCK_FLAG = 2 };
  // Interface and effect sounds.
  enum class LobbySound : uint8_t {
    // Keys of the LobbySound table. Enemy sounds and music have lists of their own that also start
    // at 0, so a bare number does not tell which list it belongs to.
    COLLECT_VALUABLE = 0,
    CONFIRM = 1,
    FX_HERO_UNLOCK = 2,
    FX_OPEN_LOOTBOX = 3,
    FX_OPEN_BOX_LIGHT = 4,
    FX_REWARD = 5,
    LEVEL_UP = 6,
    UI_CLICK_1 = 7,
    UI_CLICK_NORMAL = 8,
    UI_CLICK_2 = 9,
    UI_CLOSE_HEAVY = 10,
    UI_RUN_UNLOAD = 11,
    UI_USE_COIN = 12,
    UI_USE_DIAMOND = 13,
    UI_ERROR = 14,
    UI_MATCH_SUCCESS = 15,
    SFX_BUTTON_CLICK_CONFIRM = 16,
    SFX_BUTTON_CLICK_EXCITED = 17,
    SFX_BUTTON_CLICK_POPUP = 18,
    BACK = 19,
    CLICK_2 = 20,
    UI_CLICK_BEGIN = 21,
    UI_RUNE_LEVELUP_SUCCESS = 22,
    LOOTBOX_OPEN_1 = 23,
    BGM_LOGIN_SUCCESS = 24,
    BATTLE_VICTORY = 25,
    BATTLE_DEFEAT = 26,
    WOODBOX_EXPLOSION = 27,
    WOODBOX_HIT = 28,
    GRAVES_RED_BULL = 29,
    JINX_BOMB_EXPLOSION = 30,
    JUNKRAT_CANNON_SHOT = 31,
    SFX_FLAG_CAPTURED = 32,
    TIMER_TICK = 33,
    CAITLYN_HOI_MAU = 34,
  };
  // Music tracks.
  enum class BGSound : uint8_t { BGM_LOGIN = 0, BGM_LOBBY = 1, BGM_INGAME = 2 };
  // Enemy sounds.
  enum class EnemySound : uint8_t {
    // Each enemy's sounds form one run, for example 10 to 16 for TANK_BOSS and 25 to 28 for
    // HELICOPTER. A sound added inside a run would shift the later keys, so append it at the end.
    ROBOT_BOSS_WALK_STEP = 0,
    ROBOT_BOOS_WALK_SOUND_01 = 1,
    ROBOT_BOSS_JUMP_JETS_01 = 2,
    ROBOT_BOSS_JUMP_JETS = 3,
    ROBOT_BOSS_JUMP_JETS_02 = 4,
    ROBOT_BOSS_JUMP_EXPLOSION = 5,
    ROBOT_BOSS_SHOT_SOUND_03 = 6,
    ROBOT_BOSS_GUARD_SOUND_02 = 7,
    ROBOT_BOSS_GET_HIT = 8,
    ROBOT_BOSS_DIE = 9,
    TANK_BOSS_BIGGUN_SHOT = 10,
    TANK_BOSS_SNIPPER_SOUND = 11,
    TANK_BOSS_SMALL_GUN_SOUND = 12,
    TANK_BOSS_RUN = 13,
    TANK_BOSS_IDLE_SOUND_03 = 14,
    TANK_BOSS_GET_HIT = 15,
    TANK_BOSS_EXPLOSION = 16,
    TANK_SOLDIER_WALK = 17,
    TANK_SOLDIER_SHOOT = 18,
    TANK_SOLDIER_GET_HIT = 19,
    TANK_SOLDIER_DIE = 20,
    SOLDIER_01_RUN = 21,
    SOLDIER_01_SHOOT = 22,
    SOLDIER_01_GET_HIT = 23,
    SOLDIER_01_DIE = 24,
    HELICOPTER_IDLE_SOUND = 25,
    HELICOPTER_HIT_SOUND = 26,
    HELICOPTER_GET_HIT = 27,
    HELICOPTER_EXPL = 28,
    DRONE_DETECTING_ENEMY = 29,
    DRONE_GET_HIT_SOUND = 30,
    DRONE_EXPL = 31,
    DRONE_CHANGE_ENERGY = 32,
    SPACE_SHIP_MOVE = 33,
    SPACE_SHIP_GET_HIT = 34,
    SPACE_SHIP_SUMMON_DRONE = 35,
    SPACE_SHIP_EXPL = 36,
    SNIPPER_SHOOT_SOUND = 37,
    SNIPPER_GET_HIT = 38,
    SNIPPER_DIE = 39,
  };
  // Match maps.
  enum class MapId : int32_t {
    // The number is not the team size: 1 and 2 happen to match 1vs1 and 2vs2, but 1vs3 is 0.
    MAP_1vs3_CAPTRURE_FLAG = 0,
    MAP_1vs1_CAPTRURE_FLAG = 1,
    MAP_2vs2_CAPTRURE_FLAG = 2,
    MAP_DEATH_MAP = 3,
  };
  // Built-in avatar pictures.
  enum class AVATAR : uint8_t {
    // Not in the order of CHARACTER, and without a picture for GENJI or PANDA: DVA is 6 here and 4
    // there.
    AVATAR_ZIDO = 0,
    AVATAR_GRAVES = 1,
    AVATAR_JINX = 2,
    AVATAR_JUNKRAT = 3,
    AVATAR_CAITLYN = 4,
    AVATAR_LUCIAN = 5,
    AVATAR_DVA = 6,
    AVATAR_MEI = 7,
    AVATAR_EZREAL = 8,
    AVATAR_ZUZEZ = 9,
  };
  // Rank tiers.
  enum class RANK : uint8_t { BRONZE = 0, SILVER = 1, GOLD = 2, PLATIUM = 3, MASTER = 4, CHALLENGE = 5 };
  // Clan logos.
  enum class GuildLogo : uint8_t {
    G1 = 1,
    G2 = 2,
    G3 = 3,
    G4 = 4,
    G5 = 5,
    G6 = 6,
    G7 = 7,
    G8 = 8,
    G9 = 9,
    G10 = 10
  };
};

}  // namespace Ravok::Controller
