#pragma once
// The scene hand-over store: named groups of key/value pairs by which one
// scene leaves parameters for the next ("Lobby" / "GoBackFromIngame" after a
// match, "Home" / "NoServerConnection" after a failed connection). It lives
// for the whole process, and a group's values stay until the group is
// replaced, so a flag left by one scene is there for every later one.
//
// Values are bool, int32 or text (a string literal is kept as text). A typed
// read of a value stored as another type fails with HandOverTypeError,
// naming the group and key. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

class HandOverTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataDispatcher {
 public:
  class Extra {
   public:
    // Stores `value` under `name`, replacing an earlier one; chains.
    template <typename T>
    Extra& PutExtra(std::string name, T value) {
      if constexpr (std::is_convertible_v<T, std::string_view>)
        values_[std::move(name)] = std::string(std::string_view(value));
      else
        values_[std::move(name)] = std::move(value);
      return *this;
    }
    // The value under `key`, or nullptr.
    const std::any* Find(std::string_view key) const;
    bool Empty() const { return values_.empty(); }

   private:
    std::map<std::string, std::any, std::less<>> values_;
  };

  static DataDispatcher& Instance();

  // The group's values, made empty when the group is absent.
  Extra& SetExtra(std::string_view group);
  // A new empty group in place of the old one, whose values are discarded.
  Extra& SetExtras(std::string_view group);
  // The group's values, added empty when absent.
  Extra& AppendExtras(std::string_view group);
  // The group's values, or nullptr.
  Extra* GetExtras(std::string_view group);

  // The value under `key` in `group`, or `default_value` when either is absent.
  std::any GetExtra(std::string_view group, std::string_view key, std::any default_value) const;
  template <typename T>
  T GetExtra(std::string_view group, std::string_view key, T default_value) const {
    const std::any* value = Find(group, key);
    if (!value) return default_value;
    if (const T* held = std::any_cast<T>(value)) return *held;
    throw HandOverTypeError(WrongType(group, key, *value));
  }
  std::string GetExtra(std::string_view group, std::string_view key, const char* default_value) const {
    return GetExtra<std::string>(group, key, std::string(default_value));
  }

  // Forgets every group (a new run, for tests).
  void Clear() { extras_.clear(); }

 private:
  const std::any* Find(std::string_view group, std::string_view key) const;
  static std::string WrongType(std::string_view group, std::string_view key, const std::any& value);
  std::map<std::string, Extra, std::less<>> extras_;
};

}  // namespace framework
