/*
 * Keeps one list for writing and one for reading, of which the constructor's flag picks the one in
 * use; reading moves an index and leaves the values in place.
 */
#include "network/room/tarvic_stream.h"

namespace Network {

namespace {
constexpr std::size_t kStartCapacity = 10;
}

TarvicStream::TarvicStream(bool write, std::vector<wire::Value> incoming_data) : write(write) {
  if (write) {
    writeData.reserve(kStartCapacity);
  } else {
    readData = std::move(incoming_data);
  }
}

bool TarvicStream::SendNext(wire::Value value) {
  if (!write) return false;
  writeData.push_back(std::move(value));
  return true;
}

std::optional<wire::Value> TarvicStream::ReceiveNext() {
  // currentItem stops at the size, so the subtraction in Count cannot wrap.
  if (write || currentItem >= readData.size()) return std::nullopt;
  return readData[currentItem++];
}

std::optional<wire::Value> TarvicStream::PeekNext() const {
  if (write || currentItem >= readData.size()) return std::nullopt;
  return readData[currentItem];
}

}  // namespace Network
