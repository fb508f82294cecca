// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter::FormLoad: the settings dialog's window, its toolbar, the three pages and their
// controls, and the slider and combo helpers that build them.
#include <string>
#include <vector>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/png_image.h"
#include "practice/timer_takt.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "shell/parameter.h"
#include "shell/tmy_app.h"

namespace {

using P = Parameter;

// All four anchors, so each page panel stretches with the dialog on every side.
constexpr int kAlleKanten = kAnkerLinks | kAnkerOben | kAnkerRechts | kAnkerUnten;

// The strip's icons: a gear for the general page, IN and OUT for the two MIDI pages; the
// other places are blank and have no command.
bool Seitenknopf(int item) {
  // FormLoad uses the result to enable or disable each toolbar item, so only the three page items
  // respond to clicks.
  return item == P::PAN_ALLG || item == P::PAN_MIDI_IN || item == P::PAN_MIDI_OUT;
}

// The tooltip for each toolbar item; any item without a page gets an empty string.
const char* Tipp(int item) {
  switch (item) {
    case P::PAN_ALLG:
      return "{{General}}";
    case P::PAN_MIDI_IN:
      return "{{Input Source}}";
    case P::PAN_MIDI_OUT:
      return "{{Sound output}}";
    default:
      return "";
  }
}

}  // namespace

// Abbauen runs before anything is built, and fabrik_ is set before the Baue helpers run, because
// CreateMySlider and AddComboBox return early without a factory.
int Parameter::FormLoad(GadgetFabrik& f) {
  Abbauen();
  fabrik_ = &f;
  ParameterFenster = f.Unterfenster(Mdi::Fenster, "{{Program settings}}", kBreite, kHoehe);

  // Without the strip the items are still there, only blank.
  const platform::Image streifen = platform::LoadImageAndTwice(DatenPfad + "toolbar2.png");
  // A missing strip only puts a message in the status line; building the dialog goes on.
  if (streifen.Empty()) SetzeStatusText(ErsetzePlatzhalter("{{Could not load '[*]'}}", "toolbar2.png"));
  // The loop below reads icons[i] for each of kToolAnzahl items, so this vector must hold that
  // many images even when the strip is empty.
  const std::vector<platform::Image> icons = SchneideStreifen(streifen, kIconKante, kToolAnzahl);
  ParameterToolBar = f.Werkzeugleiste(ParameterFenster, kIconKante);
  ParameterToolBar->SetColour(255, 255, 255);
  for (int i = 0; i < kToolAnzahl; ++i) {
    Werkzeug[i] = f.Werkzeug(ParameterToolBar, i, icons[i], false, Tipp(i));
    Werkzeug[i]->SetEnabled(Seitenknopf(i));
  }

  // The inner size is read once, and all three pages share one rectangle: 2 px past each side and
  // 50 px short of the bottom.
  const int w = f.InnenBreite(ParameterFenster), h = f.InnenHoehe(ParameterFenster);
  for (int seite : {PAN_ALLG, PAN_MIDI_IN, PAN_MIDI_OUT})
    Panel[seite] =
        f.Panel(ParameterFenster, {-2, 0, w + 4, h - 50}, Rahmen::kEingesunken, false, kAlleKanten);
  // OK and Cancel belong to the window, not to a page, so they stay in place whichever page is
  // shown.
  Button[BUT_OK] = f.Knopf(ParameterFenster, KnopfArt::kStandard, "OK", {370, 360, 100, 28});
  Button[BUT_ABBRECHEN] = f.Knopf(ParameterFenster, KnopfArt::kDruck, "{{Cancel}}", {480, 360, 110, 28});

  // Each Baue helper reads its page from Panel, so the pages must exist before these calls run.
  BaueAllgemein(f);
  BaueMidiOut(f);
  BaueMidiIn(f);
  MidiTestStatus = 0;

  // Form_Setup needs every control built above, because it sets their states from the settings and
  // fills the device lists.
  Form_Setup();
  Panel[PAN_ALLG]->SetVisible(true);
  Panel[PAN_MIDI_IN]->SetVisible(false);
  Panel[PAN_MIDI_OUT]->SetVisible(false);
  ParameterFenster->SetVisible(false);

  // While the dialog is the active window, MIDI messages feed its light, not the taps;
  // with MIDI as the input source the input page polls the port outside a run as well.
  TimerTaktHooks.EinstellungenAktiv = [] { return ParameterFenster && AktivesFenster() == ParameterFenster; };
  TimerTaktHooks.MidiEingangsTest = [] { MeldeMidiMessage(); };
  // True only when MidiTestAn is 1, the dialog exists and is visible, and the settings name MIDI
  // (SignalIn 1) as the input. The lambdas capture nothing and read statics, so they stay valid
  // after FormLoad returns.
  TimerTaktHooks.MidiTestEmpfang = [] {
    return MidiTestAn == 1 && ParameterFenster && ParameterFenster->Visible() &&
           IniClass::Value("", "MIDI", "SignalIn") == 1;
  };
  // Always 0.
  return 0;
}

