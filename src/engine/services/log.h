#pragma once
// The one log of the process. Every line carries a level and a tag; errors and
// exceptions are counted so that a test or a script can fail on an error it
// did not expect. Thread-safe.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

  template <typename... Args>
  static void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, tag, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, tag, fmt::format(format, std::forward<Args>(args)...));
  }
  // An exception that escaped a hook, a routine step or a click: logged and survived.
  static void Exception(std::string_view tag, const std::exception& error);

  static void Write(LogLevel level, std::string_view tag, std::string_view text);

  // Replaces the default sink (standard error); an empty sink restores it.
  static void SetSink(Sink sink);
  // Lines at this level and above reach the sink; Info by default.
  static void SetThreshold(LogLevel level);
  // Errors and exceptions written since start or the last reset.
  static int ErrorCount();
  static void ResetErrorCount();
  static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
