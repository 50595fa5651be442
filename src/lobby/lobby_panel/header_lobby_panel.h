#pragma once
// The money header of the lobby's feature screens: ruby, coin and gem
// balances, the buy-ruby, buy-coin and back buttons. It follows the
// profile-changed event while enabled.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace lobby {

class HeaderLobbyPanel : public engine::Component {
 public:
  QC_COMPONENT(HeaderLobbyPanel)
  void Bind(engine::Binder& binder) override;

  void UpdateMoney();
  void OnClickBuyRuby();
  void OnClickBuyCoin() {}
  void BtnBackClicked();
  void ReceivedMgs() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Label> _txtRuby, _txtCoin, _txtGem;
  engine::Handle<engine::Button> _btnBuyRuby, _btnBuyCoin, _btnBack;
  int ticket_ = -1;
};

}  // namespace lobby
