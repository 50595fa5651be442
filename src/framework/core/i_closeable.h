#pragma once
// What the Escape key (a phone's Back button) can close: the scene views on
// the routine host's close list.
namespace framework {

class ICloseable {
 public:
  virtual ~ICloseable() = default;
  virtual void Show() = 0;
  // True when it closed.
  virtual bool Close() = 0;
};

}  // namespace framework
