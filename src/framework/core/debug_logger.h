#pragma once
// The tagged developer log: a line is the tag, " - " and the message. Silent
// unless DEBUG is set; then each line goes to the engine's log at its level
// and a copy is kept in the in-memory log (GetLog), which grows for the whole
// run until ClearLog. Main thread only.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace framework {

class DebugLogger {
 public:
  // `default` is a keyword here, hence `Default`.
  enum class Color : int32_t { Default = 0, gray = 1, green = 2, cyan = 3, red = 4, yellow = 5 };

  // Gates every operation but LogAssetBundle.
  static inline bool DEBUG = false;
  // Gates LogAssetBundle.
  static inline bool DEBUG_AB = false;

  // A null message is logged as the empty text. The context (the scene node a
  // line is about) does not change the line.
  static void Log(std::string_view tag, std::string_view message);
  static void Log(std::string_view tag, const char* message);
  static void Log(std::string_view tag, std::string_view message, const void* context);
  static void LogError(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, const char* message);
  static void LogError(std::string_view tag, std::string_view message, const void* context);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, const char* message);
  static void LogWarning(std::string_view tag, std::string_view message, const void* context);
  static void LogException(const std::exception& error);
  static void LogException(const std::exception& error, const void* context);

  // The exception report: local time "dd/MM/yyyy HH:mm:ss ***", "TYPE: ",
  // "Message: " and "STACK TRACE: " lines joined by "\r\n"; empty unless DEBUG.
  static std::string GetString(const std::exception& error);

  // To the engine's log only, the message wrapped in its colour's rich-text tag
  // (`default` and `gray` unwrapped).
  static void LogDev(std::string_view message, Color color = Color::Default);
  static void LogAssetBundle(std::string_view message, Color color = Color::Default);
  static void LogCustom(std::string_view message, Color color = Color::Default);

  static const std::string& GetLog();
  static void ClearLog();

  // Kept for callers of the phone build, where they wrote to the memory card;
  // they do nothing.
  static void LogExceptionToSDCard(const std::exception& error);
  static void LogExceptionToSDCard(std::string_view condition, std::string_view stack_trace, int log_type);
};

}  // namespace framework
