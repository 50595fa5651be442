#pragma once
// The script's lines from standard input. Against a server that keeps its
// own time the game plays on while the next line is awaited (a player who
// thinks still has a running game, whose connection stays alive), so the
// reader may run an idle step whenever no line is there yet.
#include <functional>
#include <string>

namespace drive {

class ScriptInput {
 public:
  // The next line, without its end; false at the end of the input. `idle`,
  // when given, runs (once a frame) while no whole line has come.
  bool Next(std::string& line, const std::function<void()>& idle = {});

 private:
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace drive
