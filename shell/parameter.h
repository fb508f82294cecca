// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: sound output, tap input, MIDI ports, channels and notes, metronome,
// counting style, rating and language on three pages. Every change is written at once.
#pragma once

#include <string>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

// The dialog's window and its toolbar (one item per icon of "toolbar2.png").
inline Gadget* ParameterFenster = nullptr;
inline Gadget* ParameterToolBar = nullptr;

// The input test: 1 while the MIDI input page is the one chosen last; the light's state,
// 0 no contact, 1 MIDI active, 2 note received.
extern int MidiTestAn;
extern int MidiTestStatus;

class Parameter {
 public:
  // Pages and group boxes.
  static constexpr int PAN_ALLG = 0;
  static constexpr int PAN_MIDI_IN = 2;
  static constexpr int PAN_MIDI_OUT = 3;
  static constexpr int PAN_AMPEL = 8;
  static constexpr int PAN_EMPFANG = 9;
  static constexpr int PAN_TON = 10;
  static constexpr int PAN_METRO = 11;
  static constexpr int PAN_BEISP = 12;
  static constexpr int PAN_ALLG2 = 13;
  static constexpr int PAN_ZAHL = 15;
  static constexpr int PAN_SOURCE = 16;
  static constexpr int PAN_UEBEN = 17;

  // Sliders, in consecutive entries from 0 (the slider event walks them up to the first
  // empty one).
  static constexpr int SLID_METRO_VOL = 0;
  static constexpr int SLID_METRO_1 = 1;
  static constexpr int SLID_METRO_2 = 2;
  static constexpr int SLID_TON_KAN = 3;
  static constexpr int SLID_NOTEN = 4;  // six: C, D, E, F, G, A
  static constexpr int SLID_IN_KANAL = 10;
  static constexpr int SLID_BEWERT = 11;
  static constexpr int SLID_WEITER = 12;         // the rating a bar must exceed to move on
  static constexpr int SLID_AKZENT = 13;         // the strength of the melody's accents
  static constexpr int SLID_RAMPE_SCHRITT = 14;  // tempo ramp: bpm added, 0 = no ramp
  static constexpr int SLID_RAMPE_RUNDEN = 15;   // tempo ramp: good passes for each step
  static constexpr int SLID_RAMPE_ZIEL = 16;     // tempo ramp: the tempo it stops at

  static constexpr int BUT_OK = 0;
  static constexpr int BUT_TONAN = 3;
  static constexpr int BUT_MITSCHL = 4;
  static constexpr int BUT_TESTTON = 5;
  static constexpr int BUT_TESTMETRO = 6;
  static constexpr int BUT_WIE_MET = 7;
  static constexpr int BUT_WIE_KLN = 8;
  static constexpr int BUT_WIE_SCH = 9;
  static constexpr int BUT_MODERN = 11;
  static constexpr int BUT_KLASS = 12;
  static constexpr int BUT_LAENGE = 13;
  static constexpr int BUT_IN_AUDIO = 18;
  static constexpr int BUT_IN_MIDI = 19;
  static constexpr int BUT_IN_TASTE = 20;
  static constexpr int BUT_OUT_MIDI = 21;
  static constexpr int BUT_OUT_AUDIO = 22;
  static constexpr int BUT_SPRACHE = 23;
  static constexpr int BUT_EINZAEHLEN = 24;
  static constexpr int BUT_ABBRECHEN = 25;

  static constexpr int COMB_MIDI_OUT = 0;
  static constexpr int COMB_AUDIO_OUT = 1;
  static constexpr int COMB_MIDI_IN = 2;
  static constexpr int COMB_AUDIO_IN = 3;

  static constexpr int LABEL_KEIN = 0;
  static constexpr int LABEL_AKTIV = 1;
  static constexpr int LABEL_NOTEDA = 2;

  static constexpr int kToolAnzahl = 10;
  static constexpr int kIconKante = 48;
  static constexpr int kBreite = 600;
  static constexpr int kHoehe = 400;

  static inline Gadget* Werkzeug[kToolAnzahl] = {};
  static inline Gadget* Panel[30] = {};
  static inline Gadget* Slider[30] = {};
  static inline Gadget* SliderText[30] = {};
  static inline Gadget* SliderAnzeige[30] = {};
  static inline Gadget* Button[30] = {};
  static inline Gadget* Combo[10] = {};
  static inline Gadget* Label[30] = {};

  // Builds the hidden dialog over the main window, fills it from the settings and the
  // device lists, and shows its first page. Returns 0.
  static int FormLoad(GadgetFabrik& f);
  // Fills the controls from the settings and the device lists. Returns 0.
  static int Form_Setup();

  // A slider with caption and value labels at `index` of the slider tables; style 0 a
  // stepper, any other a track bar. 0, or -1 without a dialog or for an index outside them.
  static int CreateMySlider(int index, const std::string& caption, int x, int y, Gadget* panel, int min,
                            int max, int value, int style);
  // A right-aligned caption and a combo box to its right; returns the combo box.
  static Gadget* AddComboBox(const std::string& caption, int x, int y, Gadget* panel);
  // Moves a slider and shows value + unit in its value label. Returns 0.
  static int SetMySliderValue(int index, int value, const std::string& unit);
  // Writes the two metronome notes and shows them on their sliders and number labels.
  // Returns 0.
  static int SetzeMetronomWie(int note1, int note2);
  // One step of the input test light, on every tick while the dialog is the active window.
  static int MeldeMidiMessage();
  // The dialog's gadget actions.
  static int Event(const GadgetEreignis& ereignis);

  // Shows the dialog over the disabled main window.
  static int Show();
  // Hidden, the main window enabled again ("OK").
  static int Geschlossen();
  // Cancel, Escape and the close box: the settings as they were when the dialog opened,
  // then hidden like "OK".
  static int Abbrechen();
  // Whether the gadget is the window or one of its gadgets.
  static bool Gehoert(const Gadget* gadget);
  // Forgets the gadgets (their factory is gone).
  static void Abbauen();

 private:
  static inline GadgetFabrik* fabrik_ = nullptr;
  static void BaueAllgemein(GadgetFabrik& f);
  static void BaueMidiOut(GadgetFabrik& f);
  static void BaueMidiIn(GadgetFabrik& f);
  static void ZeigeSeite(int n);
  static void SliderBewegt(int index, int position);
  static void ComboGewaehlt(int combo, int item);
};
