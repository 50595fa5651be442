/*
 * Wires a stage's buttons to the lobby's popups and fills some of them with oversized sample data.
 * InitGameScriptInStart attaches the listeners; most of them go through PopupFeatureManager at
 * normal priority, while the welcome and invite dialogs are reached as components. LongMail,
 * LongEvents and LongInviteList share one pattern: open the popup, wait kFillAfterSeconds, then
 * hand made-up records to the views found under layer_. Signing in is passed to the controller
 * that CreateController makes and controller_ keeps.
 */
#include "lobby/popups/popup_gallery_view.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/client_language.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/server_data_config.h"
#include "lobby/invite/invite_friend_view.h"
#include "lobby/invite/popup_invite.h"
#include "lobby/popups/popup_event_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/popups/popup_gallery_controller.h"
#include "lobby/popups/popup_mail_script.h"
#include "lobby/popups/popup_welcome_script.h"
#include "protocol/ann/ann_messages.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/mah/mah_messages.h"

namespace lobby {
namespace {

using GameProtocol::ANN::Announce;
using GameProtocol::LOB::Entiies::Event;
using GameProtocol::LOB::Entiies::EventItem;
using GameProtocol::LOB::Entiies::EventTask;
using Priority = PopupFeatureManager::EPopupPriority;

// Long enough for the popups to wait on the registry and their controllers.
constexpr double kFillAfterSeconds = 0.6;
// Seven digits wide and well inside an int32. It serves as the nickname price when none is known,
// the top value given to the create-room popup, and the large item counts of LongEvents.
constexpr std::int32_t kLongNumber = 9'999'999;

// Builds one sample mail. The start time is the same for all of them, and fields not set here,
// such as ItemId, keep their defaults.
Announce Mail(std::int32_t id, const char* title, std::int16_t type, std::uint8_t state,
              const char* content) {
  Announce mail;
  mail.AnnouneId = id;
  mail.Title = title;
  mail.Type = type;
  mail.State = state;
  mail.StartTime = "31/12/2026 23:59:59";
  mail.Content = content;
  return mail;
}

// The id is used for both ItemId and ItemType. Item(21, kLongNumber, 3) is thus item 21 of type
// 21, 9,999,999 pieces, with DayExpire 3; leaving out the days gives 0.
EventItem Item(std::int32_t id, std::int32_t number, std::int32_t days = 0) {
  EventItem item;
  item.Item.ItemId = id;
  item.Item.ItemType = id;
  item.Item.RewardNumber = number;
  item.Item.DayExpire = days;
  return item;
}

// Runs the call on the spot for each T found under the node, so a lambda passed here may capture
// locals by reference. If the popup is not there yet, nothing is found and nothing is filled.
template <typename T>
void Each(engine::Node& under, const std::function<void(T&)>& call) {
  for (T* found : under.GetComponentsInChildren<T>(true)) call(*found);
}

}  // namespace

// The delayed fills search only below layer_, so a popup opened with Priority::NORMAL has to land
// under this node to receive its sample data.
void PopupGalleryView::Bind(engine::Binder& binder) {
  binder.Bind("status", status_).Bind("transNormalPriority", layer_);
}

// The framework gets the same shared object that controller_ keeps. The sign-in listener reads
// controller_ at the click, not when it is attached, so the controller only has to exist by then.
std::shared_ptr<framework::IController> PopupGalleryView::CreateController() {
  controller_ = std::make_shared<PopupGalleryController>(this);
  return controller_;
}

void PopupGalleryView::ShowStatus(const std::string& text) { status_->SetText(text); }

// Names are looked up among all descendants. A name with no node, or a node without a Button, is
// passed over, so a scene may leave buttons out.
void PopupGalleryView::InitGameScriptInStart() {
  auto on = [this](std::string_view name, std::function<void()> call) {
    if (engine::Node* node = GetNode().FindDescendant(name))
      if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(call));
  };
  // Fetches the registry anew at each click instead of holding a pointer taken at start. The
  // listeners copy this small lambda, which captures nothing.
  auto registry = [] { return PopupFeatureManager::Instance(); };
  on("btnSignIn", [this] { controller_->SignIn(); });
  on("btnMail", [registry] { registry()->PopupMail_ShowPopup(true, Priority::NORMAL); });
  on("btnEvents", [registry] { registry()->ShowPopup_Event(true, Priority::NORMAL); });
  on("btnHelp", [registry] { registry()->PopupHelp_ShowPopup(true, Priority::NORMAL); });
  on("btnHotEvent", [registry] { registry()->PopupHotEvent_ShowPopup(true, 0, "", Priority::NORMAL); });
  on("btnWelcome", [this] { OpenWelcome(); });
  on("btnLongMail", [this] { LongMail(); });
  // This button and the next differ only in the type stamped on each sample event; texts, counts
  // and tasks are the same.
  on("btnLongEvents", [this] { LongEvents(8); });
  on("btnLongTrades", [this] { LongEvents(7); });
  // The price is written to the shared config before the popup opens, and only over a 0, so a
  // price already received is kept.
  on("btnChangeName", [registry] {
    // Signed out, the price is the longest one; signed in, the server's.
    if (framework::ServerDataConfig::RubyChangeNickname == 0)
      framework::ServerDataConfig::RubyChangeNickname = kLongNumber;
    registry()->PopupChangeName_ShowPopup(true, false, false, Priority::NORMAL);
  });
  on("btnChangeAvatar", [registry] { registry()->PopupChangeAvatar_ShowPopup(true, Priority::NORMAL); });
  on("btnInviteFriends", [registry] { registry()->ShowPopupInviteFriend(true, Priority::NORMAL); });
  on("btnLongInvites", [this] { LongInvites(); });
  on("btnLongInviteList", [this] { LongInviteList(); });
  on("btnAcceptPlay", [registry] {
    registry()->ShowPopupAcceptPlay(
        1, 5, 30, "Nguyễn Hoàng Phương Thảo mời bạn cùng chơi xếp hạng hai người ngay bây giờ!",
        Priority::NORMAL);
  });
  on("btnCreateRoom", [this] { CreateRoom(); });
  on("btnEnglish", [] { framework::ClientConfig::Language::SetLANG("en"); });
  on("btnVietnamese", [] { framework::ClientConfig::Language::SetLANG("vn"); });
}

