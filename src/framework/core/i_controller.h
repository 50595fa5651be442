#pragma once
// What a view asks of its controller: to start listening when the view
// starts, and to stop when it is destroyed.
namespace framework {

class IController {
 public:
  virtual ~IController() = default;
  virtual void StartController() = 0;
  virtual void StopController() = 0;
};

}  // namespace framework
