/*
 * Encodes a recording as Ogg Vorbis in memory. The encoder emits its headers when it is built,
 * then takes the samples in portions; Vorbis cuts these into blocks, each block becomes a packet,
 * and full pages of packets are appended to the bytes. An empty write must come last, since it
 * brings out what the encoder still holds back.
 */
#include "bake/sound/SoundFiles.h"

#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace bake::sound {
namespace {

class OggEncoder {
 public:
  explicit OggEncoder(size_t channels) {
    constexpr float Quality = 0.5f;
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), SampleRate, Quality) != 0) {
      throw std::runtime_error("the sound cannot be encoded");
    }
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    // The serial number tells apart the streams within one file, and here there is one.
    ogg_stream_init(&_stream, 1);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&comment);
    // A flush ends the page even if it is not full, because Vorbis wants its audio to begin on a
    // fresh page.
    TakePages(ogg_stream_flush);
  }

  ~OggEncoder() {
    // This undoes the setup in reverse, as the block refers to the state and the state to the
    // info.
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  // A count of 0 ends the stream.
  void Write(const Recording& recording, size_t first, int count) {
    float** buffer = vorbis_analysis_buffer(&_state, count);
    // The recording must have as many channels as the constructor was told, all of them at least
    // first + count long.
    for (const Signal& channel : recording) std::copy_n(channel.data() + first, count, *buffer++);
    vorbis_analysis_wrote(&_state, count);
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  std::string bytes;

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&_stream, &page);) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
};

}  // namespace

std::string EncodeOgg(const Recording& recording) {
  constexpr size_t Portion = 4096;
  const size_t length = recording.front().size();
  OggEncoder encoder(recording.size());
  // A recording of 10000 samples goes in as 4096, 4096 and 1808.
  for (size_t first = 0; first < length; first += Portion) {
    encoder.Write(recording, first, static_cast<int>(std::min(Portion, length - first)));
  }
  encoder.Write(recording, 0, 0);
  return encoder.bytes;
}

}  // namespace bake::sound
