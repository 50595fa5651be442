#include "install_size.h"

#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <system_error>

#include "child_process.h"

namespace bench {
namespace {

constexpr double kMib = 1024.0 * 1024.0;

// The size the executable has once stripped, as an install strips it.
std::uintmax_t StrippedSize(const std::filesystem::path& client) {
  std::string scratch = (std::filesystem::temp_directory_path() / "quillcrest-stripped-XXXXXX").string();
  const int handle = mkstemp(scratch.data());
  if (handle < 0) throw std::runtime_error("cannot make a scratch file");
  close(handle);
  std::uintmax_t size = std::filesystem::file_size(client);
  try {
    ChildProcess strip("/usr/bin/strip", {"-o", scratch, client.string()}, "/dev/null", false);
    if (strip.Wait() == 0) size = std::filesystem::file_size(scratch);
  } catch (const std::runtime_error&) {
    // No strip on this machine: the file as it is, an upper bound.
  }
  std::error_code ignored;
  std::filesystem::remove(scratch, ignored);
  return size;
}

// The part of the assets a file counts to: pictures, sounds, fonts, maps, or the rest.
std::string PartOf(const std::filesystem::path& relative) {
  const std::string extension = relative.extension().string();
  const std::string top = relative.begin() == relative.end() ? "" : relative.begin()->string();
  if (extension == ".png" || extension == ".jpg") return "pictures";
  if (extension == ".ogg" || extension == ".wav") return "sounds";
  if (top == "fonts") return "fonts";
  if (top == "maps") return "maps";
  return "layouts and data";
}

}  // namespace

InstallSize MeasureInstall(const std::filesystem::path& client, const std::filesystem::path& assets) {
  if (!std::filesystem::is_regular_file(client)) throw std::runtime_error("no client at " + client.string());
  if (!std::filesystem::is_directory(assets)) throw std::runtime_error("no assets at " + assets.string());
  InstallSize size;
  std::map<std::string, std::uintmax_t> parts;
  parts["client"] = StrippedSize(client);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
    if (entry.is_regular_file()) parts[PartOf(entry.path().lexically_relative(assets))] += entry.file_size();
  for (const auto& [name, bytes] : parts) {
    size.parts.emplace_back(name, static_cast<double>(bytes) / kMib);
    size.total_mib += static_cast<double>(bytes) / kMib;
  }
  return size;
}

}  // namespace bench