void PopupGalleryView::OpenWelcome() {
  // The registry keeps a welcome template and opens it nowhere: the gallery
  // makes it as the registry would.
  auto* popup = layer_->GetComponentInChildren<PopupWelcomeScript>(true);
  // An earlier click may have left a welcome popup under the layer; it is used again, so repeated
  // clicks do not pile up copies.
  if (!popup)
    popup = engine::LayoutLoader::Global()
                .Instantiate("ui/popup_welcome.xml", *layer_)
                .GetComponent<PopupWelcomeScript>();
  popup->ShowPopup(true);
}

void PopupGalleryView::LongInvites() {
  // Three at once: the first shows, the others wait their turn.
  auto* dialog = GetNode().GetComponentInChildren<PopupInvite>(true);
  // Fills a push as the server would send it. Only id, name, message, friendship and the hide time
  // vary; rank, avatar, level and the refuse time of 30 are shared.
  auto invite = [](std::int64_t id, const char* nickname, const char* message, bool friends,
                   std::int32_t seconds) {
    GameProtocol::MAH::MAH3_Invite_Push push;
    push.UserId = id;
    push.Nickname = nickname;
    push.Rankname = "Kim Cương Huyền Thoại IV";
    push.Message = message;
    push.Avatar = "7";
    push.Level = 99;
    push.IsFriend = friends;
    push.HideInviteDialogTime = seconds;
    push.RefuseInviteTime = 30;
    return push;
  };
  dialog->Show(
      invite(1, "WWWWWWWWWWWWWWWWWWWWWWWW",
             "WWWWWWWWWWWWWWWWWWWWWWWW mời bạn vào đội để cùng chơi xếp hạng hai người. Vào ngay nhé!", false,
             15),
      true);
  dialog->Show(
      invite(2, "Nguyễn Hoàng Phương Thảo", "Let us climb the ranked ladder together, two of us.", true, 15),
      true);
  // Covers two cases the others do not: markup inside a nickname, and a hide time of 0 instead of
  // 15.
  dialog->Show(invite(3, "<b>Bold</b>", "No timer on this one.", false, 0), true);
}

void PopupGalleryView::LongInviteList() {
  PopupFeatureManager::Instance()->ShowPopupInviteFriend(true, Priority::NORMAL);
  // The registry may have only just made the popup, so the list is filled after the delay instead
  // of straight after opening.
  CallAfter(kFillAfterSeconds, [this] {
    std::vector<GameProtocol::MAH::InvitePlayer> players;
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWWWWWW", "Nguyễn Hoàng Phương Thảo", "Bramble",
                             "<i>Pebble</i>", "Juniper", "Thistle"}) {
      // The player is added before size() is read, so ids run from 1 to 6, not from 0. Avatars
      // follow the same numbers, and size() % 3 == 0 marks the third and sixth, Bramble and
      // Thistle, as already invited.
      GameProtocol::MAH::InvitePlayer& player = players.emplace_back();
      player.UserId = static_cast<std::int64_t>(players.size());
      player.Nickname = name;
      player.Avatar = std::to_string(players.size() % 12);
      player.Level = 99;
      player.Invited = players.size() % 3 == 0;
    }
    Each<InviteFriendView>(*layer_, [&](InviteFriendView& view) { view.ShowInviteFriend(players); });
  });
}

