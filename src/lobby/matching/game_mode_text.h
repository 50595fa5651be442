#pragma once
// A game mode's `Description` as the mode list and the mode guide show it:
// four characters that count the players ("1vs3"), one separator, then the
// mode's name ("Capture Flag"). A description too short to hold the name
// is shown whole.
#include <string>
#include <string_view>

namespace lobby {

struct GameModeText {
  std::string head;  // the first four characters, or the whole of a short description
  std::string name;  // from the sixth character on; empty when there is none

  static GameModeText Split(std::string_view description);

  // The mode slot's label: the head over the name in blue.
  std::string SlotLabel() const;
  // The guide's title: the head, then the name in brown.
  std::string GuideTitle() const;
  // A flag-capture mode: its name holds "flag" in any case.
  bool IsFlag() const;
};

}  // namespace lobby
