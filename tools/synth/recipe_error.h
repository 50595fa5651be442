#pragma once
// A recipe that cannot be read, with the file and line to fix.
#include <stdexcept>
#include <string>

namespace synth {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
        file_(std::move(file)),
        line_(line),
        message_(message) {}

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_ = 0;
  std::string message_;
};

}  // namespace synth
