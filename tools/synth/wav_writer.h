#pragma once
// Writes 16-bit PCM WAV. The file appears whole or not at all: it is written
// beside its name and renamed, so a failed build never leaves half a sound
// that looks up to date.
#include <string>

#include "synth/audio_buffer.h"

namespace synth {

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const AudioBuffer& buffer, const std::string& path);

}  // namespace synth
