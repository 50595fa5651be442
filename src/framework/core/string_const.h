/*
 * Gathers the lookup keys as compile-time constants, so a mistyped constant name fails to build
 * instead of silently missing in the table. Each constant is a string_view over a literal that
 * lasts for the whole run, so it can be kept or passed by value without copying the text. Static
 * constexpr members are implicitly inline, so any number of source files can include them without
 * a separate definition. The array at the end repeats the constants for code that loops over the
 * whole set, so a new key takes a declaration, an array entry and a larger array size.
 */
#pragma once
// The term keys of the texts the views show, looked up in the localisation
// table; each key is its own name. The texts themselves are the language
// files' ("lang/English.json", "lang/Vietnamese.json").
#include <array>
#include <string_view>

namespace framework {

// Holds constants only and has no instance data, so a key is reached through the type, as in
// StringConst::COMMON_BUTTON_OK. A lookup sees the string and not the constant's name: changing a
// string needs the same change in each language file, while renaming only the constant affects C++
// code alone. Turning a key into a std::string takes an explicit conversion, because string_view
// does not convert implicitly.
struct StringConst {
  // The next key is a prefix of this one, 28 characters against 34, so only a comparison of the
  // whole key tells the two apart.
  static constexpr std::string_view ANNOUNCEMENT_LOST_CONNECTION_RETRY = "ANNOUNCEMENT_LOST_CONNECTION_RETRY";
  static constexpr std::string_view ANNOUNCEMENT_LOST_CONNECTION = "ANNOUNCEMENT_LOST_CONNECTION";
  // Positions in All count from 0 in declaration order, so the six COMMON_CATE_ keys sit at All[2]
  // to All[7].
  static constexpr std::string_view COMMON_CATE_PRIMARY = "COMMON_CATE_PRIMARY";
  static constexpr std::string_view COMMON_CATE_SECONDARY = "COMMON_CATE_SECONDARY";
  static constexpr std::string_view COMMON_CATE_MELEE = "COMMON_CATE_MELEE";
  static constexpr std::string_view COMMON_CATE_COSTUME = "COMMON_CATE_COSTUME";
  static constexpr std::string_view COMMON_CATE_CHARACTER = "COMMON_CATE_CHARACTER";
  static constexpr std::string_view COMMON_CATE_ITEM = "COMMON_CATE_ITEM";
  static constexpr std::string_view COMMON_TITLE_ANNOUNCEMENT = "COMMON_TITLE_ANNOUNCEMENT";
  static constexpr std::string_view COMMON_BUTTON_OK = "COMMON_BUTTON_OK";
  static constexpr std::string_view COMMON_BUTTON_CANCEL = "COMMON_BUTTON_CANCEL";
  // The five rarity keys sit at All[11] to All[15]. A key inserted above them shifts these
  // positions, so use the constant's name and not a fixed index into All.
  static constexpr std::string_view COMMON_RARITY_COMMON = "COMMON_RARITY_COMMON";
  static constexpr std::string_view COMMON_RARITY_UNCOMMON = "COMMON_RARITY_UNCOMMON";
  static constexpr std::string_view COMMON_RARITY_RARE = "COMMON_RARITY_RARE";
  static constexpr std::string_view COMMON_RARITY_EPIC = "COMMON_RARITY_EPIC";
  static constexpr std::string_view COMMON_RARITY_LEGENDARY = "COMMON_RARITY_LEGENDARY";
  // This key and the next differ only in the final letter. Both have the same type, so swapping
  // them still compiles and shows up only as the wrong text on screen.
  static constexpr std::string_view COMMON_STATE_RECEIVED = "COMMON_STATE_RECEIVED";
  static constexpr std::string_view COMMON_STATE_RECEIVE = "COMMON_STATE_RECEIVE";
  static constexpr std::string_view COMMON_STATE_EQUIPPED = "COMMON_STATE_EQUIPPED";
  // The pair is INCOMPLETE and COMPLETED, not INCOMPLETE and COMPLETE; the keys must be used
  // exactly as spelt here.
  static constexpr std::string_view COMMON_STATE_INCOMPLETE = "COMMON_STATE_INCOMPLETE";
  static constexpr std::string_view COMMON_STATE_COMPLETED = "COMMON_STATE_COMPLETED";
  // CLAIM and CLAIMED are separate entries from RECEIVE and RECEIVED above, so changing the text
  // of one pair leaves the other pair as it was.
  static constexpr std::string_view COMMON_STATE_CLAIM = "COMMON_STATE_CLAIM";
  static constexpr std::string_view COMMON_STATE_CLAIMED = "COMMON_STATE_CLAIMED";
  static constexpr std::string_view COMMON_STATE_UNLIMITED = "COMMON_STATE_UNLIMITED";
  static constexpr std::string_view COMMON_STATE_OFFLINE = "COMMON_STATE_OFFLINE";
  static constexpr std::string_view COMMON_STATE_ONLINE = "COMMON_STATE_ONLINE";
  static constexpr std::string_view COMMON_STATE_PLAYING = "COMMON_STATE_PLAYING";
  static constexpr std::string_view COMMON_STATE_WAITING = "COMMON_STATE_WAITING";
  // The _CAP ending belongs to the string of all three game mode keys, so a key put together from
  // a mode name must include it to match.
  static constexpr std::string_view COMMON_GAME_MODE_CLASSIC_CAP = "COMMON_GAME_MODE_CLASSIC_CAP";
  static constexpr std::string_view COMMON_GAME_MODE_CRAZY_CAP = "COMMON_GAME_MODE_CRAZY_CAP";
  static constexpr std::string_view COMMON_GAME_MODE_CHALLENGE_CAP = "COMMON_GAME_MODE_CHALLENGE_CAP";
  static constexpr std::string_view EXCHANGE_MSG_PHONE_EMPTY = "EXCHANGE_MSG_PHONE_EMPTY";
  static constexpr std::string_view EXCHANGE_MSG_OTP_EMPTY = "EXCHANGE_MSG_OTP_EMPTY";
  static constexpr std::string_view INVENTORY_MSG_BUY_ITEM = "INVENTORY_MSG_BUY_ITEM";
  static constexpr std::string_view INVENTORY_MSG_SEND_ITEM = "INVENTORY_MSG_SEND_ITEM";
  static constexpr std::string_view INVENTORY_MSG_SELL_ITEM = "INVENTORY_MSG_SELL_ITEM";
  static constexpr std::string_view INVENTORY_MSG_DELETE_ITEM = "INVENTORY_MSG_DELETE_ITEM";
  static constexpr std::string_view INVENTORY_MSG_REPAIR_ITEM = "INVENTORY_MSG_REPAIR_ITEM";
  static constexpr std::string_view INVENTORY_MSG_ACTIVE_PHONE = "INVENTORY_MSG_ACTIVE_PHONE";
  static constexpr std::string_view INVENTORY_MSG_CANNOT_SEND_ITEM = "INVENTORY_MSG_CANNOT_SEND_ITEM";
  // This key says PASS where the later ones say PASSWORD. The difference is part of the string, so
  // making the spelling uniform would need the language files changed too.
  static constexpr std::string_view LOGIN_MSG_USERNAME_PASS_EMPTY = "LOGIN_MSG_USERNAME_PASS_EMPTY";
  static constexpr std::string_view LOGIN_MSG_USERNAME_LENGTH = "LOGIN_MSG_USERNAME_LENGTH";
  static constexpr std::string_view LOGIN_MSG_PASSWORD_LENGTH = "LOGIN_MSG_PASSWORD_LENGTH";
  static constexpr std::string_view LOGIN_MSG_CONFIRM_PASSWORD_EMPTY = "LOGIN_MSG_CONFIRM_PASSWORD_EMPTY";
  static constexpr std::string_view LOGIN_MSG_CAPTCHA_EMPTY = "LOGIN_MSG_CAPTCHA_EMPTY";
  static constexpr std::string_view LOGIN_MSG_PASSWORD_NOT_MATCH = "LOGIN_MSG_PASSWORD_NOT_MATCH";
  static constexpr std::string_view SEND_ITEM_POLICY = "SEND_ITEM_POLICY";
  static constexpr std::string_view SEND_ITEM_MSG_RECEIVER_EMPTY = "SEND_ITEM_MSG_RECEIVER_EMPTY";
  // NICKNAME appears here under the CHANGE_NAME_ prefix, while CHANGE_NICKNAME_MSG_WARNING further
  // down has a prefix of its own.
  static constexpr std::string_view CHANGE_NAME_MSG_NICKNAME_EMPTY = "CHANGE_NAME_MSG_NICKNAME_EMPTY";
  // Not the same entry as CHANGE_NICKNAME_MSG_WARNING: the strings differ, so each needs its own
  // text in the language files.
  static constexpr std::string_view CHANGE_NAME_MSG_WARNING = "CHANGE_NAME_MSG_WARNING";
  static constexpr std::string_view PROFILE_TXT_NOT_DEFINED = "PROFILE_TXT_NOT_DEFINED";
  // The value stands on a second line only for width; it is still a single literal without a break
  // or space in it.
  static constexpr std::string_view SETTING_MSG_CHANGE_LANGUAGE_CONFIRM =
      "SETTING_MSG_CHANGE_LANGUAGE_CONFIRM";
  // This key stands apart from the other COMMON_STATE_ keys, and All keeps the same gap: it is
  // All[52], while COMMON_STATE_WAITING is All[27]. Code that wants the whole group cannot take
  // one unbroken range of All.
  static constexpr std::string_view COMMON_STATE_COMING_SOON = "COMMON_STATE_COMING_SOON";
  static constexpr std::string_view SPLASH_MSG_CHECKING_VERSION = "SPLASH_MSG_CHECKING_VERSION";
  static constexpr std::string_view SPLASH_MSG_CONNECTING_SERVER = "SPLASH_MSG_CONNECTING_SERVER";
  static constexpr std::string_view SPLASH_MSG_UPDATE_APP_VERSION = "SPLASH_MSG_UPDATE_APP_VERSION";
  // The tips are numbered from 0, so the five of them end at LOADING_TIP_4. They are adjacent in
  // All, at All[56] to All[60], which makes tip i the entry All[56 + i] for i from 0 to 4 as long
  // as nothing is inserted before or between them.
  static constexpr std::string_view LOADING_TIP_0 = "LOADING_TIP_0";
  static constexpr std::string_view LOADING_TIP_1 = "LOADING_TIP_1";
  static constexpr std::string_view LOADING_TIP_2 = "LOADING_TIP_2";
  static constexpr std::string_view LOADING_TIP_3 = "LOADING_TIP_3";
  static constexpr std::string_view LOADING_TIP_4 = "LOADING_TIP_4";
  static constexpr std::string_view LUCKY_WHEEL_LABEL_FREE_SPIN = "LUCKY_WHEEL_LABEL_FREE_SPIN";
  static constexpr std::string_view LUCKY_WHEEL_LABEL_NEXT_FREE_SPIN = "LUCKY_WHEEL_LABEL_NEXT_FREE_SPIN";
  static constexpr std::string_view IAP_MSG_CONFIRM_PURCHASE = "IAP_MSG_CONFIRM_PURCHASE";
  static constexpr std::string_view IAP_MSG_CARD_RATIO_VALUE = "IAP_MSG_CARD_RATIO_VALUE";
  // SERI is spelt the same way in EXCHANGE_HISTORY_HEADER_SERI_CARD, but the two are independent
  // entries with separate texts.
  static constexpr std::string_view IAP_MSG_CARD_SERI_EMPTY = "IAP_MSG_CARD_SERI_EMPTY";
  static constexpr std::string_view IAP_MSG_CARD_CODE_EMPTY = "IAP_MSG_CARD_CODE_EMPTY";
  // This is a prefix of the next key. Both compile wherever either is expected, so check which of
  // the two a delete prompt passes.
  static constexpr std::string_view MAIL_MSG_CONFIRM_DELETE = "MAIL_MSG_CONFIRM_DELETE";
  static constexpr std::string_view MAIL_MSG_CONFIRM_DELETE_ALL = "MAIL_MSG_CONFIRM_DELETE_ALL";
  static constexpr std::string_view SHOP_MSG_NOT_ENOUGH_MONEY = "SHOP_MSG_NOT_ENOUGH_MONEY";
  static constexpr std::string_view PROFILE_GALLERY_MSG_SAVE_CLIPBOARD = "PROFILE_GALLERY_MSG_SAVE_CLIPBOARD";
  static constexpr std::string_view CHANGE_NICKNAME_MSG_WARNING = "CHANGE_NICKNAME_MSG_WARNING";
  // The string must match the key in the language files letter for letter, so keep this spelling
  // unless those files change with it.
  static constexpr std::string_view EVENT_DIALY_DAY = "EVENT_DIALY_DAY";
  static constexpr std::string_view FRIEND_MSG_LEVEL_NOT_ACTIVE = "FRIEND_MSG_LEVEL_NOT_ACTIVE";
  static constexpr std::string_view POPUP_SEND_GEMS_GET_OTP_CONFIRM = "POPUP_SEND_GEMS_GET_OTP_CONFIRM";
  static constexpr std::string_view EXCHANGE_HISTORY_HEADER_NUMBER_CARD =
      "EXCHANGE_HISTORY_HEADER_NUMBER_CARD";
  static constexpr std::string_view EXCHANGE_HISTORY_HEADER_SERI_CARD = "EXCHANGE_HISTORY_HEADER_SERI_CARD";
  static constexpr std::string_view EXCHANGE_TOPUP_RATIO = "EXCHANGE_TOPUP_RATIO";
  // The three SUBCATE keys share a prefix and differ only in the last word; they sit at All[78] to
  // All[80].
  static constexpr std::string_view EXCHANGE_TOPUP_SUBCATE_CARD = "EXCHANGE_TOPUP_SUBCATE_CARD";
  static constexpr std::string_view EXCHANGE_TOPUP_SUBCATE_IAP = "EXCHANGE_TOPUP_SUBCATE_IAP";
  static constexpr std::string_view EXCHANGE_TOPUP_SUBCATE_GIFTCODE = "EXCHANGE_TOPUP_SUBCATE_GIFTCODE";
  // The last key, at All[81]. A key added after it must still be declared before All, because a
  // static member's initialiser sees only names declared above it. Raise the array size of 82 as
  // well: one entry too many fails to compile, but a size larger than the list compiles and fills
  // the rest with empty views, which a loop over All would then take for keys.
  static constexpr std::string_view PRESS_QUIT_WARNING = "PRESS_QUIT_WARNING";

