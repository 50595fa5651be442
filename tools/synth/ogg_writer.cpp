/*
 * Encodes interleaved float samples as Ogg Vorbis and puts the result in place with a rename.
 * Encode sends the three header packets first, then feeds the samples in chunks, with Drain moving
 * what the encoder has ready from block to packet to page to file after each one. The libraries'
 * state lives in one Encoder, whose destructor undoes just the set-up steps that were reached.
 * Stream errors are not checked page by page; WriteOgg tests the stream once, after the last page.
 */
#include "synth/ogg_writer.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

// The encoder's state, released on every way out.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool analysing = false;
  bool streaming = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // The block and dsp state were built on `info`, so they go before it. The two flags keep a throw
  // from a refused set-up from clearing state that was never initialised.
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& output, const ogg_page& page) {
  output.write(reinterpret_cast<const char*>(page.header), page.header_len);
  output.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Hands every finished block to the stream and writes the pages it fills.
void Drain(Encoder& encoder, std::ofstream& output) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
    vorbis_analysis(&encoder.block, nullptr);
    // The null packet above leaves the output to the bitrate layer, so packets come from the flush
    // below, not from vorbis_analysis.
    vorbis_bitrate_addblock(&encoder.block);
    while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet)) {
      ogg_stream_packetin(&encoder.stream, &packet);
      while (ogg_stream_pageout(&encoder.stream, &page)) WritePage(output, page);
    }
  }
}

void Encode(const AudioBuffer& buffer, float quality, std::ofstream& output) {
  if (buffer.channels < 1 || buffer.rate <= 0) throw std::runtime_error("a sound needs channels and a rate");
  Encoder encoder;
  if (vorbis_encode_init_vbr(&encoder.info, buffer.channels, buffer.rate, quality) != 0)
    throw std::runtime_error("the encoder refuses this rate and channel count");
  vorbis_comment_add_tag(&encoder.comment, "ENCODER", "qc-synth");
  vorbis_analysis_init(&encoder.dsp, &encoder.info);
  vorbis_block_init(&encoder.dsp, &encoder.block);
  encoder.analysing = true;
  ogg_stream_init(&encoder.stream, 1);
  encoder.streaming = true;

  ogg_packet identity, comments, codebooks;
  // Vorbis needs these three packets first and in this order, and audio must begin on a fresh
  // page, hence the flush rather than pageout.
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identity, &comments, &codebooks);
  ogg_stream_packetin(&encoder.stream, &identity);
  ogg_stream_packetin(&encoder.stream, &comments);
  ogg_stream_packetin(&encoder.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page)) WritePage(output, page);

  constexpr size_t kFramesAtOnce = 4096;
  const size_t frames = buffer.Frames();
  for (size_t first = 0; first < frames; first += kFramesAtOnce) {
    // The last chunk is the remainder: 10000 frames go in as 4096, 4096 and 1808. A count of 0
    // would end the stream early, and the loop condition rules it out.
    size_t count = std::min(kFramesAtOnce, frames - first);
    float** channels = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    for (size_t frame = 0; frame < count; ++frame)
      for (int channel = 0; channel < buffer.channels; ++channel)
        channels[channel][frame] =
            std::clamp(buffer.samples[(first + frame) * buffer.channels + channel], -1.0f, 1.0f);
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    Drain(encoder, output);
  }
  vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
  Drain(encoder, output);
  while (ogg_stream_flush(&encoder.stream, &page)) WritePage(output, page);
}

}  // namespace

void WriteOgg(const AudioBuffer& buffer, const std::string& path, float quality) {
  const std::string partial = path + ".partial";
  try {
    std::ofstream output(partial, std::ios::binary | std::ios::trunc);
    if (!output) throw std::runtime_error("cannot write " + partial);
    Encode(buffer, quality, output);
    // A failed write leaves the stream in a failed state, so this one test also catches errors
    // from earlier pages. The stream closes at the end of the try block, before the rename or the
    // removal.
    if (!output.flush()) throw std::runtime_error("cannot write " + partial);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot rename " + partial + " to " + path);
  }
}

}  // namespace synth
