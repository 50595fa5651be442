/*
 * Takes one invitation at a time through show, answer and close. ShowPopup fills the panel and
 * starts Countdown; a button or the countdown's end calls Answer, which sends the reply, stops the
 * countdown and starts Close. _isShowing also tells Close what the answer was: a decline has
 * cleared it, so the queue moves on, while an accept or a skip leaves it set, so the queue is
 * dropped.
 */
#include "lobby/invite/accept_play_view.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/data/string_define.h"
#include "lobby/invite/accept_play_controller.h"
#include "lobby/popups/popup_motion.h"

namespace lobby {
namespace {

// Close waits for this same time, so the grow, the shrink and the wait stay in step.
constexpr float kMotionSeconds = 0.3f;
constexpr int kAccept = 1, kDecline = 0, kSkip = -1;

// The format comes from the translations and can only be checked at run time. A bad placeholder
// makes fmt throw; the raw text is then returned, so the label still shows something.
std::string Translated(std::string_view key, auto... values) {
  std::string format = Ravok::Controller::StringDefine::GetTernTranslate(key);
  try {
    return fmt::format(fmt::runtime(format), values...);
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("Lobby", "AcceptPlayView: the text '{}' of {} is broken: {}", format, key,
                         error.what());
    return format;
  }
}

}  // namespace

AcceptPlayView::AcceptPlayView() = default;
AcceptPlayView::~AcceptPlayView() = default;

void AcceptPlayView::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("_btnDelince", _btnDelince).Bind("_btnSkip", _btnSkip).Bind("_btnAccept", _btnAccept);
  binder.Bind("_txtMessage", _txtMessage).Bind("_txtCountDown", _txtCountDown);
  binder.Bind("txtSkip", _txtSkip);
  // The inviter's words: drawn as sent, never as markup.
  _txtMessage->SetLiteral(true);
}

void AcceptPlayView::InitGameScriptInAwake() {
  // Made at once: the registry opens the popup in the call that makes it.
  _controller = std::make_shared<AcceptPlayController>(this);
}

std::shared_ptr<framework::IController> AcceptPlayView::CreateController() { return _controller; }

void AcceptPlayView::InitGameScriptInStart() {
  _btnDelince->AddListener([this] { OnDecline(); });
  _btnSkip->AddListener([this] { OnSkip(); });
  _btnAccept->AddListener([this] { OnAccept(); });
}

void AcceptPlayView::ShowPopup(std::int64_t userID, std::int32_t minute, std::int32_t second,
                               const std::string& mgs) {
  GetNode().SetAsLastSibling();
  if (_isShowing) {
    _queueInvite.push_back({userID, minute, second, mgs});
    return;
  }
  _txtMessage->SetText(mgs);
  _userID = userID;
  GrowPopupIn(goBackground.Get(), *tranPopup, kMotionSeconds);
  _isShowing = true;
  // A countdown left running would write to the same label and decline the new invitation early.
  if (_ieCountdown) StopRoutine(_ieCountdown);
  _ieCountdown = StartRoutine(Countdown());
  _txtSkip->SetText(Translated("INVITE_PLAY_SKIP", minute, second));
}

engine::Routine AcceptPlayView::Countdown() {
  // Counts 15 down to 0 inclusive, which is sixteen one-second waits, so the automatic decline
  // comes about 16 s after the start.
  for (int t = kCountdownSeconds; t >= 0; --t) {
    _txtCountDown->SetText(fmt::format("{0} s", t));
    co_await engine::Seconds(1);
  }
  // Cleared before Answer, which would otherwise stop the very routine that is calling it.
  _ieCountdown = {};
  _isShowing = false;
  Answer(kDecline);
}

void AcceptPlayView::OnDecline() {
  if (closing_) return;
  // Must come before Answer: Close reads this flag to tell a decline from an accept or a skip.
  _isShowing = false;
  Answer(kDecline);
}

void AcceptPlayView::OnSkip() {
  if (!closing_) Answer(kSkip);
}

void AcceptPlayView::OnAccept() {
  if (!closing_) Answer(kAccept);
}

void AcceptPlayView::Answer(int a) {
  // Zero and below are sent as they are. For an inviter with id 42, an accept sends 42, a decline
  // 0 and a skip -1.
  _controller->AnswerFriend(a <= 0 ? a : _userID);
  if (_ieCountdown) StopRoutine(_ieCountdown);
  _ieCountdown = {};
  closing_ = StartRoutine(Close());
}

engine::Routine AcceptPlayView::Close() {
  ShrinkPopupOutOver(goBackground.Get(), *tranPopup, kMotionSeconds);
  // 0.3 s of shrinking plus the 2 s pause, 2.3 s in all; closing_ stays set throughout, so the
  // buttons do nothing in that time.
  co_await engine::Seconds(kMotionSeconds + kPauseAfterClose);
  // Cleared before ShowPopup below, or the next invitation's buttons would be ignored.
  closing_ = {};
  if (_isShowing) {
    // An accept or a skip: what waited is not answered.
    _queueInvite.clear();
    _isShowing = false;
  } else if (!_queueInvite.empty()) {
    // Copied out, because pop_front destroys the element.
    Invite next = _queueInvite.front();
    _queueInvite.pop_front();
    ShowPopup(next.UserID, next.Minute, next.Second, next.Message);
  }
}

}  // namespace lobby
