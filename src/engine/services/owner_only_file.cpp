/*
 * Reads whole files, replaces them in one step and moves damaged ones out of the way. Write fills
 * a temporary file beside the target, flushes it and renames it over the target, so a failure
 * before the rename leaves the old contents in place. Failures are logged here and returned as
 * false or an empty optional.
 */
#include "engine/services/owner_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/services/log.h"

namespace engine {
namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  // Negative means nothing to close. One object must own each descriptor, since a copy would close
  // it a second time.
  int value = -1;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

// write() may take only part of the data, so the loop drops what was taken and goes on. An
// interrupted call is repeated; a result of 0 counts as failure, which prevents an endless loop.
bool WriteAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    auto written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Stamps such as "19700101-000000" sort as text in time order.
std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

std::optional<std::string> OwnerOnlyFile::Read(const std::filesystem::path& file) {
  Descriptor descriptor{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (descriptor.value < 0) {
    // A missing file is an ordinary answer and is not logged; an empty file gives an empty string
    // instead of nullopt.
    if (errno != ENOENT) Log::Error("Files", "cannot read {}: {}", file.string(), std::strerror(errno));
    return std::nullopt;
  }
  std::string contents;
  char buffer[16384];
  while (true) {
    auto count = ::read(descriptor.value, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      Log::Error("Files", "cannot read {}: {}", file.string(), std::strerror(errno));
      // What was read so far is discarded, so a caller never gets part of a file as if it were
      // whole.
      return std::nullopt;
    }
    if (count == 0) break;
    contents.append(buffer, static_cast<size_t>(count));
  }
  return contents;
}

// "a.json" in process 42 gives "a.json.42.new". Being in the same folder keeps the rename within
// one file system, and the process id keeps two processes off each other's file.
std::filesystem::path OwnerOnlyFile::TemporaryFor(const std::filesystem::path& file) {
  return fmt::format("{}.{}.new", file.string(), ::getpid());
}

bool OwnerOnlyFile::Write(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path temporary = TemporaryFor(file);
  auto fail = [&](std::string_view step) {
    // The message is made before unlink(), which may change errno.
    Log::Error("Files", "cannot write {} ({}): {}", file.string(), step, std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  };
  {
    Descriptor descriptor{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (descriptor.value < 0) return fail("open");
    // The mode of open() is only used for a new file; a leftover may have another.
    if (::fchmod(descriptor.value, 0600) != 0) return fail("chmod");
    if (!WriteAll(descriptor.value, contents)) return fail("write");
    // Flushed before the rename; otherwise a crash could leave the final name on incomplete
    // contents.
    if (::fsync(descriptor.value) != 0) return fail("fsync");
  }
  // rename() replaces the target atomically: a reader opens either the old file or the new one.
  if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("rename");
  // Make the rename itself durable.
  auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  Descriptor folder_descriptor{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // The result is not checked, because the new contents are already in place under the final name.
  if (folder_descriptor.value >= 0) ::fsync(folder_descriptor.value);
  return true;
}

std::optional<std::filesystem::path> OwnerOnlyFile::SetAside(const std::filesystem::path& file,
                                                             std::string_view reason) {
  const auto base = fmt::format("{}.damaged-{}", file.string(), UtcStamp());
  std::filesystem::path aside = base;
  std::error_code error;
  // rename() would overwrite an earlier file set aside in the same second, so a taken name gets
  // "-2", then "-3" and so on.
  for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
    aside = fmt::format("{}-{}", base, attempt);
  }
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Warning("Files", "{} is damaged ({}) and could not be set aside ({}); removed it", file.string(),
                 reason, error.message());
    std::filesystem::remove(file, error);
    return std::nullopt;
  }
  Log::Warning("Files", "{} is damaged ({}); set it aside as {} and started afresh", file.string(), reason,
               aside.filename().string());
  return aside;
}

}  // namespace engine
