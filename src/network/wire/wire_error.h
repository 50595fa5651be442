#pragma once
// Errors of the wire layer. Decoding is strict: bytes that end early, a count
// that the bytes left cannot hold, or a table value of the wrong type fail the
// whole record or message with one of these; nothing half-built is handed on.
#include <stdexcept>
#include <string>

namespace wire {

class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes ended before a field, a length, a count or an element was complete,
// or a length or count was negative or larger than the bytes left.
class EndOfDataError : public WireError {
 public:
  explicit EndOfDataError(const std::string& what) : WireError("end of data: " + what) {}
};

// A table value whose type is not the one its key carries in the message.
class WrongTypeError : public WireError {
 public:
  using WireError::WireError;
};

}  // namespace wire
