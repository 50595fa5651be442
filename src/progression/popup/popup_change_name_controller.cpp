/*
 * Forwards a profile change to the server and handles its answer in a fixed order: show the
 * message, stop on an error, store the new profile and balance, then tell the popup. The popup is
 * reached through a handle that is tested, because the answer comes later than the request.
 */
#include "progression/popup/popup_change_name_controller.h"

#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "framework/core/money_helper.h"
#include "progression/popup/change_profile_request.h"
#include "protocol/ath/ath_messages.h"

namespace progression {

void PopupChangeNameController::Request_ChangeProfileATH8(const std::string& nickname,
                                                          const std::string& avatar,
                                                          const std::string& password,
                                                          const std::string& /*phone*/,
                                                          const std::string& /*email*/) {
  SendChangeProfile(*this, nickname, avatar, password,
                    [this](const GameProtocol::ATH::ATH8_ChangeProfile_Response& answer) {
                      if (!popup_) return;
                      // Shown before the error code is tested, so a refusal's text reaches the
                      // player; after a success UpdateProfileInfor clears the label again.
                      popup_->ShowErrorDialog(answer.ErrorMsg.value_or(""));
                      if (answer.ErrorCode != 0) return;
                      using User = framework::ClientConfig::UserInfo;
                      // An answer without an avatar writes the stored one back, so the picture
                      // stays as it was.
                      User::SetAVATAR(answer.Avatar.value_or(User::AVATAR()));
                      User::SetDISPLAY_NAME(answer.NickName.value_or(""));
                      framework::MoneyHelper::UpdateMoney(answer.Coin, answer.Ruby, -1);
                      if (popup_) popup_->UpdateProfileInfor(answer.ErrorMsg.value_or(""));
                    });
}

}  // namespace progression
