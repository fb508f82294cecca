// SPDX-License-Identifier: GPL-3.0-or-later
// Microphone taps: opening and closing the capture, and the level check that turns a loud
// moment of the signal into a tap timed at its first loud sample.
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
constexpr int kGeraetePuffer = 11025;  // what the capture device keeps between two polls
constexpr int kPollMs = 100;
constexpr int kSchwelle = 40;    // a level above this is a tap
constexpr int kUngeprueft = 39;  // the last samples of a block are not examined

std::array<uint8_t, 22050> AufnahmePuffer;
int64_t naechsterPoll = 0;
AudioTippZiel tippZiel;
AudioMeldung meldung;

void Melde(const std::string& text) {
  if (meldung) {
    meldung(text);
  } else {
    SetzeStatusText(text);
  }
}

void Tipp(int down, int64_t zeit) {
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
    Tipp(0, Millisecs());
  }
  return 0;
}

void AudioAufnahmeStarten() { DieAudioAufnahme().Start(); }
void AudioAufnahmeStoppen() { DieAudioAufnahme().Stop(); }

int AudioPegelPruefen(int prev) {
  if (MikrofonAn != 1) return prev;
  const int64_t jetzt = Millisecs();
  if (!(naechsterPoll < jetzt)) return prev;
  naechsterPoll = jetzt + kPollMs;

  AudioCapture& aufnahme = DieAudioAufnahme();
  const int n = std::clamp(aufnahme.Verfuegbar(), 0, static_cast<int>(AufnahmePuffer.size()));
  if (n > 0) aufnahme.Lesen(AufnahmePuffer.data(), n);

  int pegel = 0;
  int erster = -1;  // the first sample above the threshold
  for (int i = 0; i < n - kUngeprueft; ++i) {
    const int ueber = AufnahmePuffer[i] > 128 ? AufnahmePuffer[i] - 128 : 0;
    const int wert = 41 * ueber / 40;
    pegel = std::max(pegel, wert);
    if (erster < 0 && wert > kSchwelle) erster = i;
  }

  if (pegel > kSchwelle) {
    if (prev != 0) return prev;  // the same tap, still held
    // The last sample read was captured about now; the crossing lies the samples after it
    // earlier, so a microphone tap is as precise as a key, whatever the poll interval.
    const int danach = n - 1 - erster;
    Tipp(1, jetzt - static_cast<int64_t>(danach) * 1000 / kRate);
    return pegel;
  }
  if (prev > 0) Tipp(0, jetzt);
  return 0;
}

void SetzeAudioTippZiel(AudioTippZiel ziel) { tippZiel = std::move(ziel); }
void SetzeAudioMeldung(AudioMeldung neu) { meldung = std::move(neu); }

void AudioEingangResetForTest() {
  MikrofonAn = 0;
  PegelZustand = 0;
  naechsterPoll = 0;
}
