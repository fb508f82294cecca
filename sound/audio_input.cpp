// SPDX-License-Identifier: GPL-3.0-or-later
// Microphone taps: opening and closing the capture, and the level check that follows the
// captured signal sample by sample and turns each loud moment into a tap timed at its first
// loud sample.
#include "sound/audio_input.h"

#include <algorithm>
#include <array>

#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/audio_capture.h"
#include "platform/clock.h"

int MikrofonAn = 0;
int PegelZustand = 0;

namespace {

constexpr int kRate = 11025;
// What the capture device keeps between two reads: the tick reads every 4 ms during a run
// and every 50 ms at rest, so 200 ms leaves room for a stalled tick.
constexpr int kGeraetePuffer = 2205;
constexpr int kSchwelle = 40;  // a level above this is a tap
// A tap ends once the signal has stayed below the threshold this long; the next loud sample
// is then a new tap. Longer than the quiet half-wave of a low drum (12 ms at 40 Hz), well
// shorter than two taps played 60 ms apart.
constexpr int kRuheSamples = kRate * 20 / 1000;

std::array<uint8_t, 22050> AufnahmePuffer;
int ruhig = 0;  // quiet samples in a row while a tap is held
AudioTippZiel tippZiel;
AudioMeldung meldung;

void Melde(const std::string& text) {
  if (meldung) {
    meldung(text);
  } else {
    SetzeStatusText(text);
  }
}

void Tipp(int down, double zeit) {
  if (tippZiel) tippZiel(99, down, zeit);
}

const char* FehlerText(AufnahmeFehler fehler) {
  switch (fehler) {
    case AufnahmeFehler::KeineBibliothek:
      return "{{Please install OpenAL!}}";
    case AufnahmeFehler::KeinAbspielGeraet:
      return "{{No access to the OpenAL device!}}";
    case AufnahmeFehler::KeinRecording:
      return "{{Recording is not possible!}}";
    case AufnahmeFehler::KeinAufnahmeGeraet:
      return "{{No access to the OpenAL capture device!}}";
    case AufnahmeFehler::Keiner:
      break;
  }
  return "";
}

int Pegel(uint8_t sample) {
  const int ueber = sample > 128 ? sample - 128 : 0;
  return 41 * ueber / 40;
}

// Follows one block of samples; `erstesMs` is the clock time at which sample 0 reached the
// microphone. Returns the new tap state.
int Verfolge(int zustand, int n, double erstesMs) {
  const double msProSample = 1000.0 / kRate;
  int tippBeginn = -1;  // where a tap began in this block: its level is the block's loudest
  for (int i = 0; i < n; ++i) {
    const int wert = Pegel(AufnahmePuffer[i]);
    if (wert > kSchwelle) {
      ruhig = 0;
      if (zustand == 0) {
        Tipp(1, erstesMs + i * msProSample);
        tippBeginn = i;
      }
      if (tippBeginn >= 0) zustand = std::max(zustand, wert);
      continue;
    }
    if (zustand == 0) continue;
    if (++ruhig < kRuheSamples) continue;
    // The sound ended at the first of the quiet samples.
    Tipp(0, erstesMs + (i + 1 - kRuheSamples) * msProSample);
    zustand = 0;
    ruhig = 0;
    tippBeginn = -1;
  }
  return zustand;
}

}  // namespace

int AudioEingangOeffnen() {
  AudioCapture& aufnahme = DieAudioAufnahme();
  aufnahme.WaehleGeraet(IniClass::Lesen("", "MIDI", "AudioInDevice"));
  const AufnahmeFehler fehler = aufnahme.Oeffnen(kRate, kGeraetePuffer);
  if (fehler == AufnahmeFehler::Keiner) return 1;
  // Localized here: the window also shows it in a message box of its own.
  Melde(Lokalisiere(FehlerText(fehler)));
  return 0;
}

int AudioEingangSchliessen() {
  AudioCapture& aufnahme = DieAudioAufnahme();
  aufnahme.Stop();
  aufnahme.Schliessen();
  // A tap held while the microphone goes off would otherwise never be released.
  if (PegelZustand > 0) {
    PegelZustand = 0;
    Tipp(0, MillisecsGenau());
  }
  ruhig = 0;
  return 0;
}

void AudioAufnahmeStarten() { DieAudioAufnahme().Start(); }
void AudioAufnahmeStoppen() { DieAudioAufnahme().Stop(); }

int AudioPegelPruefen(int prev) {
  if (MikrofonAn != 1) return prev;
  AudioCapture& aufnahme = DieAudioAufnahme();
  const double jetzt = MillisecsGenau();
  const int verfuegbar = std::max(aufnahme.Verfuegbar(), 0);
  const int n = std::min(verfuegbar, static_cast<int>(AufnahmePuffer.size()));
  if (n == 0) return prev;
  aufnahme.Lesen(AufnahmePuffer.data(), n);
  // The newest captured sample reached the microphone the device's latency ago; every
  // sample before it, read now or still waiting, lies one sample period earlier.
  const double neuestesMs = jetzt - aufnahme.LatenzMs();
  const double erstesMs = neuestesMs - (verfuegbar - 1) * 1000.0 / kRate;
  return Verfolge(prev, n, erstesMs);
}

void SetzeAudioTippZiel(AudioTippZiel ziel) { tippZiel = std::move(ziel); }
void SetzeAudioMeldung(AudioMeldung neu) { meldung = std::move(neu); }

void AudioEingangResetForTest() {
  MikrofonAn = 0;
  PegelZustand = 0;
  ruhig = 0;
}
