/*
 * A request for a web picture goes through Load, which starts a download for an address not yet
 * asked for and a Wait routine for the display. The two meet only in the shared State: the
 * download's answer files the address under loaded or failed, and the routines poll those sets
 * until one holds it. The picture itself sits in the renderer's sprite cache under its address, so
 * a display is filled by name. Built-in avatars and rank icons skip all this and are set at once
 * from the game-data tables.
 */
#include "framework/platform/image_utilities.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/http_get.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/config/user_info.h"
#include "framework/data/config_loader.h"

namespace Vantor::Utilities {
namespace {

using Ravok::Controller::ConfigLoader;
using Ravok::Controller::EnumDefine;

constexpr std::string_view kTag = "ImageUtilities";
constexpr double kPollSeconds = 0.1;

// Hosts the waiting routines when the game has named no host.
class ImageRoutineHost : public engine::Component {
 public:
  QC_COMPONENT(ImageRoutineHost)
};

struct State {
  // An address stays listed after its download ends, failed or not; this is what keeps it from
  // being fetched again before Reset.
  std::vector<std::string> lstUrlLoaded;      // downloads started, in request order
  std::set<std::string, std::less<>> loaded;  // decoded: the sprite cache holds them by address
  std::set<std::string, std::less<>> failed;  // never coming
  std::map<std::string, engine::HttpRequest> downloads;
  ImageUtilities::RoutineHost host;
  engine::Handle<ImageRoutineHost> own_host;
};

State& Shared() {
  static State state;
  return state;
}

// A host named by the game takes the routine. Otherwise it runs on a node made at first need under
// the persistent root, so a change of scene does not end the waiting.
void StartRoutine(engine::Routine routine) {
  State& state = Shared();
  if (state.host) return state.host(std::move(routine));
  if (!state.own_host) {
    engine::Node& node = engine::Runtime::Current().Persistent().Root().AddChild("ImageUtilities");
    state.own_host = &node.AddComponent<ImageRoutineHost>();
  }
  state.own_host->StartRoutine(std::move(routine));
}

void Download(const std::string& url, ImageUtilities::Callback callback) {
  Shared().downloads[url] =
      engine::HttpGet::Start(url, [url, callback = std::move(callback)](const engine::HttpResult& result) {
        State& state = Shared();
        std::string error = result.error;
        // A transport error skips the decoding. A missing renderer or undecodable bytes fill the
        // same error text, so the three failures share one path below.
        if (error.empty()) {
          std::vector<uint8_t> bytes(result.body.begin(), result.body.end());
          if (!engine::Renderer::Exists())
            error = "no renderer to hold the picture";
          else if (!engine::Renderer::Current().Sprites().FromBytes(url, bytes))
            error = "the bytes are not a picture";
        }
        if (!error.empty()) {
          engine::Log::Warning(kTag, "Download image error: URL: {}, Message: {}", url, error);
          state.failed.insert(url);
        } else {
          // Filed before the callback runs, so a callback that asks for the same address again
          // finds the picture ready.
          state.loaded.insert(url);
          if (callback) callback();
        }
        // Only now: destroying the handle inside its own callback is allowed.
        state.downloads.erase(url);
      });
}

// Fills the display once the picture is there, then, a poll later, runs the callback.
template <typename Display>
engine::Routine Wait(engine::Handle<Display> display, std::string url, ImageUtilities::Callback callback) {
  // A picture that arrives 0.25 s after the start is seen by the look at about 0.3 s, and the
  // callback runs at about 0.4 s. The display is tested at each look because it may be gone by
  // then; the callback runs even so.
  for (;;) {
    const State& state = Shared();
    if (state.failed.count(url)) co_return;
    // Kept across the pause below, so the display is set once and the loop ends without a second
    // look.
    bool done = state.loaded.count(url) > 0;
    if (done && display) display->SetSprite(url);
    co_await engine::Seconds(kPollSeconds);
    if (done) {
      if (callback) callback();
      co_return;
    }
  }
}

// The callback goes to one place only: the download for the first requester, the waiting routine
// for later ones. The first requester may therefore hear it before its own display is filled,
// which waits for the routine's next look.
template <typename Display>
void Load(engine::Handle<Display> display, const std::string& url, ImageUtilities::Callback callback) {
  State& state = Shared();
  ImageUtilities::Callback waiting = std::move(callback);
  if (!ImageUtilities::Requested(url)) {
    // The first requester hears the download itself, as soon as the picture is in.
    Download(url, std::move(waiting));
    state.lstUrlLoaded.push_back(url);
    // A moved-from std::function has no specified content, so it is emptied before the routine
    // tests it.
    waiting = {};
  }
  StartRoutine(Wait(std::move(display), url, std::move(waiting)));
}

// A 32-bit whole decimal number, blanks around and a sign allowed.
std::optional<int32_t> WholeNumber(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars reads a minus but not a plus, so one plus is dropped by hand: " +12 " gives
  // 12, while "++5" gives none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops early and gives none, as does a number too large
  // for 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// LoadAvatar comes here only for numbers from 0 to 255, so addresses and numbers out of range work
// without the tables; LoadRankIcon needs them for any rank.
const ConfigLoader& Tables() {
  const ConfigLoader* tables = ConfigLoader::Instance();
  if (!tables) throw std::logic_error("no game-data tables for a built-in picture");
  return *tables;
}

}  // namespace

void ImageUtilities::LoadImage(engine::Handle<engine::Image> display, const std::string& url,
                               Callback callback) {
  // Stopped before Load, which would list the empty address as requested.
  if (url.empty()) return;
  Load(std::move(display), url, std::move(callback));
}

void ImageUtilities::LoadImage(engine::Handle<engine::RawImage> display, const std::string& url,
                               Callback callback) {
  if (url.empty()) throw std::invalid_argument("a raw image needs an address");
  Load(std::move(display), url, std::move(callback));
}

void ImageUtilities::LoadAvatar(engine::Handle<engine::Image> display, const std::string& avatar,
                                Callback callback) {
  auto number = WholeNumber(avatar);
  if (!number) return LoadImage(std::move(display), avatar, std::move(callback));
  std::string picture;
  // The range is tested before the cast, so the table sees only 0-255. For 300 the picture name
  // stays empty, yet the display is still set and the callback still runs.
  if (*number >= 0 && *number <= 255) picture = Tables().GetAvatar(static_cast<EnumDefine::AVATAR>(*number));
  if (display) display->SetSprite(picture);
  if (callback) callback();
}

void ImageUtilities::LoadRankIcon(const engine::Handle<engine::Image>& display, uint8_t rank,
                                  const Callback& callback) {
  // Integer division puts three ranks in a tier: 0-2 give tier 0, 3-5 give tier 1.
  std::string icon = Tables().GetRankIcon(static_cast<EnumDefine::RANK>(rank / 3));
  if (display) display->SetSprite(icon);
  if (callback) callback();
}

std::string ImageUtilities::GetFacebookAvatarUrl() {
  // LoadImage ignores this empty address for an Image but throws for a RawImage.
  if (SocialGraphHost.empty()) return {};
  return SocialGraphHost + "/" + framework::ClientConfig::UserInfo::FACEBOOK_ID() +
         "/picture?width=200&height=200";
}

// Routines already started stay where they are; an empty host sends later ones back to the
// fallback node.
void ImageUtilities::SetRoutineHost(RoutineHost host) { Shared().host = std::move(host); }

// The routine host is kept; only the knowledge of addresses goes, so the next request downloads
// again.
void ImageUtilities::Reset() {
  State& state = Shared();
  state.lstUrlLoaded.clear();
  state.loaded.clear();
  state.failed.clear();
  state.downloads.clear();
}

// True as well for an address still on its way or already failed.
bool ImageUtilities::Requested(std::string_view url) {
  for (const auto& started : Shared().lstUrlLoaded)
    if (started == url) return true;
  return false;
}

}  // namespace Vantor::Utilities
