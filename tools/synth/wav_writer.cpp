/*
 * Writes a 44-byte header and then the samples, with numbers split into bytes by one helper.
 */
#include "synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

// Shifting makes the order independent of the host: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLittle(std::ofstream& output, uint32_t value, int bytes) {
  for (int index = 0; index < bytes; ++index) output.put(static_cast<char>((value >> (8 * index)) & 0xFF));
}

}  // namespace

void WriteWav(const AudioBuffer& buffer, const std::string& path) {
  constexpr int kBytesPerSample = 2;
  const uint32_t data_bytes = static_cast<uint32_t>(buffer.samples.size() * kBytesPerSample);
  const std::string partial = path + ".partial";
  {
    // The enclosing scope closes the stream before the rename, which some platforms refuse for an
    // open file.
    std::ofstream output(partial, std::ios::binary | std::ios::trunc);
    if (!output) throw std::runtime_error("cannot write " + partial);
    output.write("RIFF", 4);
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    PutLittle(output, 36 + data_bytes, 4);
    output.write("WAVEfmt ", 8);
    PutLittle(output, 16, 4);  // size of the format chunk
    PutLittle(output, 1, 2);   // PCM
    PutLittle(output, buffer.channels, 2);
    PutLittle(output, buffer.rate, 4);
    PutLittle(output, buffer.rate * buffer.channels * kBytesPerSample, 4);
    PutLittle(output, buffer.channels * kBytesPerSample, 2);
    PutLittle(output, 8 * kBytesPerSample, 2);
    output.write("data", 4);
    PutLittle(output, data_bytes, 4);
    for (float sample : buffer.samples) {
      // Clamping first keeps the result within int16_t: 1.0 gives 32767 and -2.0 gives -32767.
      auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
      PutLittle(output, static_cast<uint16_t>(value), 2);
    }
    // Stream errors stick, so this check also catches a failed write above.
    if (!output.flush()) throw std::runtime_error("cannot write " + partial);
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot rename " + partial + " to " + path);
  }
}

}  // namespace synth