void PopupGalleryView::CreateRoom() {
  // The first list runs from a one-digit to a seven-digit value, so the popup gets both extremes
  // in one opening.
  PopupFeatureManager::Instance()->PopupCreateRoom_ShowPopup(true, {0, 100, 10'000, kLongNumber}, {2, 3, 4},
                                                             Priority::NORMAL);
}

void PopupGalleryView::LongMail() {
  // Set before the popup opens, because PopupMailScript reads both counters for its tab dots once
  // it is ready. A two-digit and a three-digit number are shown side by side.
  framework::RuntimeCachedData::UnReadNumberAnnounceSystem = 99;
  framework::RuntimeCachedData::UnReadNumberAnnouncePerson = 999;
  PopupFeatureManager::Instance()->PopupMail_ShowPopup(true, Priority::NORMAL);
  CallAfter(kFillAfterSeconds, [this] {
    // The mails go straight into the view, not into its controller's cache. They mix types, states
    // and lengths, from a one-word body to a long paragraph.
    Each<PopupMailScript>(*layer_, [](PopupMailScript& mail) {
      mail.ShowMails({
          Mail(1, "Phần thưởng đăng nhập tuần lễ chào mừng mùa giải mới nhất", 2, 0,
               "Chúc mừng chiến binh! Bạn nhận được 9.999.999 xu và 999.999 ruby từ sự kiện chào mừng mùa "
               "giải "
               "mới. Hãy bấm Nhận để cộng phần thưởng vào tài khoản trước khi sự kiện kết thúc vào cuối "
               "tháng."),
          Mail(2, "The longest title a mail could possibly carry in this box", 3, 1, "Short."),
          Mail(3, "Bảo trì máy chủ", 0, 0, "Máy chủ sẽ bảo trì."),
          Mail(4, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 2, 2, "A gift already received."),
      });
    });
  });
}

void PopupGalleryView::LongEvents(std::uint8_t type) {
  PopupFeatureManager::Instance()->ShowPopup_Event(true, Priority::NORMAL);
  // The type is captured by value, since the parameter is gone when the delayed call runs.
  CallAfter(kFillAfterSeconds, [this, type] {
    std::vector<Event> events;
    // Twelve events with ids 1000 to 1011. Even positions take the second title and odd ones the
    // first, so the two alternate down the list.
    for (int i = 0; i < 12; ++i) {
      Event& event = events.emplace_back();
      event.Id = 1000 + i;
      event.Type = type;
      event.Title = i % 2 ? "Đổi mảnh trang phục lấy ruby" : "Nạp tích lũy nhận quà khủng mùa đông";
    }
    // A copy of the first event, id 1000, so the detail matches an entry in the list while the
    // dates, content and tasks stay out of the list itself.
    Event detail = events.front();
    detail.Start = "01/12/2026 00:00:00";
    detail.End = "31/12/2026 23:59:59";
    detail.Content =
        "Trong thời gian sự kiện, mỗi mốc hoàn thành sẽ nhận được phần thưởng tương ứng. Phần thưởng được "
        "gửi ngay "
        "khi bấm nhận; mỗi mốc chỉ nhận một lần. Sự kiện có thể kết thúc sớm hơn dự kiến.";
    // Four tasks give each status from 0 to 2 at least once: i % 3 runs 0, 1, 2, 0. Each stands at
    // 998 of 999 times.
    for (int i = 0; i < 4; ++i) {
      EventTask& task = detail.EventTasks.emplace_back();
      task.TaskId = i + 1;
      task.Status = static_cast<std::uint8_t>(i % 3);
      task.MaxTimes = 999;
      task.YourTimes = 998;
      task.ItemReqs = {Item(20, kLongNumber), Item(21, 99'999, 7)};
      task.ItemTargets = {Item(21, kLongNumber, 3), Item(20, kLongNumber), Item(1016, 99, 1)};
    }
    // One popup gets both parts in turn, the category list and then the detail of its first entry.
    Each<PopupEventView>(*layer_, [&](PopupEventView& view) {
      view.ShowListCategory(events);
      view.ShowDetailEvent(detail);
    });
  });
}

}  // namespace lobby
