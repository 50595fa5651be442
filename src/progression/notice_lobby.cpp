/*
 * Looks up the dot nodes once in Bind and then shows or hides them from the cached counters in
 * ActiveDot. Until Bind has found a dot, ActiveDot passes over it. The counters are read only
 * during that call, so a changed counter shows after the next one.
 */
#include "progression/notice_lobby.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "framework/config/runtime_cached_data.h"

namespace progression {

void NoticeLobby::Bind(engine::Binder& binder) {
  // The dots are the "dot" children of the header buttons that open each
  // feature, wherever the layout groups those buttons.
  auto dot_of = [&binder](std::string_view button, engine::Handle<engine::Node>& dot) {
    engine::Handle<engine::Node> found;
    binder.Bind(button, found, true);
    // Without the button the dot's handle stays as it was, and the other dots are still looked up.
    if (found) dot = found->Find("dot");
  };
  dot_of("header_4", dotFirstPurchase);
  dot_of("header_5", dotDaily);
  dot_of("header_6", dotEvent);
  dot_of("header_7", dotQuest);
  dot_of("header_12", dotAchievement);
}

void NoticeLobby::ActiveDot() {
  using framework::RuntimeCachedData;
  auto show = [](engine::Handle<engine::Node>& dot, int count) {
    // A count of zero or less hides the dot again, so one call works in both directions.
    if (dot) dot->SetActive(count > 0);
  };
  show(dotFirstPurchase, RuntimeCachedData::CanRevFirstCashInMission);
  show(dotDaily, RuntimeCachedData::UnReadNumberDailyEvent);
  show(dotEvent, RuntimeCachedData::EventTaskCanExchange);
  show(dotQuest, RuntimeCachedData::UnReadNumberMisionDaily);
  show(dotAchievement, RuntimeCachedData::UnReadNumberMission);
  engine::Log::Info("NoticeLobby", "Active Dot");
}

}  // namespace progression
