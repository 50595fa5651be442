/*
 * Sends tagged lines to the engine's log and keeps a copy of them in one process-wide string. The
 * overloads of Log, LogError and LogWarning each narrow down to their string_view form, which
 * calls Write with a level and a prefix. LogException builds its entry from GetString instead, and
 * coloured lines go through LogCustom, which leaves the kept copy alone.
 */
#include "framework/core/debug_logger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/services/log.h"
#include "engine/services/wall_clock.h"

namespace framework {
namespace {

// Local to the function, so it is built on first use, even when a line is logged during static
// initialization.
std::string& LogString() {
  static std::string text;
  return text;
}

// The prefix goes only into the kept copy, as the engine's log gets the level instead: a warning
// with tag Net and message up is kept as "LogWarning - Net - up", after two line breaks.
void Write(engine::LogLevel level, std::string_view prefix, std::string_view tag, std::string_view message) {
  if (!DebugLogger::DEBUG) return;
  engine::Log::Write(level, tag, message);
  auto& text = LogString();
  text += "\r\n\r\n";
  text += fmt::format("{}{} - {}", prefix, tag, message);
}

// A string_view must not be built from a null pointer, so null becomes an empty view first.
std::string_view OrEmpty(const char* message) { return message == nullptr ? std::string_view() : message; }

// typeid looks through the reference to the dynamic type, so a std::out_of_range passed as
// std::exception is reported under its own name. If demangling fails, the mangled name is used.
std::string TypeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

void DebugLogger::Log(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Info, "Log - ", tag, message);
}
// OrEmpty returns a string_view, so the inner call picks that overload and does not recurse.
// LogError and LogWarning rely on the same.
void DebugLogger::Log(std::string_view tag, const char* message) { Log(tag, OrEmpty(message)); }
void DebugLogger::Log(std::string_view tag, std::string_view message, const void* /*context*/) {
  Log(tag, message);
}

void DebugLogger::LogError(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Error, "LogError - ", tag, message);
}
void DebugLogger::LogError(std::string_view tag, const char* message) { LogError(tag, OrEmpty(message)); }
void DebugLogger::LogError(std::string_view tag, std::string_view message, const void* /*context*/) {
  LogError(tag, message);
}

void DebugLogger::LogWarning(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Warning, "LogWarning - ", tag, message);
}
void DebugLogger::LogWarning(std::string_view tag, const char* message) { LogWarning(tag, OrEmpty(message)); }
void DebugLogger::LogWarning(std::string_view tag, std::string_view message, const void* /*context*/) {
  LogWarning(tag, message);
}

void DebugLogger::LogException(const std::exception& error) {
  // Tested here because the engine's log is called directly, not through Write.
  if (!DEBUG) return;
  engine::Log::Exception("DebugLogger", error);
  LogString() += "\r\n\r\nLogException - " + GetString(error);
}
void DebugLogger::LogException(const std::exception& error, const void* /*context*/) { LogException(error); }

std::string DebugLogger::GetString(const std::exception& error) {
  if (!DEBUG) return {};
  auto now = engine::WallClock::Local();
  // No stack trace travels with a C++ exception; the line stays for readers of the report.
  return fmt::format(
      "{:02}/{:02}/{:04} {:02}:{:02}:{:02} ***\r\nTYPE: {}\r\nMessage: {}\r\nSTACK TRACE: ", now.day,
      now.month, now.year, now.hour, now.minute, now.second, TypeName(error), error.what());
}

void DebugLogger::LogDev(std::string_view message, Color color) {
  if (DEBUG) LogCustom(message, color);
}

void DebugLogger::LogAssetBundle(std::string_view message, Color color) {
  if (DEBUG_AB) LogCustom(message, color);
}

void DebugLogger::LogCustom(std::string_view message, Color color) {
  std::string_view name;
  switch (color) {
    case Color::green: name = "green"; break;
    case Color::cyan: name = "cyan"; break;
    case Color::red: name = "red"; break;
    case Color::yellow: name = "yellow"; break;
    // Default, gray and values outside the enum leave the name empty, which sends the message
    // unwrapped.
    default: break;
  }
  if (name.empty()) {
    engine::Log::Write(engine::LogLevel::Info, "DebugLogger", message);
  } else {
    engine::Log::Write(engine::LogLevel::Info, "DebugLogger",
                       fmt::format("<color={}>{}</color>", name, message));
  }
}

// Returns the live text, not a copy: later lines and ClearLog change what a holder of the
// reference sees.
const std::string& DebugLogger::GetLog() { return LogString(); }
void DebugLogger::ClearLog() { LogString().clear(); }

void DebugLogger::LogExceptionToSDCard(const std::exception& /*error*/) {}
void DebugLogger::LogExceptionToSDCard(std::string_view /*condition*/, std::string_view /*stack_trace*/,
                                       int /*log_type*/) {}

}  // namespace framework
