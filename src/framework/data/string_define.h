#pragma once
// Names that scenes, physics and animations share: object tags, physics
// layers, skeletal animation names and bones; and the translation of a term.
#include <string>
#include <string_view>

namespace Ravok::Controller {

struct StringDefine {
  // Object tags.
  struct TAG {
    static constexpr std::string_view SOFT_PLATFORM = "SoftPlatform";
    static constexpr std::string_view HARD_PLATFORM = "HardPlatform";
    static constexpr std::string_view BULLET = "Bullets";
    static constexpr std::string_view MY_PLAYER = "Player";
    static constexpr std::string_view OTHER_PLAYER = "OtherPlayer";
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view ENEMY_BOSS = "EnemyBoss";
  };
  // Physics layers.
  struct LAYER {
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view BULLET_ENEMY = "Bullet Enemy";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view BULLET_PLAYER = "Bullet Player";
    static constexpr std::string_view SOFT_GROUND = "SoftGround";
    static constexpr std::string_view HARD_LAYER = "Ground";
  };
  // Skeletal animation names.
  struct Animation {
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view IDLE2 = "idle2";
    static constexpr std::string_view TRACK1_IDLE = "t1_idle";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view TRACK1_RUN = "t1_run";
    static constexpr std::string_view TRACK2_HIT = "t2_hit";
    static constexpr std::string_view JUMP_START = "jump_start";
    static constexpr std::string_view JUMP_UP = "jump_up";
    static constexpr std::string_view JUMP_DOWN = "jump_down";
    static constexpr std::string_view JUMP_EFFECT = "Jump_Play";
    static constexpr std::string_view TRACK_ULTI = "t2_hit_ulti";
  };
  // Skeleton bones.
  struct Bone {
    static constexpr std::string_view GUN_TARGET = "gun_target";
    static constexpr std::string_view GUN_TIP = "gun_tip";
  };

  // The text of a term key in the current language.
  static std::string GetTernTranslate(std::string_view key);
};

}  // namespace Ravok::Controller
