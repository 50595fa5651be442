#pragma once
// What the game needs of the Android runtime: the current activity, objects
// got from static methods of a class named in text, methods called by name
// with text or object arguments, and work handed to the activity's UI
// thread. Every failure (a class or method that does not exist, a call that
// throws on the other side) is an AndroidBridgeError. The game sets one
// bridge at start (SetCurrent); the default is DesktopAndroidBridge, on which
// every class is missing. Main thread only.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace framework {

class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidObject;
using AndroidArgument = std::variant<std::string, const AndroidObject*>;

// A handle of an object on the Android side.
class AndroidObject {
 public:
  virtual ~AndroidObject() = default;
  virtual void Call(const std::string& method, const std::vector<AndroidArgument>& arguments) = 0;
  virtual bool CallBool(const std::string& method, const std::vector<AndroidArgument>& arguments) = 0;
  virtual std::string CallText(const std::string& method, const std::vector<AndroidArgument>& arguments) = 0;
  virtual std::unique_ptr<AndroidObject> CallObject(const std::string& method,
                                                    const std::vector<AndroidArgument>& arguments) = 0;
};

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual std::unique_ptr<AndroidObject> CurrentActivity() = 0;
  // The object that a static method of `class_name` returns.
  virtual std::unique_ptr<AndroidObject> CallStatic(const std::string& class_name,
                                                    const std::string& method) = 0;
  // Runs `work` on the activity's UI thread.
  virtual void RunOnUiThread(AndroidObject& activity, std::function<void()> work) = 0;

  static AndroidBridge& Current();
  static void SetCurrent(std::unique_ptr<AndroidBridge> bridge);
};

}  // namespace framework
