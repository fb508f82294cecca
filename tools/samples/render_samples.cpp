// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the shipped sound samples from the FluidR3 GM soundfont with libfluidsynth and
// encodes them as mono Ogg Vorbis with libvorbisenc. Run it again after changing it:
//   apt-get install -y libfluidsynth-dev fluid-soundfont-gm libvorbis-dev
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON && cmake --build build/tools --target render_samples
//   build/tools/tools/samples/render_samples [/usr/share/sounds/sf2/FluidR3_GM.sf2] [data/sounds]
// and copy /usr/share/doc/fluid-soundfont-gm/copyright to data/licenses/FluidR3_GM-license.txt.
// The output is the same bytes on every run (fixed stream serials, no dither, no reverb).
#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr float kQuality = 0.3f;      // Vorbis VBR quality: small files, clean enough for clicks
constexpr float kPeak = 0.5f;         // -6 dBFS: headroom for a click, a drum and a note at once
constexpr float kOnsetShare = 0.01f;  // the onset is the first sample above 1 % of the peak
constexpr float kTailShare = 0.001f;  // the tail ends where the sound stays below -60 dB
constexpr int kDrumChannel = 9;

struct Job {
  std::string file;
  int channel;  // 0 = piano (program 0), 9 = General MIDI percussion
  int key;
  int velocity;
  double holdSeconds;  // note-off after this
  double maxSeconds;   // never longer than this; the last fadeSeconds fade out
  double fadeSeconds;
};

std::vector<float> Render(fluid_synth_t* synth, const Job& job) {
  fluid_synth_all_sounds_off(synth, -1);
  std::vector<float> left(kRate), right(kRate);
  // Let every voice of the previous job die away completely.
  fluid_synth_write_float(synth, kRate, left.data(), 0, 1, right.data(), 0, 1);

  const int total = static_cast<int>(job.maxSeconds * kRate) + kRate / 10;  // onset delay room
  const int hold = static_cast<int>(job.holdSeconds * kRate);
  std::vector<float> mono;
  mono.reserve(total);
  fluid_synth_noteon(synth, job.channel, job.key, job.velocity);
  for (int done = 0; done < total;) {
    int n = std::min(512, total - done);
    if (done < hold) n = std::min(n, hold - done);
    fluid_synth_write_float(synth, n, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < n; ++i) mono.push_back(0.5f * (left[i] + right[i]));
    done += n;
    if (done == hold) fluid_synth_noteoff(synth, job.channel, job.key);
  }
  return mono;
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

// Onset at sample 0, tail cut where it has died away, at most maxSeconds with a fade-out,
// normalised to kPeak. Empty when the soundfont had nothing for the key.
std::vector<float> Shape(std::vector<float> s, const Job& job) {
  const float peak = Peak(s);
  if (peak < 1e-5f) return {};
  const auto onset =
      std::find_if(s.begin(), s.end(), [&](float x) { return std::fabs(x) > kOnsetShare * peak; });
  s.erase(s.begin(), onset);
  size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) < kTailShare * peak) --end;
  end = std::min(end, static_cast<size_t>(job.maxSeconds * kRate));
  s.resize(end);
  // Fade the end: over fadeSeconds, or over the last 5 ms of a sound that died away earlier.
  const size_t fade = std::min(
      s.size(),
      static_cast<size_t>(
          (s.size() >= static_cast<size_t>(job.maxSeconds * kRate) ? job.fadeSeconds : 0.005) * kRate));
  for (size_t i = 0; i < fade; ++i) {
    const double u = static_cast<double>(i + 1) / static_cast<double>(fade);  // 0 .. 1 to the end
    s[s.size() - fade + i] *= static_cast<float>(0.5 * (1.0 + std::cos(M_PI * u)));
  }
  const float gain = kPeak / Peak(s);
  for (float& x : s) x *= gain;
  return s;
}

bool WritePages(ogg_stream_state& os, std::ofstream& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  return static_cast<bool>(out);
}

bool EncodeOgg(const std::vector<float>& s, const std::filesystem::path& path, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kRate, kQuality) != 0) return false;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "COMMENT", "Rendered from FluidR3_GM.sf2 (MIT licence) for Tappwerk");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  bool ok = WritePages(os, out, true);

  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        ok = WritePages(os, out, false) && ok;
      }
    }
  };
  for (size_t done = 0; done < s.size();) {
    const int n = static_cast<int>(std::min<size_t>(1024, s.size() - done));
    float** buffer = vorbis_analysis_buffer(&vd, n);
    std::copy(s.begin() + static_cast<long>(done), s.begin() + static_cast<long>(done) + n, buffer[0]);
    vorbis_analysis_wrote(&vd, n);
    drain();
    done += static_cast<size_t>(n);
  }
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  drain();
  ok = WritePages(os, out, true) && ok;

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return ok;
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  // Piano n = MIDI note n + 36: held 1.2 s, faded out by 1.5 s.
  for (int n = 0; n <= 34; ++n)
    jobs.push_back({"Piano" + std::to_string(n) + ".ogg", 0, n + 36, 100, 1.2, 1.5, 0.3});
  // Percussion keys as long as they ring, the long cymbals faded out by 2.5 s.
  for (int key = 35; key <= 83; ++key)
    jobs.push_back({"Drum Sounds" + std::to_string(key) + ".ogg", kDrumChannel, key, 110, 2.5, 2.5, 0.5});
  // Metronome clicks: the accent the kit's metronome bell (key 34), the beat a low wood
  // block, both cut to 70 ms so they stay crisp.
  jobs.push_back({"kling.ogg", kDrumChannel, 34, 127, 0.07, 0.07, 0.02});
  jobs.push_back({"klack.ogg", kDrumChannel, 77, 110, 0.07, 0.07, 0.02});
  // The fallback drum: a snare drum (the kit's second snare).
  jobs.push_back({"sd2.ogg", kDrumChannel, 40, 100, 1.0, 1.0, 0.2});
  return jobs;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string soundfont = argc > 1 ? argv[1] : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  const std::filesystem::path outDir = argc > 2 ? argv[2] : "data/sounds";
  std::filesystem::create_directories(outDir);

  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  const int font = fluid_synth_sfload(synth, soundfont.c_str(), 1);
  if (font == FLUID_FAILED) {
    std::cerr << "render_samples: cannot load " << soundfont << "\n";
    return 1;
  }
  fluid_synth_program_select(synth, 0, font, 0, 0);               // acoustic grand piano
  fluid_synth_program_select(synth, kDrumChannel, font, 128, 0);  // standard drum kit

  int serial = 0x7a770000;
  int failures = 0;
  for (const Job& job : Jobs()) {
    const std::vector<float> sound = Shape(Render(synth, job), job);
    const auto path = outDir / job.file;
    if (sound.empty()) {
      std::filesystem::remove(path);
      std::cout << job.file << ": nothing in the soundfont, left out\n";
      continue;
    }
    if (!EncodeOgg(sound, path, ++serial)) {
      std::cerr << "render_samples: cannot write " << path << "\n";
      ++failures;
      continue;
    }
    std::printf("%-20s %6.3f s %7ju bytes\n", job.file.c_str(), static_cast<double>(sound.size()) / kRate,
                static_cast<uintmax_t>(std::filesystem::file_size(path)));
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return failures == 0 ? 0 : 1;
}
