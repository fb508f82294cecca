// SPDX-License-Identifier: GPL-3.0-or-later
// The slider helpers of the main window's panels.
#include "shell/slider_helfer.h"

#include <string>
#include <vector>

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "practice/tempo_regler.h"
#include "shell/mdi.h"
#include "sound/drums.h"

namespace {

using M = Mdi;

int Wert(int index) { return M::Slider[index] ? M::Slider[index]->Value() : 0; }

void Zeige(int index, int slider, const std::string& anzeige) {
  if (M::Slider[index]) M::Slider[index]->SetValue(slider);
  if (M::SliderAnzeige[index]) M::SliderAnzeige[index]->SetText(anzeige);
}

// A new metre starts an empty bar.
void NeuerTakt() {
  SaveTyp::Reset();
  SaveTyp::AddHeader();
  SaveTyp::NimmTakt();
}

// The beats steppers: an odd count cannot be a double bar, and a quarter-note metre has at
// most eight beats.
void SchlaegeBewegt(int index, int position) {
  if (position % 2 != 0) {
    if (M::Button[M::BUT_ZWEI]) M::Button[M::BUT_ZWEI]->SetPressed(false);
    Doppeltakt = 0;
  }
  const int einheit = index == M::SLID_ZAHL ? M::SLID_NENN : M::SLID_DRUM_NENN;
  if (Wert(einheit) == 4 && position > 8) position = 8;
  M::SetMySliderValue(M::SLID_ZAHL, position, 0, "");
  if (index == M::SLID_DRUM_ZAHL) DrumEventsLoeschen();
}

// The beat-unit steppers step between 4 and 8 only: one step up from 4 is 8, one step down
// from 8 is 4.
void EinheitBewegt(int index, int position) {
  if (position == 7 || position == 4) {
    M::SetMySliderValue(M::SLID_NENN, 4, 0, "");
    if (Wert(M::SLID_ZAHL) > 8) M::SetMySliderValue(M::SLID_ZAHL, 8, 0, "");
  } else if (position == 5 || position == 8) {
    M::SetMySliderValue(M::SLID_NENN, 8, 0, "");
  }
  if (index == M::SLID_DRUM_NENN) DrumEventsLoeschen();
}

}  // namespace

void Mdi::SetMySliderValue(int index, int value, int invert, const std::string& suffix) {
  if (index < 0 || index >= 30) return;
  if (invert > 0) {
    Zeige(index, invert - value, std::to_string(value) + suffix);
    return;
  }
  Zeige(index, value, std::to_string(value) + suffix);
  switch (index) {
    case SLID_ZAHL:
      MetrumZaehler = value;
      Zeige(SLID_DRUM_ZAHL, value, std::to_string(value) + suffix);
      NeuerTakt();
      break;
    case SLID_NENN:
      MetrumNenner = value;
      Zeige(SLID_DRUM_NENN, value, std::to_string(value) + suffix);
      NeuerTakt();
      break;
    case SlID_TEMPO_SUCH_1:
      if (Wert(SlID_TEMPO_SUCH_2) < Wert(SlID_TEMPO_SUCH_1))
        Zeige(SlID_TEMPO_SUCH_2, value, std::to_string(value) + suffix);
      break;
    case SlID_TEMPO_SUCH_2:
      if (Wert(SlID_TEMPO_SUCH_2) < Wert(SlID_TEMPO_SUCH_1))
        Zeige(SlID_TEMPO_SUCH_1, value, std::to_string(value) + suffix);
      break;
    default:
      break;
  }
}

void SliderBewegt(int index, int position) {
  // Any slider event replaces a pending change; only those below name their slider.
  ReglerVormerken(-1, position);
  switch (index) {
    case M::SLID_TEMPO:
      TempoReglerBewegt(position);
      break;
    case M::SLID_DRUM_TEMPO:
    case M::SLID_DRUM_VOLUME:
    case M::SlID_TEMPO_SUCH_1:
    case M::SlID_TEMPO_SUCH_2:
      // Applied 200 ms later by the drum editor and the lesson assembly, which plug into
      // the delayed change when they come.
      ReglerVormerken(index, position);
      M::SetMySliderValue(index, position, 0, "");
      break;
    case M::SLID_ZAHL:
    case M::SLID_DRUM_ZAHL:
      SchlaegeBewegt(index, position);
      break;
    case M::SLID_NENN:
    case M::SLID_DRUM_NENN:
      EinheitBewegt(index, position);
      break;
    default:
      break;  // the search strips' scroll bars repaint by themselves
  }
}

int WaehleEintrag(Gadget* combo, const std::string& text) {
  if (!combo) return -1;
  const std::vector<std::string> items = combo->Items();
  if (items.empty()) {
    combo->SetEnabled(false);
    return -1;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) {
      combo->SetSelection(static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  return -1;
}
