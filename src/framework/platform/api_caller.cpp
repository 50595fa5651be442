#include "framework/platform/api_caller.h"

#include <map>

#include "engine/services/http_get.h"
#include "engine/services/log.h"

namespace Utilities {
namespace {

constexpr std::string_view kTag = "APICaller";

// The transfers on their way, so that their handles live until they answer.
std::map<int, engine::HttpRequest>& Transfers() {
  static std::map<int, engine::HttpRequest> transfers;
  return transfers;
}

}  // namespace

void APICaller::GetData(const std::string& url, Callback success, Callback error) {
  static int next = 0;
  int id = ++next;
  Transfers()[id] = engine::HttpGet::Start(
      url, [id, success = std::move(success), error = std::move(error)](const engine::HttpResult& result) {
        Transfers().erase(id);  // the answer stays: the exchange outlives its handle until this call ends
        if (result.Succeeded()) {
          engine::Log::Info(kTag, "Success: {}", result.Text());
          if (success) success(std::string(result.Text()));
        } else {
          engine::Log::Warning(kTag, "Error: {}", result.error);
          if (error) error(result.error);
        }
      });
}

int APICaller::Pending() { return static_cast<int>(Transfers().size()); }

}  // namespace Utilities
