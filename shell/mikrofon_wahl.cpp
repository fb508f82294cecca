// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the microphone as tap input on and off, in step with the input source setting.
#include "shell/mikrofon_wahl.h"

#include "base/ini_class.h"
#include "shell/mdi.h"
#include "sound/audio_input.h"

namespace {

constexpr int kQuelleMikrofon = 2;

int Quelle() { return IniClass::Value("", "MIDI", "SignalIn"); }

void Haken(bool an) {
  if (Mdi::Menu[Mdi::MENU_MIKRO]) Mdi::Menu[Mdi::MENU_MIKRO]->SetPressed(an);
}

}  // namespace

int MikrofonWaehlen(bool an) {
  if (an && MikrofonAn != 1) {
    if (AudioEingangOeffnen() != 1) {
      Haken(false);
      return 0;
    }
    MikrofonAn = 1;
    AudioAufnahmeStarten();
  } else if (!an && MikrofonAn == 1) {
    MikrofonAn = 0;
    AudioAufnahmeStoppen();
    AudioEingangSchliessen();
  }
  Haken(MikrofonAn == 1);
  // The menu and the dialog speak of one choice: the microphone is the input source or not.
  if (MikrofonAn == 1 && Quelle() != kQuelleMikrofon) IniClass::Schreiben("", "MIDI", "SignalIn", "2");
  if (MikrofonAn != 1 && Quelle() == kQuelleMikrofon) IniClass::Schreiben("", "MIDI", "SignalIn", "0");
  return MikrofonAn == 1 ? 1 : 0;
}

int MikrofonNachEinstellung() {
  if (Quelle() == kQuelleMikrofon && MikrofonAn != 1) return MikrofonWaehlen(true);
  return MikrofonAn == 1 ? 1 : 0;
}
