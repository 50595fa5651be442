#pragma once
// A callback that takes one value, with the value to call it with: the unit
// of work of CoroutinePool.
#include <any>
#include <functional>

namespace framework {

struct Task {
  using Callback = std::function<void(const std::any& arg)>;

  Callback dlg_callback;
  std::any arg;
};

}  // namespace framework
