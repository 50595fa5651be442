#pragma once
// The lobby's popups on the built assets: the shell with its dialog service,
// a popup registry with the real templates, and a network that a test
// scripts (Scripted) or that carries each request to a real local server
// (ServerLink). Answers arrive at the start of the next frame, as they do
// from the network.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/layout_loader.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scratch_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/user_info.h"
#include "framework/core/data_listener.h"
#include "framework/core/network_link.h"
#include "framework/data/register_data_components.h"
#include "framework/sound/register_sound_components.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/shell_fixture.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/register_lobby.h"
#include "network/wire/custom_type_registry.h"
#include "network/wire/message_base.h"
#include "protocol/common/catalogue.h"

namespace lobby_testing {

using Priority = lobby::PopupFeatureManager::EPopupPriority;

// Keeps each request; the test answers it.
struct Scripted : framework::NetworkLink {
  struct Sent {
    std::uint8_t code;
    wire::Table table;
    std::shared_ptr<framework::DataListener> listener;
  };
  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override {
    request.SenderId = listener->SenderId();
    sent.push_back({request.OpCode, request.ToDictionary(), std::move(listener)});
  }
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}
  // The requests of one run code, in order.
  std::vector<const Sent*> Of(const std::string& run_code) const {
    std::vector<const Sent*> found;
    for (const auto& one : sent)
      if (const wire::Value* code = one.table.Find(5); code && *code == wire::Value(run_code))
        found.push_back(&one);
    return found;
  }
  void Answer(const Sent& request, const GameProtocol::Protocol::ResponseBase& response) {
    engine::RoutineScheduler::Current().Start(
        request.listener->Invoke(request.code, response.ToDictionary()));
  }
  std::deque<Sent> sent;  // stable: a test keeps references to earlier requests
};

class PopupFixture : public testing_support::ShellFixture {
 protected:
  PopupFixture() {
    static bool registered = false;
    if (!registered) {
      auto& registry = engine::ComponentRegistry::Global();
      Ravok::Controller::RegisterDataComponents(registry);
      Ravok::Controller::RegisterSoundComponents(registry);
      lobby::RegisterLobby(engine::LayoutLoader::Global(), registry);
      registered = true;
    }
    protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
    framework::RuntimeCachedData::UnReadNumberAnnounceSystem = 0;
    framework::RuntimeCachedData::UnReadNumberAnnouncePerson = 0;
    framework::RuntimeCachedData::WelcomeMessage.clear();
    OpenShell();
    auto file = folder_.Write("registry.xml", R"(<node name="Registry" anchor="stretch">
        <node name="transNormalPriority" anchor="stretch"/>
        <node name="transHighPriority" anchor="stretch"/>
        <component type="PopupFeatureManager" prfPopupMail="ui/popup_mail.xml" prfHelp="ui/popup_help.xml"
                   prfHotEvent="ui/popup_hot_event.xml" _prfEvent="ui/popup_event.xml"
                   prfInviteFriend="ui/popup_invite_friend.xml" prfAcceptFriend="ui/popup_accept_play.xml"
                   prfCreateRoom="ui/popup_create_room.xml"/>
      </node>)");
    engine::LayoutLoader::Global().Instantiate(file.string(), Screen());
    Frames(1);
  }
  ~PopupFixture() override { framework::NetworkLink::SetCurrent(nullptr); }

  lobby::PopupFeatureManager& Registry() { return *lobby::PopupFeatureManager::Instance(); }
  template <typename T>
  T& Popup() {
    auto found = runtime().FindAll<T>();
    if (found.empty()) throw std::runtime_error("no such popup");
    return *found.front();
  }
  std::vector<framework::PopupViewScript*> Dialogs() {
    return runtime().FindAll<framework::PopupViewScript>();
  }
  // The text of the dialog on top, or "" when none is open.
  std::string DialogText() {
    auto open = Dialogs();
    return open.empty() ? std::string() : open.back()->txt_Content->ShownText();
  }
  void ConfirmDialog() {
    auto open = Dialogs();
    ASSERT_FALSE(open.empty());
    auto* ok = open.back()->ButtonOk->GetNode().ActiveInHierarchy() ? open.back()->ButtonOk.Get()
                                                                    : open.back()->ButtonOkFull.Get();
    ok->Click();
    Frames(2);
  }
  // Whether some label on screen shows exactly `text`.
  bool Shows(const std::string& text) {
    for (auto* label : runtime().FindAll<engine::Label>())
      if (label->GetNode().ActiveInHierarchy() && label->ShownText() == text) return true;
    return false;
  }

  testing_support::ScratchFolder folder_;
};

}  // namespace lobby_testing
