#pragma once
// Writes Ogg Vorbis, the form the game ships its sounds in: a tenth of the
// size of 16-bit PCM for the same clip. Like the WAV writer, the file
// appears whole or not at all.
#include <string>

#include "synth/audio_buffer.h"

namespace synth {

// `quality` is Vorbis's variable-rate quality, -0.1 to 1. Throws
// std::runtime_error when the encoder refuses the buffer or the file cannot
// be written.
void WriteOgg(const AudioBuffer& buffer, const std::string& path, float quality = 0.5f);

}  // namespace synth
