#pragma once
// What every view is to its controller; views implement their feature's own
// view interface (ILobbyView, ...) on top of it.
namespace framework {

class IView {
 public:
  virtual ~IView() = default;
};

}  // namespace framework
