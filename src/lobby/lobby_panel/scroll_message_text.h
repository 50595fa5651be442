#pragma once
// The lobby's announcement ticker: the server's lines scroll from right to
// left one at a time, in a cycle; a new list replaces the old one and the
// line on screen finishes first.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
}

namespace lobby {

class ScrollMessageText : public engine::Component {
 public:
  QC_COMPONENT(ScrollMessageText)
  static constexpr float kDesignPixelsPerUnit = 100;

  static ScrollMessageText* Instance();
  void AddMessage(const std::vector<std::string>& mgs);
  void Bind(engine::Binder& binder) override;

  const std::vector<std::string>& Lines() const { return _listMessage; }
  int Step() const { return _stepMessage; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Label> _txtMessage;
  std::vector<std::string> _listMessage;
  float _speedScroll = 1;
  float _maxRadius = 0;
  float _widthMessage = 0;
  int _stepMessage = 0;
};

}  // namespace lobby
