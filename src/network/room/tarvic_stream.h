#pragma once
// A stream of values that a networked object writes in one order and its
// copies read back in the same order. A writing stream starts empty; a
// reading one walks the values it was given. Only the client's own writing
// stream exists in this game.
#include <cstdint>
#include <optional>
#include <vector>

#include "network/wire/value.h"

namespace Network {

class TarvicStream {
 public:
  TarvicStream(bool write, std::vector<wire::Value> incoming_data);

  bool isWriting() const { return write; }
  bool isReading() const { return !write; }
  // The values written, or those left to read.
  std::size_t Count() const { return write ? writeData.size() : readData.size() - currentItem; }
  // Appends on a writing stream; false on a reading one.
  bool SendNext(wire::Value value);
  // The next value of a reading stream; none at its end or on a writing stream.
  std::optional<wire::Value> ReceiveNext();
  std::optional<wire::Value> PeekNext() const;
  std::vector<wire::Value> ToArray() const { return write ? writeData : readData; }
  // Empties a writing stream for the next round.
  void ResetWriteStream() { writeData.clear(); }

 private:
  bool write = false;
  std::vector<wire::Value> writeData;
  std::vector<wire::Value> readData;
  std::size_t currentItem = 0;
};

}  // namespace Network
