// SPDX-License-Identifier: GPL-3.0-or-later
// TimerTakt: everything that has to happen in real time, driven by the millisecond clock.
#include "practice/timer_takt.h"

#include "bars/modus_flags.h"
#include "bars/takt_zustand.h"
#include "base/gadget_fabrik.h"
#include "base/ini_class.h"
#include "platform/clock.h"
#include "practice/einzaehlen.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/quiz.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_rampe.h"
#include "practice/tempo_regler.h"
#include "practice/tipp_eingabe.h"
#include "sound/audio_input.h"
#include "sound/midi.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

TaktHooks TimerTaktHooks;
int64_t NaechsteMidiZeit = 0;
int64_t NaechsteHalteZeit = 0;

namespace {

constexpr int kQuiz = 5;

// Every tick takes over all that arrived: each message carries its own arrival time, so
// neither the tick nor the messages queued before it delay a tap.
void MidiAbfragen(int64_t jetzt) {
  const bool test = TimerTaktHooks.MidiTestEmpfang && TimerTaktHooks.MidiTestEmpfang();
  if (MidiEmpfang != 1 && !test) return;
  NaechsteMidiZeit = jetzt;
  MIDI::Receive();
  if (TimerTaktHooks.EinstellungenAktiv && TimerTaktHooks.EinstellungenAktiv()) {
    if (TimerTaktHooks.MidiEingangsTest) TimerTaktHooks.MidiEingangsTest();
  } else {
    while (MIDI::IsAnyMessage() > 0) MidiTipp();
  }
}

// Long-note mode: the held notes grow every 50 ms.
void GehalteneNoten(int64_t jetzt) {
  if (!(jetzt > NaechsteHalteZeit)) return;
  if (!GehalteneTaste[0] && !GehalteneTaste[1] && !GehalteneTaste[2]) return;
  // Nothing is held into the count-in, whose taps are not taken.
  if (TaktMs > 0 && jetzt >= StartZeit) {
    const float m = static_cast<float>((jetzt - StartZeit) % TaktMs);
    for (int k = 0; k < 3; ++k) {
      if (GehalteneTaste[k] == 1) SchussTyp::ChangeSchuss(m, k);
    }
  }
  NaechsteHalteZeit = jetzt + 50;
}

void AutoStart(int64_t jetzt) {
  if (AutoStartZeit <= 0 || !(jetzt > AutoStartZeit)) return;
  RampeAnwenden();
  StartNachspielen(-1, -1, -1);
  LaufSpielt();
  EinzaehlenStarten();
  ZeigeTempo();
  // MIDI is polled only from a run's start, and only when it is the tap input.
  MidiEmpfang = IniClass::Value("", "MIDI", "SignalIn") == 1 ? 1 : 0;
  // The first poll opens the input port, which needs a MIDI client; with the sound on the
  // samples nothing has made one yet.
  if (MidiEmpfang == 1) MIDI::StartUp();
  AutoStartZeit = 0;
}

}  // namespace

void TimerTakt() {
  PegelZustand = AudioPegelPruefen(PegelZustand);
  MidiAbfragen(Millisecs());
  if (AktModus == kQuiz) QuizUhr();
  if (TimerTaktHooks.PdfSchritt) TimerTaktHooks.PdfSchritt();
  if (Wiedergabe == 1) SoundTyp::CheckListe();
  GehalteneNoten(Millisecs());
  AutoStart(Millisecs());
  SliderVerzoegertSetzen();
  RampeAnzeigen();
  if (TimerTaktHooks.NeuZeichnen) TimerTaktHooks.NeuZeichnen();
  if (TimerTaktHooks.HintergrundLaden) TimerTaktHooks.HintergrundLaden();
}

bool TaktRuht() {
  // Thumbnails still to be made keep the full pace: at the slow one they took minutes.
  return AktModus == 0 && UebungLaeuft != 1 && AutoStartZeit <= 0 && SliderZeit <= 0 && MidiEmpfang != 1 &&
         SoundListe.empty() && !GehalteneTaste[0] && !GehalteneTaste[1] && !GehalteneTaste[2] &&
         !(TimerTaktHooks.HintergrundOffen && TimerTaktHooks.HintergrundOffen());
}

void InstalliereTimerTakt() {
  SetzeTaktHook(TimerTakt);
  InstalliereAudioTipps();
}

void TimerTaktResetForTest() {
  NaechsteMidiZeit = NaechsteHalteZeit = 0;
  TimerTaktHooks = TaktHooks{};
}