void Parameter::BaueAllgemein(GadgetFabrik& f) {
  Gadget* seite = Panel[PAN_ALLG];
  Button[BUT_SPRACHE] = f.Knopf(seite, KnopfArt::kDruck, "{{Lanuage/Sprache}}", {310, 10, 280, 26});

  Gadget* allgemein = Panel[PAN_ALLG2] = f.Gruppe(seite, "{{General}}", {10, 10, 290, 150});
  Button[BUT_LAENGE] = f.Knopf(allgemein, KnopfArt::kHaken, "{{Show length of notes}}", {10, 5, 270, 24});
  Button[BUT_EINZAEHLEN] = f.Knopf(allgemein, KnopfArt::kHaken, "{{Count-in}}", {10, 32, 270, 24});
  // Style 1 is a track slider with its caption underneath and the value to its right. It starts at
  // 0 in a range of -50 to 50, and Form_Setup shows it with a "%".
  CreateMySlider(SLID_BEWERT, "{{Players' valuation}}", 10, 64, allgemein, -50, 50, 0, 1);

  Gadget* ueben = Panel[PAN_UEBEN] = f.Gruppe(seite, "{{Practice}}", {310, 46, 280, 214});
  // A stepper at x 190 puts its caption label from x 40 to 190.
  CreateMySlider(SLID_WEITER, "{{Move on above (%)}}", 190, 5, ueben, 50, 100, 75, 0);
  CreateMySlider(SLID_AKZENT, "{{Accent strength}}", 190, 37, ueben, 50, 100, 80, 0);
  f.Label(ueben, "{{Tempo ramp}}:", {10, 75, 250, 20}, Ausrichtung::kLinks, Rahmen::kKeiner);
  // These three ranges match the bounds RampeAusEinstellung accepts: 0 to 20, 1 to 10 and 40 to
  // 250.
  CreateMySlider(SLID_RAMPE_SCHRITT, "{{Step (bpm, 0 off)}}", 190, 100, ueben, 0, 20, 0, 0);
  CreateMySlider(SLID_RAMPE_RUNDEN, "{{Good passes}}", 190, 132, ueben, 1, 10, 2, 0);
  CreateMySlider(SLID_RAMPE_ZIEL, "{{Target tempo}}", 190, 164, ueben, 40, 250, 120, 0);

  Gadget* zaehlen = Panel[PAN_ZAHL] = f.Gruppe(seite, "{{Way to count}}", {10, 170, 290, 90});
  // An option pair; Form_Setup presses exactly one of the two from ZaehlArt.
  Button[BUT_KLASS] = f.Knopf(zaehlen, KnopfArt::kOption, "{{traditional}}", {10, 5, 260, 24});
  Button[BUT_MODERN] = f.Knopf(zaehlen, KnopfArt::kOption, "{{modern}}", {10, 35, 260, 24});
}

