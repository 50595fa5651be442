#pragma once
// The home screen's controller: the sign-in operations (login, register,
// social login, quick play, captcha), the language and the gift code, each
// answer ending in one call of the view; and the version handshake again on
// every Ready. A successful login fills the user section of the client
// configuration, from which the lobby signs in again after a reconnection.
//
// Each answer uses the credentials of its own request, so that two logins in
// flight cannot store each other's name or password.
#include <cstdint>
#include <string>

#include "framework/core/screen_controller.h"

namespace GameProtocol::ATH {
struct ATH0_Request;
struct ATH0_Response;
}  // namespace GameProtocol::ATH

namespace entry {

class IHomeView;

class HomeController : public framework::ScreenController {
 public:
  // `scene` and `home` are the same view, seen as a scene view and as the home screen.
  HomeController(framework::ISceneView& scene, IHomeView& home);

  void Request_LoginATH0(const std::string& username, const std::string& password);
  void Request_RegisterATH1(const std::string& username, const std::string& password,
                            const std::string& nickname, const std::string& email,
                            const std::string& captcha);
  void Request_LoginFacebookATH4(const std::string& id, const std::string& firstName,
                                 const std::string& lastName, const std::string& avatar,
                                 const std::string& token);
  void Request_QuickPlayATH5();
  void Request_GetCaptchaATH6();
  void Request_ChangeLanguageUDT1(const std::string& lang);
  void Request_GiftCode(const std::string& gift, const std::string& capcha);

  // The user section after a successful login, from the request's
  // credentials and the answer.
  static void StoreLogin(const GameProtocol::ATH::ATH0_Request& asked,
                         const GameProtocol::ATH::ATH0_Response& answer);

 protected:
  void HandleNetworkReady(const std::any& message) override;
  void HandleNetworkReconnected(const std::any& message) override;

 private:
  IHomeView& Home() const;

  framework::InterfaceHandle<IHomeView> home_;
};

}  // namespace entry
