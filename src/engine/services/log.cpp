/*
 * Formats nothing itself: it takes finished text, counts it if it is an error, filters it by level
 * and hands it to one sink under a mutex. The count and the threshold are atomics, so they are
 * used without that lock.
 */
#include "engine/services/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sink_mutex;
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
std::atomic<int> error_count{0};
std::atomic<LogLevel> threshold{LogLevel::Info};

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

void Log::Exception(std::string_view tag, const std::exception& error) {
  Write(LogLevel::Exception, tag, error.what());
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
  // Counted before the threshold test, so an error that is filtered out still shows in
  // ErrorCount(). Both comparisons rely on the order of the LogLevel values.
  if (level >= LogLevel::Error) ++error_count;
  if (level < threshold.load()) return;
  std::lock_guard lock(sink_mutex);
  // The sink runs with the mutex held, so lines never interleave, and a sink must not log or call
  // SetSink itself.
  if (auto& sink = CurrentSink()) {
    sink(level, tag, text);
    return;
  }
  fmt::print(stderr, "[{}] {} - {}\n", LevelName(level), tag, text);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(sink_mutex);
  CurrentSink() = std::move(sink);
}

void Log::SetThreshold(LogLevel level) { threshold = level; }
int Log::ErrorCount() { return error_count.load(); }
void Log::ResetErrorCount() { error_count = 0; }

}  // namespace engine
