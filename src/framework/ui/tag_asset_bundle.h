#pragma once
// Names of the game's scenes, and the tags that callers of the scene loader
// pass as the bundle name of a load (which the loader ignores). The offline
// stage scene, "AnnexPlay", has no constant: its callers write it out.
#include <string_view>

namespace framework {

struct TagAssetBundle {
  struct SceneName {
    static constexpr std::string_view SPLASH_SCENE = "Splash";
    static constexpr std::string_view HOME_SCENE = "Home";
    static constexpr std::string_view LOBBY_SCENE = "Lobby";
    static constexpr std::string_view TUTORIAL_SCENE = "Tutorial";
    static constexpr std::string_view GAME_PLAY = "GamePlay";
    static constexpr std::string_view MAP2v2 = "Map2v2";
    static constexpr std::string_view MAP1v3 = "Map1v3";
    static constexpr std::string_view MAP1v1 = "Map1v1";
    static constexpr std::string_view DEATHMAP = "DeathMap";
  };
  struct Tag_Scene {
    static constexpr std::string_view TAG_SCENE_SPLASH = "scene_splash";
    static constexpr std::string_view TAG_SCENE_HOME = "scene_homescene";
    static constexpr std::string_view TAG_SCENE_LOBBY = "scene_lobbyscene";
    static constexpr std::string_view TAG_SCENE_INGAME_MULTI = "scene_game_play";
    static constexpr std::string_view TAG_SCENE_MAP_CLASSIC = "Map_Classic";
  };
  struct Tag_UI {
    static constexpr std::string_view TAG_UI_COMMON = "ui_common";
    static constexpr std::string_view TAG_UI_HOME = "ui_home";
    static constexpr std::string_view TAG_UI_LOBBY = "ui_lobby";
    static constexpr std::string_view TAG_UI_AVATAR = "ui_avatar";
    static constexpr std::string_view TAG_UI_WEAPONS = "ui_weapons";
    static constexpr std::string_view TAG_UI_ARTWORK = "ui_artwork";
    static constexpr std::string_view TAG_UI_RANK_ICON = "ui_rank_icon";
  };
};

}  // namespace framework
