// Ogg Vorbis output of the synthesiser through libvorbisenc: variable bit rate at a given
// quality, a fixed stream serial so that the same song always gives the same bytes.
// The decoded length equals the buffer's exactly (the last page's granule position says
// where the audio ends), so a loop encoded here loops as it was composed.
#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <vorbis/vorbisenc.h>

#include "tools/sound/Synth.h"

namespace synth {
namespace {

// libvorbis's state, cleared in reverse order of set-up whatever happens in between.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool dspReady = false, blockReady = false, streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (blockReady) vorbis_block_clear(&block);
    if (dspReady) vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

void WriteOggVorbis(const Buffer& buffer, const std::filesystem::path& file, const OggSettings& settings) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());

  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 2, RATE, settings.quality) != 0) {
    throw std::runtime_error("the Vorbis encoder refused quality " + std::to_string(settings.quality));
  }
  vorbis_comment_add_tag(&enc.comment, "TITLE", settings.title.c_str());
  vorbis_comment_add_tag(&enc.comment, "ENCODER", "klondike sound_gen");
  if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0) throw std::runtime_error("Vorbis analysis set-up failed");
  enc.dspReady = true;
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.blockReady = true;
  ogg_stream_init(&enc.stream, settings.serial);
  enc.streamReady = true;

  // The three header packets go on pages of their own, as players expect.
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&enc.stream, &identification);
  ogg_stream_packetin(&enc.stream, &comments);
  ogg_stream_packetin(&enc.stream, &codebooks);
  WritePages(enc.stream, out, true);

  const size_t chunk = 4096;
  size_t at = 0;
  bool ended = false;
  while (!ended) {
    const size_t n = std::min(chunk, buffer.Size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
    } else {
      float** channels = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        channels[0][i] = buffer.left[at + i];
        channels[1][i] = buffer.right[at + i];
      }
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
        ogg_stream_packetin(&enc.stream, &packet);
        WritePages(enc.stream, out, false);
        if (packet.e_o_s) ended = true;
      }
    }
  }
  WritePages(enc.stream, out, true);
  if (!out) throw std::runtime_error("writing " + file.string() + " failed");
}

}  // namespace synth
