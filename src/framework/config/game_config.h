#pragma once
// Game-wide vocabulary: the enumerations the wire and the screens share, a few
// constants and lookup tables, the keys of the scene hand-over store, and the
// game mode and fire-button mode the player last chose. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class GameConfig {
 public:
  enum class GamePlayMode : uint8_t { CLASSIC = 0, CHALLENGE = 1, CRAZY = 2 };
  enum class EFireButtonMode : int32_t { FIRE = 0, USE_ITEM = 1 };
  enum class EMailCategory : uint8_t { PERSONAL = 0, SYSTEM = 1 };
  enum class EFriendType : uint8_t { FRIEND = 0, BLACK_LIST = 1, FRIEND_REQUEST = 2 };
  enum class EFriendOnlineState : uint8_t { OFFLINE = 0, ONLINE = 1, PLAYING = 2, WAITING = 3 };
  enum class EEventType : uint8_t {
    EXTERNAL_LINK = 1,
    SHOP_LINK = 2,
    COLLECT_ITEMS = 3,
    LEADERBOARD_LINK = 4,
    CUSTOM_ACTION = 5,
    LUCKY_WHEEL = 6,
    TOPUP_LINK = 7,
    CLASSIC_EVENT = 8,
    CASHIN_BONUS = 9,
  };
  enum class EGenderCharacter : uint8_t { BOTH = 0, MALE = 1, FEMALE = 2 };
  enum class EWeaponCategory : uint8_t {
    NOT_DEFINE = 0,
    PRIMARY_WEAPON = 2,
    SECONDARY_WEAPON = 3,
    MELEE_WEAPON = 4,
    ITEM = 6,
    CHARACTER = 7,
    COSMETIC = 8,
    GIFT = 9,
  };
  enum class EWeaponSubType : int32_t {
    NOT_DEFINE = 0,
    AR_TYPE = 20,
    SHOTGUN_TYPE = 21,
    SNIPER_TYPE = 22,
    PISTOL_TYPE = 30,
    AXE_TYPE = 40,
    HAND_TYPE = 41,
    SIGN_TYPE = 42,
    SWORD_TYPE = 43,
    ITEM_TYPE = 60,
    CHARACTER_TYPE = 70,
    COSMETIC_TYPE = 80,
    BULLET_TYPE = 81,
  };
  enum class EWeaponRarity : uint8_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
  enum class EBackpackAction : uint8_t { REMOVE = 0, EQUIP = 1 };
  enum class ECashType : int32_t { COIN = 0, RUBY = 1 };
  enum class EnemyName : uint8_t {
    Default = 0,
    MainDoor = 1,
    Window = 2,
    Wall = 3,
    WOOD_BOX = 215,
    PLANE_ITEM = 216,
    DROPPED_ITEM_OM_MAP = 217,
    CIRCLE = 218,
    PLANE = 219,
    PANZERFAUST = 220,
    LANCE = 221,
    IS_MINE = 244,
    WATER = 245,
    MAP_CUT_SCENE = 246,
    END_MAP = 247,
    SCAFFOLD = 248,
    BOMB = 249,
    MELEE = 250,
    ROCKET = 251,
    GRENADE = 252,
    BULLET = 253,
    CHARACTER = 254,
    LAND = 255,
  };
  enum class MapDefine : int32_t { Land = 0, Water = 1, Tree = 2, House = 3, Box = 4 };
  enum class ObjectType : int32_t {
    Default = 0,
    House = 1,
    Agrimotor = 2,
    Tree = 3,
    Table = 4,
    Cock = 5,
    Oto = 6,
    BridgeRailing = 7,
    Container = 8,
    Fence = 9,
    WoodenBox = 10,
    Barrier = 11,
    River = 12,
    FireWall = 13,
    Sea = 14,
    Mountain = 15,
    Roof_House = 16,
  };
  enum class ObjectName : int32_t {
    NONE = 0,
    RELIEF_AIRCRAFT = 1,
    DROPPED_ITEM_OM_MAP = 2,
    WOOD_BOX = 3,
    NOTIFY_INGAME = 4,
    SUPPLY_BOX_MINIMAP = 5,
    BULLET_SHOTGUN = 6,
    BULLET_AR = 7,
    BULLET_SNIPER = 8,
    BULLET_PISTOL = 9,
    BULLET_LASER = 10,
    WEAPON_SWORD = 11,
    WEAPON_MELEE = 12,
    TOASTDAME = 13,
    HEALTH_EFFECT = 14,
    ARMOR_EFFECT = 15,
    PLAYER_BOX = 16,
    BULLET_BOX = 17,
    TOMB = 18,
  };
  // Pool names of the lobby's list items.
  enum class LobbyObjectName : int32_t {
    PLAYER_LOADING = 0,
    INVENTORY_ITEM = 1,
    SHOP_ITEM = 2,
    PROFILE_HISTORY_ITEM = 3,
    IAP_PACKAGE_ITEM = 4,
    MAIL_ITEM = 5,
    EVENT_BANNER = 6,
    EVENT_PAGINATION_DOT = 7,
    TOPUP_HISTORY_CHARGING = 8,
    EVENT_IMAGE_ITEM = 9,
    EVENT_COLLECT_ITEM_5 = 10,
    EVENT_COLLECT_ITEM_3 = 11,
    EVENT_REWARD_ITEM = 12,
    INVENTORY_WEAPON_ITEM = 13,
    DAILY_REWARD_ITEM = 14,
    TOPUP_HISTORY_SELL_ITEM = 15,
    TOPUP_HISTORY_SEND_ITEM = 16,
    CHALLENGE_ROOM_ITEM = 17,
    MISSION_COLLECT_ITEM = 18,
    PLAYER_INROOM_WAITING = 19,
    IAP_CATEGORY_ITEM = 20,
    GACHA_WINNER_ITEM = 21,
    FRIEND_LIST_ITEM = 22,
    TOPUP_HISTORY_CASH_OUT = 23,
  };
  enum class CostumeObjectName : int32_t {
    MALE_COSTUME_101 = 0,
    MALE_COSTUME_102 = 1,
    MALE_COSTUME_103 = 2,
    MALE_COSTUME_104 = 3,
    MALE_COSTUME_106 = 4,
    FEMALE_COSTUME_112 = 5,
    FEMALE_COSTUME_113 = 6,
    FEMALE_COSTUME_114 = 7,
    FEMALE_COSTUME_115 = 8,
    FEMALE_COSTUME_116 = 9,
  };
  enum class EnemyDefine : uint8_t {
    DirectionView = 0,
    CrVelocity = 1,
    State = 2,
    HP = 3,
    RemainHp = 4,
    Position = 5,
    CurrentWeaponId = 6,
    Action = 7,
    Size = 8,
    TimeStamp = 9,
    PackageNumber = 10,
    MovementControl = 11,
    FrameDeltaTime = 12,
    EndPosition = 13,
    TimeOnAir = 14,
    MaxTimeOnAir = 15,
    PressingParachute = 16,
    Cate = 17,
    Backpack = 18,
    NickName = 19,
    WeaponProperties = 20,
  };
  enum class WeaponDefine : int32_t {
    WeaponId = 60,
    Damage = 61,
    Magazine = 62,
    TotalMagazine = 63,
    AttackRate = 64,
    TimeReload = 65,
    UseTime = 66,
    WeaponName = 67,
    CateId = 68,
    ItemType = 69,
    Amount = 70,
    Index = 71,
    Slot = 72,
    Level = 73,
    Total = 74,
    AttackRange = 75,
    Type = 76,
    MaxMagazine = 77,
    MaxTotalMagazine = 78,
  };
  enum class EMovementControl : int16_t {
    NONE = -1,
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    DUG = 3,
    DUG_RUN = 4,
    ON_AIR = 5,
    BE_ATTACK = 6,
    ON_AIR_PARACHUTE = 7,
    OPEN = 8,
    CLOSE = 9,
    DEAD = 10,
  };
  enum class EnemyAction : int32_t {
    NONE = 0,
    ATTACK_SHOOT = 1,
    LOAD_MAGAZINE = 2,
    THROW_GRENADE = 3,
    MELEE = 4
  };
  enum class EnemyStatus : uint8_t {
    ON_PLANE = 0,
    ON_AIR_PARACHUTE = 1,
    ON_LAND = 2,
    IDLE = 3,
    RUN_AHEAD = 4,
    RUN_BACK = 5,
    ROTATE = 6,
  };

  struct ConstantValue {
    static constexpr int32_t NUM_THREAD_DATA = 5;
    static constexpr float SIZE_CAMERA_DEFAULT = 7.5f;
    static constexpr float SIZE_CAMERA_SNIPPER_GUN = 9.0f;
  };

  // Group and key names of the scene hand-over store.
  struct KeyDatadispatcher {
    static constexpr std::string_view HOME = "Home";
    static constexpr std::string_view INGAME = "InGame";
    static constexpr std::string_view LOBBY = "Lobby";
    static constexpr std::string_view LOGOUT = "LogOut";
    static constexpr std::string_view TABLEID = "TableId";
    static constexpr std::string_view USERCOLOR = "UserColor";
    static constexpr std::string_view GAMEID = "GameId";
    static constexpr std::string_view MISSION = "Mission";
    static constexpr std::string_view MAX_PLAYER = "MaxPlayer";
    static constexpr std::string_view TOTAL_PLAYER = "TotalPlayer";
    static constexpr std::string_view PASS_ROOM = "PassRoom";
    static constexpr std::string_view BLIND = "Blind";
    static constexpr std::string_view TYPE_CASH = "TypeCash";
    static constexpr std::string_view GAMEPLAY_MODE = "GameplayMode";
    static constexpr std::string_view ACTION_JOIN_MODE = "ActionJoinMode";
    static constexpr std::string_view GO_BACK_FROM_INGAME = "GoBackFromIngame";
    static constexpr std::string_view PRICE_CHANGE_NAME = "PriceChangeName";
    static constexpr std::string_view ADDRESS = "Address_game";
    static constexpr std::string_view NO_SERVER_CONNECTION = "NoServerConnection";
    static constexpr std::string_view CACHE_WEAPON_CATE = "CacheWeaponCate";
  };

  struct APILinker {
    // "http://HOST:6969/lobby/server", HOST from DeploymentSettings.
    static std::string GET_LIST_MASTER_SERVERS();
  };

  struct AuthenKeyConfig {
    // From DeploymentSettings.
    static std::string GOOGLE_SIGNIN();
  };

  static const std::map<uint8_t, std::string>& dicWeaponCateName();
  static const std::map<uint8_t, std::string>& dicWeaponSubTypeName();
  // Weapon sub-type to the name of its skeletal animation.
  static const std::map<uint8_t, std::string>& dicWeaponSubTypeAnimationName();
  static const std::map<uint8_t, int16_t>& dicMappingCateAndSlotBackpack();
  static const std::vector<uint8_t>& listWeaponCateEnum();
  static const std::vector<uint8_t>& ListGunCategory();

  // The mode the player chose in the lobby.
  static inline GamePlayMode currentGamePlayMode = GamePlayMode::CLASSIC;
  static inline EFireButtonMode currentFireButtonMode = EFireButtonMode::FIRE;
};

}  // namespace framework