void Parameter::BaueMidiOut(GadgetFabrik& f) {
  Gadget* seite = Panel[PAN_MIDI_OUT];
  Button[BUT_OUT_MIDI] = f.Knopf(seite, KnopfArt::kOption, "MIDI OUT", {10, 4, 140, 26});
  Button[BUT_OUT_AUDIO] = f.Knopf(seite, KnopfArt::kOption, "{{Audio Out}}", {10, 32, 140, 26});
  // The combo box sits at x 290, and its caption label runs from x 155 to 280.
  Combo[COMB_MIDI_OUT] = AddComboBox("{{MIDI Ouput}}", 290, 4, seite);
  Combo[COMB_AUDIO_OUT] = AddComboBox("{{Audio Output}}", 290, 32, seite);

  Gadget* ton = Panel[PAN_TON] = f.Gruppe(seite, "{{Tone Midi-Out}}", {10, 62, 580, 140});
  Button[BUT_TONAN] = f.Knopf(ton, KnopfArt::kHaken, "{{Key sound on}}", {10, 28, 220, 24});
  Button[BUT_MITSCHL] = f.Knopf(ton, KnopfArt::kHaken, "{{with drums}}", {10, 58, 220, 24});
  Button[BUT_TESTTON] = f.Knopf(ton, KnopfArt::kDruck, "{{Test}}", {480, 58, 85, 30});
  f.Label(ton, "{{Transpose}}:", {250, 3, 220, 20}, Ausrichtung::kLinks, Rahmen::kKeiner);
  struct Taste {
    const char* name;
    int x, y;
  };
  // Two columns at x 290 and 400, three rows each. Form_Setup reads the settings keys "C" to "A"
  // in the same order into SLID_NOTEN + k.
  static const Taste kTasten[6] = {{"C", 290, 28}, {"D", 290, 58}, {"E", 290, 88},
                                   {"F", 400, 28}, {"G", 400, 58}, {"A", 400, 88}};
  for (int k = 0; k < 6; ++k)
    CreateMySlider(SLID_NOTEN + k, kTasten[k].name, kTasten[k].x, kTasten[k].y, ton, 1, 127, 60, 0);
  CreateMySlider(SLID_TON_KAN, "{{Midi Out channel}}", 170, 88, ton, 1, 16, 1, 0);

  Gadget* metro = Panel[PAN_METRO] = f.Gruppe(seite, "{{Metronome Midi-Out}}", {10, 206, 580, 140});
  // This group is nested inside the metronome group, so its coordinates are relative to that
  // group.
  Gadget* beispiel = Panel[PAN_BEISP] = f.Gruppe(metro, "{{Example}}", {10, 0, 190, 105});
  Button[BUT_WIE_MET] = f.Knopf(beispiel, KnopfArt::kRadio, "{{like metronome}}", {10, 5, 170, 22});
  Button[BUT_WIE_KLN] = f.Knopf(beispiel, KnopfArt::kRadio, "{{like claves}}", {10, 29, 170, 22});
  Button[BUT_WIE_SCH] = f.Knopf(beispiel, KnopfArt::kRadio, "{{like drums}}", {10, 53, 170, 22});
  CreateMySlider(SLID_METRO_1, "{{Metronome on 1}}", 390, 5, metro, 1, 127, 67, 0);
  CreateMySlider(SLID_METRO_2, "{{Metronome on 2}}", 390, 35, metro, 1, 127, 75, 0);
  // A track slider 150 px wide, with its value box at x 375.
  CreateMySlider(SLID_METRO_VOL, "{{Metronom Volume}}", 220, 70, metro, 1, 127, 90, 1);
  Button[BUT_TESTMETRO] = f.Knopf(metro, KnopfArt::kDruck, "{{Test}}", {480, 70, 85, 30});
}

