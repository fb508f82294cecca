// SPDX-License-Identifier: GPL-3.0-or-later
// The list of pending sounds, its time base, firing what is due on each tick, and the
// cursor that runs over the bar while a run records taps.
#include <iterator>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/pos_typ.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"

std::list<SoundTyp> SoundListe;
int64_t StartZeit = 0;
int CursorX = 0;

namespace {

// Counts resets, so a walk notices when something it fired emptied the list under it.
unsigned resets = 0;

void CursorBewegen(int64_t now) {
  if (UebungLaeuft != 1 || TaktMs <= 0 || MetrumNenner <= 0 || MsProTick <= 0.0f) return;
  // Before the time base (a count-in) the cursor waits at the bar's start.
  if (now < StartZeit) return;
  const int t = static_cast<int>((now - StartZeit) % TaktMs) - msec;
  int tick = GanzZahl((static_cast<float>(t) + MsProTick / 2.0f) / MsProTick);
  // The cursor moves beat by beat, not tick by tick.
  tick = (tick * MetrumNenner) / kTicksProGanze * kTicksProGanze / MetrumNenner;
  const int x = PosTyp::GetXPos(tick);
  if (x != CursorX) CursorX = x;
}

}  // namespace

void SoundTyp::AddSound(double Zeit, int Ton, int Kanal, int Volume, int Lang, int Message, TChannel Channel,
                        float Vol2) {
  SoundTyp s;
  s.Zeit = Zeit;
  s.Ton = Ton;
  s.Volume = Volume;
  s.Kanal = Kanal;
  s.Lang = Lang;
  s.Message = Message;
  s.Channel = Channel;
  s.Vol2 = Vol2;
  SoundListe.push_back(s);
}

void SoundTyp::StreicheAb(double zeit) {
  SoundListe.remove_if([zeit](const SoundTyp& s) {
    const bool weg = s.Zeit >= zeit && (s.Volume > 0 || s.Message != 0);
    if (weg && s.Vorgebucht) DieAudioAusgabe().SetVolume(s.Channel, 0.0f);
    return weg;
  });
}

void SoundTyp::ZumTakt(double takt) {
  if (!SoundListe.empty()) SoundListe.back().Takt = takt;
}

bool SoundTyp::BrauchtVorlauf() const { return SignalOut != 1 && Volume > 0 && !Vorgebucht; }

void SoundTyp::CheckListe() {
  const int64_t now = Millisecs();
  const unsigned walk = resets;
  double vorlauf = -1;  // asked of the output at the first entry that may need it
  // A list iterator survives appends, so entries added by WorkOne (note-offs, fades, the
  // next bar) are reached in this same walk and fire at once when already due.
  for (auto it = SoundListe.begin(); it != SoundListe.end();) {
    const double faellig = it->Zeit + static_cast<double>(StartZeit);
    if (faellig < static_cast<double>(now)) {
      it->WorkOne();
      if (resets != walk) break;  // the list was emptied meanwhile
      it = SoundListe.erase(it);
      continue;
    }
    if (it->BrauchtVorlauf()) {
      if (vorlauf < 0) vorlauf = DieAudioAusgabe().LeadMs();
      // The output wants its sample this early; the rest of the entry waits for its time.
      if (faellig < static_cast<double>(now) + vorlauf) {
        it->SpielKlang();
        it->Vorgebucht = true;
      }
    }
    ++it;
  }
  CursorBewegen(now);
}

void SoundTyp::ResetListe() {
  ++resets;
  // Only the entries there now: what performing them adds goes with the rest. The bar
  // chain is not followed here (Klingen, not WorkOne), so a silent last click cannot
  // schedule a bar into the list that is being emptied.
  const auto ende = SoundListe.size();
  auto it = SoundListe.begin();
  for (size_t i = 0; i < ende; ++i, ++it) {
    if (it->Volume == 0) {
      it->Klingen();
    } else if (it->Vorgebucht) {
      DieAudioAusgabe().SetVolume(it->Channel, 0.0f);  // handed over early, never due now
    }
  }
  SoundListe.clear();
  StartZeit = Millisecs();
}
