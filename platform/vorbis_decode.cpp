// SPDX-License-Identifier: GPL-3.0-or-later
// Ogg Vorbis decoding with libvorbisfile, reading from memory through ov_open_callbacks.
#include "platform/vorbis_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Read position over a byte string borrowed from DecodeVorbis; it lives on that function's stack
// for the whole ov_* session.
struct MemoryReader {
  const std::string* bytes;
  size_t pos = 0;
};

// Copies whole items only and returns their count. With 10 bytes left and size 4, it copies 2
// items (8 bytes) and returns 2. It returns 0 at the end of the data, which ends the stream.
size_t ReadMem(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (r->bytes->size() - r->pos) / size);
  std::memcpy(out, r->bytes->data() + r->pos, items * size);
  r->pos += items * size;
  return items;
}

// Resolves the target from the start, the current position or the end. A target before the start
// or past the end returns -1 and leaves pos unchanged.
int SeekMem(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t target = offset;
  if (whence == SEEK_CUR)
    target += static_cast<ogg_int64_t>(r->pos);
  else if (whence == SEEK_END)
    target += size;
  else if (whence != SEEK_SET)
    return -1;
  if (target < 0 || target > size) return -1;
  r->pos = static_cast<size_t>(target);
  return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

void Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
}

}  // namespace

std::optional<DecodedSound> DecodeVorbis(const std::string& bytes, std::string* error) {
  MemoryReader reader{&bytes};
  // There is no close callback, because the reader and the bytes belong to the caller and nothing
  // has to be released.
  const ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
    Fail(error, "kein Ogg-Vorbis-Klang");
    return std::nullopt;
  }
  // Index -1 asks for the info of the current section.
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->rate <= 0) {
    ov_clear(&file);
    Fail(error, "Ogg-Vorbis-Kopf unbrauchbar");
    return std::nullopt;
  }
  DecodedSound sound;
  sound.rate = static_cast<int>(info->rate);
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // When the stream reports its length, the reserve avoids regrowing the vector; an unknown or
  // zero total skips it.
  if (total > 0) sound.samples.reserve(static_cast<size_t>(total));
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Each call returns up to 4096 frames as one float array per channel. A return of 0 means the
    // end of the stream.
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames == OV_HOLE) continue;  // a gap in the stream: go on with what follows
    if (frames < 0) {
      ov_clear(&file);
      Fail(error, "Ogg-Vorbis-Daten beschädigt");
      return std::nullopt;
    }
    // Chained streams may change the channel count between sections.
    const int channels = std::max(1, ov_info(&file, section) ? ov_info(&file, section)->channels : 1);
    // Each frame becomes the mean of its channels: a stereo frame of 0.5 and -0.1 gives 0.2.
    for (long f = 0; f < frames; ++f) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][f];
      sound.samples.push_back(sum / static_cast<float>(channels));
    }
  }
  ov_clear(&file);
  // Valid headers with no audio still count as a failure.
  if (sound.samples.empty()) {
    Fail(error, "Ogg-Vorbis-Klang ist leer");
    return std::nullopt;
  }
  return sound;
}

}  // namespace platform