void Parameter::BaueMidiIn(GadgetFabrik& f) {
  Gadget* seite = Panel[PAN_MIDI_IN];
  Gadget* quelle = Panel[PAN_SOURCE] = f.Gruppe(seite, "{{Input Source}}", {10, 10, 170, 120});
  Button[BUT_IN_TASTE] = f.Knopf(quelle, KnopfArt::kOption, "{{Keyboard}}", {10, 5, 150, 25});
  Button[BUT_IN_MIDI] = f.Knopf(quelle, KnopfArt::kOption, "MIDI IN", {10, 35, 150, 25});
  Button[BUT_IN_AUDIO] = f.Knopf(quelle, KnopfArt::kOption, "{{Audio In}}", {10, 65, 150, 25});
  Combo[COMB_MIDI_IN] = AddComboBox("{{MIDI Input}}", 300, 20, seite);
  Combo[COMB_AUDIO_IN] = AddComboBox("{{Audio Input}}", 300, 55, seite);
  // 0 listens to every channel.
  CreateMySlider(SLID_IN_KANAL, "{{Midi In channel}}", 400, 95, seite, 0, 16, 0, 0);

  Gadget* empfang = Panel[PAN_EMPFANG] = f.Gruppe(seite, "{{Input test}}", {10, 170, 450, 140});
  // The light starts on the first image at kAmpelBild.
  Panel[PAN_AMPEL] = f.Panel(empfang, {10, 10, 40, 100}, Rahmen::kKeiner, false);
  Panel[PAN_AMPEL]->SetPicture(kAmpelBild + 0);
  // Wide enough for the German and Czech names of the states.
  Label[LABEL_KEIN] =
      f.Label(empfang, "{{No contact}}", {60, 22, 200, 23}, Ausrichtung::kLinks, Rahmen::kKeiner);
  Label[LABEL_AKTIV] =
      f.Label(empfang, "{{MIDI active}}", {60, 55, 200, 23}, Ausrichtung::kLinks, Rahmen::kKeiner);
  Label[LABEL_NOTEDA] =
      f.Label(empfang, "{{Note received}}", {60, 84, 200, 23}, Ausrichtung::kLinks, Rahmen::kKeiner);
}

// Returns -1 without a factory or for an index outside 0 to 29, and 0 once the three controls are
// made.
int Parameter::CreateMySlider(int index, const std::string& caption, int x, int y, Gadget* panel, int min,
                              int max, int value, int style) {
  GadgetFabrik* f = fabrik_;
  if (!f || index < 0 || index >= 30) return -1;
  // Stepper layout: the caption is right-aligned in the 150 px left of x, the stepper is 32 px
  // wide, and a 40 px value box follows. For x 190, that is caption 40–190, stepper 190–222, value
  // 222–262.
  if (style == 0) {
    SliderText[index] =
        f->Label(panel, caption + " ", {x - 150, y + 3, 150, 20}, Ausrichtung::kRechts, Rahmen::kKeiner);
    Slider[index] = f->Schieber(panel, SchieberArt::kStepper, false, {x, y, 32, 26});
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 32, y + 1, 40, 26}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  } else {
    // The caption under the ticks, not over them.
    Slider[index] = f->Schieber(panel, SchieberArt::kSpur, false, {x, y, 150, 26});
    SliderText[index] = f->Label(panel, caption, {x, y + 26, 150, 18}, Ausrichtung::kMitte, Rahmen::kKeiner);
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 155, y, 45, 26}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  }
  Slider[index]->SetRange(min, max);
  Slider[index]->SetValue(value);
  // The box shows the start value as a plain number with no suffix; Form_Setup later replaces it
  // with the value from the settings.
  SliderAnzeige[index]->SetText(std::to_string(value));
  return 0;
}

// Returns nullptr without a factory. The caption label is not kept, and it ends 10 px before the
// box.
Gadget* Parameter::AddComboBox(const std::string& caption, int x, int y, Gadget* panel) {
  GadgetFabrik* f = fabrik_;
  if (!f) return nullptr;
  f->Label(panel, caption, {x - 135, y, 125, 26}, Ausrichtung::kRechts, Rahmen::kKeiner);
  // Wide enough for a grey MIDI list that says why it is empty.
  return f->Combo(panel, {x, y, 290, 26});
}
