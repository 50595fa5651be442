#pragma once
// What a feature screen shows for a refused purchase: error code 2 (not
// enough rubies) offers the top-up popup, code 3 (not enough of an item)
// offers the shop at a category; any other refusal shows the server's text
// as the screen's fallback does (a notice, or a one-button dialog). Where
// the buttons lead is the lobby's: it fills in the destinations.
#include <functional>
#include <string>

namespace framework {

class ShortageConfirm {
 public:
  static constexpr int kNotEnoughRubies = 2;
  static constexpr int kNotEnoughItems = 3;
  enum class Fallback { Notice, Alert };
  struct Options {
    std::string top_up_label = "PURCHASE";
    std::string shop_label = "GO SHOP";
    int shop_category = 0;  // the shop's tab for code 3
    Fallback fallback = Fallback::Notice;
    std::function<void()> before_leaving;  // runs before either destination opens
  };
  struct Destinations {
    std::function<void()> top_up;
    std::function<void(int category)> shop;
  };
  // Filled in by the lobby; empty ones make the button only close the dialog.
  static Destinations& Current();

  // Shows what `error_code` calls for; nothing for 0. Returns whether
  // anything was shown.
  static bool Show(int error_code, const std::string& message, const Options& options);
  static bool Show(int error_code, const std::string& message) {
    return Show(error_code, message, Options());
  }
};

}  // namespace framework
