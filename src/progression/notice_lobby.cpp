#include "progression/notice_lobby.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "framework/config/runtime_cached_data.h"

namespace progression {

void NoticeLobby::Bind(engine::Binder& binder) {
  // The dots are the "dot" children of the header buttons that open each feature.
  binder.Bind("header_4/dot", dotFirstPurchase, true).Bind("header_5/dot", dotDaily, true);
  binder.Bind("header_6/dot", dotEvent, true).Bind("header_7/dot", dotQuest, true);
  binder.Bind("header_12/dot", dotAchievement, true);
}

void NoticeLobby::ActiveDot() {
  using framework::RuntimeCachedData;
  auto show = [](engine::Handle<engine::Node>& dot, int count) {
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