  // Every key above, in this order (for the check that each language has them).
  static constexpr std::array<std::string_view, 82> All = {
      ANNOUNCEMENT_LOST_CONNECTION_RETRY,
      ANNOUNCEMENT_LOST_CONNECTION,
      COMMON_CATE_PRIMARY,
      COMMON_CATE_SECONDARY,
      COMMON_CATE_MELEE,
      COMMON_CATE_COSTUME,
      COMMON_CATE_CHARACTER,
      COMMON_CATE_ITEM,
      COMMON_TITLE_ANNOUNCEMENT,
      COMMON_BUTTON_OK,
      COMMON_BUTTON_CANCEL,
      COMMON_RARITY_COMMON,
      COMMON_RARITY_UNCOMMON,
      COMMON_RARITY_RARE,
      COMMON_RARITY_EPIC,
      COMMON_RARITY_LEGENDARY,
      COMMON_STATE_RECEIVED,
      COMMON_STATE_RECEIVE,
      COMMON_STATE_EQUIPPED,
      COMMON_STATE_INCOMPLETE,
      COMMON_STATE_COMPLETED,
      COMMON_STATE_CLAIM,
      COMMON_STATE_CLAIMED,
      COMMON_STATE_UNLIMITED,
      COMMON_STATE_OFFLINE,
      COMMON_STATE_ONLINE,
      COMMON_STATE_PLAYING,
      COMMON_STATE_WAITING,
      COMMON_GAME_MODE_CLASSIC_CAP,
      COMMON_GAME_MODE_CRAZY_CAP,
      COMMON_GAME_MODE_CHALLENGE_CAP,
      EXCHANGE_MSG_PHONE_EMPTY,
      EXCHANGE_MSG_OTP_EMPTY,
      INVENTORY_MSG_BUY_ITEM,
      INVENTORY_MSG_SEND_ITEM,
      INVENTORY_MSG_SELL_ITEM,
      INVENTORY_MSG_DELETE_ITEM,
      INVENTORY_MSG_REPAIR_ITEM,
      INVENTORY_MSG_ACTIVE_PHONE,
      INVENTORY_MSG_CANNOT_SEND_ITEM,
      LOGIN_MSG_USERNAME_PASS_EMPTY,
      LOGIN_MSG_USERNAME_LENGTH,
      LOGIN_MSG_PASSWORD_LENGTH,
      LOGIN_MSG_CONFIRM_PASSWORD_EMPTY,
      LOGIN_MSG_CAPTCHA_EMPTY,
      LOGIN_MSG_PASSWORD_NOT_MATCH,
      SEND_ITEM_POLICY,
      SEND_ITEM_MSG_RECEIVER_EMPTY,
      CHANGE_NAME_MSG_NICKNAME_EMPTY,
      CHANGE_NAME_MSG_WARNING,
      PROFILE_TXT_NOT_DEFINED,
      SETTING_MSG_CHANGE_LANGUAGE_CONFIRM,
      COMMON_STATE_COMING_SOON,
      SPLASH_MSG_CHECKING_VERSION,
      SPLASH_MSG_CONNECTING_SERVER,
      SPLASH_MSG_UPDATE_APP_VERSION,
      LOADING_TIP_0,
      LOADING_TIP_1,
      LOADING_TIP_2,
      LOADING_TIP_3,
      LOADING_TIP_4,
      LUCKY_WHEEL_LABEL_FREE_SPIN,
      LUCKY_WHEEL_LABEL_NEXT_FREE_SPIN,
      IAP_MSG_CONFIRM_PURCHASE,
      IAP_MSG_CARD_RATIO_VALUE,
      IAP_MSG_CARD_SERI_EMPTY,
      IAP_MSG_CARD_CODE_EMPTY,
      MAIL_MSG_CONFIRM_DELETE,
      MAIL_MSG_CONFIRM_DELETE_ALL,
      SHOP_MSG_NOT_ENOUGH_MONEY,
      PROFILE_GALLERY_MSG_SAVE_CLIPBOARD,
      CHANGE_NICKNAME_MSG_WARNING,
      EVENT_DIALY_DAY,
      FRIEND_MSG_LEVEL_NOT_ACTIVE,
      POPUP_SEND_GEMS_GET_OTP_CONFIRM,
      EXCHANGE_HISTORY_HEADER_NUMBER_CARD,
      EXCHANGE_HISTORY_HEADER_SERI_CARD,
      EXCHANGE_TOPUP_RATIO,
      EXCHANGE_TOPUP_SUBCATE_CARD,
      EXCHANGE_TOPUP_SUBCATE_IAP,
      EXCHANGE_TOPUP_SUBCATE_GIFTCODE,
      PRESS_QUIT_WARNING,
  };
};

}  // namespace framework
