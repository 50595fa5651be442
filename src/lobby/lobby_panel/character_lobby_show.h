#pragma once
// The hero and pet showcase: one hero in one skin as a skeleton that plays
// its appearance pair when shown, then an idle pair after a random pause,
// again and again; and the player's pet. The displays are made from the
// heroes' rigs the first time each hero is shown, one a skin.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

struct CharacterLobby {
  std::string CharacterName;
  std::uint8_t CharacterID = 0;
  std::vector<engine::Handle<engine::Node>> CharacterDisplay;  // one a skin index
};

class CharacterLobbyShow : public engine::Component {
 public:
  QC_COMPONENT(CharacterLobbyShow)
  static constexpr int kHeroes = 12;

  void Bind(engine::Binder& binder) override;

  void ActiveCharacter(int index, int skin);
  void ActivePet(int petId);
  void DisableCharacter();
  void ShowAnim(const std::string& currentAnim, const std::string& nextAnim);

  // The (played once, looped after) pair of a hero: its appearance or its idle.
  static std::pair<std::string, std::string> AppearPair(int hero);
  static std::pair<std::string, std::string> IdlePair(int hero, int draw);

  bool IsShowing() const { return _isActive; }
  engine::SkeletonGraphic* Shown() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MakeDisplays(CharacterLobby& entry);

  std::vector<CharacterLobby> _characters;
  float _minTimeFree = 3, _maxTimeFree = 6;
  float scale_ = 1;
  engine::Handle<engine::Node> petParent;
  engine::Handle<engine::SkeletonGraphic> _skeleton;
  int _currenCharacter = 0;
  bool _isAppear = false;
  float _timeShow = 0;
  float _timeCount = 0;
  bool _isActive = false;
};
