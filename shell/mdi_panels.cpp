// SPDX-License-Identifier: GPL-3.0-or-later
// The contents of the main window's bottom panels: drum editor, score export, bar search,
// practice run and bar editor.
#include <string>
#include <vector>

#include "base/api_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "editor/editor_zustand.h"
#include "shell/drum_editor.h"
#include "shell/editor_form.h"
#include "shell/mdi.h"

namespace {

// Tip shown both on the overall percentage box and on its caption under it; both are set in
// BaueSpielPanel.
constexpr const char* kGesamtTipp =
    "{{The overall figure of the run: your bars' percentages with five bars at 20 % counted in, so it "
    "starts low and grows with every bar you work through. It shows from your first tap on.}}";

// The user's drum patterns, by name without extension, in directory order.
std::vector<std::string> DrumMuster() {
  std::vector<std::string> namen;
  for (const std::string& datei : DateienMitEndung(BenutzerPfad, "DRM")) {
    // The name is cut at the last dot, so "Funk.DRM" gives "Funk". A name without a dot stays
    // whole, because find_last_of then returns npos and substr takes the rest.
    namen.push_back(datei.substr(0, datei.find_last_of('.')));
  }
  return namen;
}

// Passes the colour's three components unchanged to the gadget; every tinted group and picture
// button of the panels goes through here.
void Faerbe(Gadget* gadget, Mdi::Farbe farbe) { gadget->SetColour(farbe.r, farbe.g, farbe.b); }

// The thin black bar between the numerator and denominator steppers of a metre.
void BruchStrich(GadgetFabrik& f, Gadget* panel, int x, int y) {
  // A 40 by 4 pixel frameless panel at (x, y) in kBruchStrich. Callers place it one pixel above
  // the denominator control, e.g. y 61 for the control at y 62.
  Faerbe(f.Panel(panel, {x, y, 40, 4}, Rahmen::kKeiner, false), Mdi::kBruchStrich);
}

}  // namespace

// A frameless panel that shows picture `bild` on colour `farbe` and serves as a button; the caller
// keeps the returned gadget in its Button table.
Gadget* Mdi::BildKnopf(GadgetFabrik& f, Gadget* eltern, Platz platz, int bild, Farbe farbe) {
  Gadget* knopf = f.Panel(eltern, platz, Rahmen::kKeiner, true);
  knopf->SetPicture(bild);
  Faerbe(knopf, farbe);
  return knopf;
}

void Mdi::BaueDrumPanel(GadgetFabrik& f) {
  Gadget* pan = Panel[PAN_DRUM];
  // Numerator and denominator of the drum pattern's metre, stacked 24 pixels apart with the
  // fraction stroke drawn between them.
  CreateMySlider(SLID_DRUM_ZAHL, "{{Time signature}}", 100, 38, pan, 2, 12, 4, 0);
  CreateMySlider(SLID_DRUM_NENN, "", 100, 62, pan, 4, 8, 4, 0);
  BruchStrich(f, pan, 130, 61);
  CreateMySlider(SLID_DRUM_TEMPO, "{{Speed}}", 210, 10, pan, 40, 240, 0, 2);
  CreateMySlider(SLID_DRUM_VOLUME, "{{Volume}}", 210, 60, pan, 40, 120, 0, 2);
  // Two, three, four or six grid steps per beat.
  Combo[COMBO_RASTER] = AddComboBox("{{Resolution}}", 560, 15, pan);
  // Only the two triplet items go through Lokalisiere for their translated word; the plain
  // fractions need none.
  Combo[COMBO_RASTER]->SetItems(
      {"1/8", Lokalisiere("1/8-{{Triplet}}"), "1/16", Lokalisiere("1/16-{{Triplet}}")});
  // Called after every control of the panel exists.
  DrumEditor::Anmelden();
}

void Mdi::BauePdfPanel(GadgetFabrik& f) {
  Gadget* pan = Panel[PAN_PDF];
  // In the middle of the panel's height (118 at the smallest window), where they show.
  PdfFortschritt = f.Fortschritt(pan, {200, 44, 200, 30});
  // A centred, sunken label beside the progress bar at the same y, empty until it is filled.
  PdfTaktName = f.Label(pan, "", {450, 44, 300, 30}, Ausrichtung::kMitte, Rahmen::kEingesunken);
}

void Mdi::BaueSuchPanel(GadgetFabrik& f) {
  Gadget* pan = Panel[PAN_LESSON];
  Gadget* titel = f.Label(pan, "{{Preselection}}:", {10, 6, 200, 15}, Ausrichtung::kLinks, Rahmen::kKeiner);
  f.SetzeSchrift(titel, {3, 10, true});
  // The maximum tempo sits above the minimum; both have the same range and start value.
  CreateMySlider(SlID_TEMPO_SUCH_2, "max. {{Speed}}", 360, 10, pan, 40, 160, 80, 2);
  CreateMySlider(SlID_TEMPO_SUCH_1, "min. {{Speed}}", 360, 50, pan, 40, 160, 80, 2);
  // One tall button at y 20, 60 high, spanning both tempo sliders at y 10 and 50.
  Button[BUT_TEMPO_ALL] = f.Knopf(pan, KnopfArt::kDruck, "{{All}}", {545, 20, 45, 60});

  Combo[COMBO_SUCH_REIHE] = AddComboBox("{{Succesion}}", 700, 5, pan);
  Combo[COMBO_SUCH_REIHE]->SetItems({Lokalisiere("{{accidentially made}}"),
                                     Lokalisiere("{{with certain sequence}}"),
                                     Lokalisiere("{{with difficulty}}")});
  // The first item is chosen so the box never starts empty; the same holds for the drum and
  // counting boxes below.
  Combo[COMBO_SUCH_REIHE]->SetSelection(0);

  // Item 0 is no drums and items 1 to 6 are the built-in patterns; the user's patterns follow from
  // item 7 on, in DrumMuster's order.
  std::vector<std::string> drums = {
      Lokalisiere("{{without drums}}"), "Country", "BossaNova", "Rock", "SlowRock", "TakeFive", "Waltz"};
  for (const std::string& name : DrumMuster()) drums.push_back(name);
  Combo[COMBO_SUCH_DRUM] = AddComboBox("{{Drums}}", 700, 30, pan);
  Combo[COMBO_SUCH_DRUM]->SetItems(drums);
  Combo[COMBO_SUCH_DRUM]->SetSelection(0);

  Combo[COMBO_SUCH_ZAEHL] = AddComboBox("{{Way to count}}", 700, 55, pan);
  Combo[COMBO_SUCH_ZAEHL]->SetItems({Lokalisiere("{{No counting help}}"),
                                     Lokalisiere("{{Write the way to count}}"),
                                     Lokalisiere("{{count loudly}}")});
  Combo[COMBO_SUCH_ZAEHL]->SetSelection(0);

  // Each "All" button sits at the height of its combo box: y 30 for drums and y 55 for counting.
  Button[BUT_DRUM_ALL] = f.Knopf(pan, KnopfArt::kDruck, "{{All}}", {948, 30, 30, 22});
  Button[BUT_ZAEHL_ALL] = f.Knopf(pan, KnopfArt::kDruck, "{{All}}", {948, 55, 30, 22});

  // The picture grid also goes into the Panel table under PAN_NOTEN_S, so it can be reached after
  // the build.
  Gadget* bilder = Panel[PAN_NOTEN_S] = f.Panel(pan, {5, 30, 352, 105}, Rahmen::kEingesunken, false);
  Faerbe(bilder, kGruppenGrund);
  struct Suchbild {
    int x, y, bild;
  };
  // Three rows 34 pixels apart, with buttons every 70 pixels. Each entry gives x, y and the
  // picture number, and its position k in the table gives the button BUT_S + k.
  static const Suchbild kSuchbilder[14] = {
      {0, 0, 5},     {70, 0, 6},   {140, 0, 7},   {210, 0, 8},
      {280, 0, 9},  // whole ... sixteenth
      {0, 34, 42},   {70, 34, 25}, {140, 34, 24}, {210, 34, 21},
      {280, 34, 26},                                              // rest, triplet, dot, tie, 2 bars
      {0, 68, 18},   {70, 68, 22}, {140, 68, 23}, {210, 68, 27},  // lower stave, metres
  };
  for (int k = 0; k < 14; ++k) {
    const Suchbild& s = kSuchbilder[k];
    // Every picture button starts in the neutral colour; a size of 68 by 32 leaves a 2 pixel gap
    // to the next column and row.
    Button[BUT_S + k] = BildKnopf(f, bilder, {s.x, s.y, 68, 32}, s.bild, kSucheNeutral);
  }
}

void Mdi::BaueSpielPanel(GadgetFabrik& f) {
  Gadget* pan = Panel[PAN_SPIEL];
  // Caption, range and unit change with the mode.
  CreateMySlider(SLID_TEMPO, "{{Speed}}", 10, 10, pan, 0, 250, 0, 2);
  // The quiz's progress bar; TempoAnzeige and JustierKnopf below share its place.
  Fortschritt = f.Fortschritt(pan, {200, 10, 200, 30});
  // Where the quiz's progress bar sits; a run shows the beats per minute there instead.
  TempoAnzeige = f.Label(pan, "", {205, 20, 90, 20}, Ausrichtung::kLinks, Rahmen::kKeiner);
  // Both percentage boxes start with a five-digit placeholder and get the same font setting.
  ProzentLinks = f.Label(pan, "00000", {450, 10, 100, 30}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  ProzentRechts = f.Label(pan, "00000", {650, 10, 100, 30}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  f.SetzeSchrift(ProzentLinks, {1, 16, false});
  f.SetzeSchrift(ProzentRechts, {1, 16, false});
  // Under the progress bar, across its full width of 200 pixels.
  RampeAnzeige = f.Label(pan, "", {200, 42, 200, 16}, Ausrichtung::kMitte, Rahmen::kKeiner);
  TendenzAnzeige = f.Label(pan, "", {760, 10, 230, 30}, Ausrichtung::kMitte, Rahmen::kKeiner);
  // Where the quiz's progress bar sits; the adjustment run takes its measurement over here.
  JustierKnopf = f.Knopf(pan, KnopfArt::kDruck, "{{Use this value}}", {200, 10, 200, 30});
  // Hidden at start, so the progress bar in the same rectangle is what shows.
  JustierKnopf->SetVisible(false);
  // What the two boxes hold, under each.
  f.Label(pan, "{{This bar}}", {450, 41, 100, 16}, Ausrichtung::kMitte, Rahmen::kKeiner);
  Gadget* gesamt = f.Label(pan, "{{Overall}}", {650, 41, 100, 16}, Ausrichtung::kMitte, Rahmen::kKeiner);
  // The formula counts five bars at 20 % in, so a short run reads low: the tip says so.
  for (Gadget* g : {ProzentRechts, gesamt}) g->SetTip(kGesamtTipp);
}

void Mdi::BaueEditPanel(GadgetFabrik& f) {
  Gadget* pan = Panel[PAN_EDIT];
  // Makes a sunken, tinted group inside the edit panel, stores it in Panel[id] and returns it for
  // its buttons.
  auto gruppe = [&](int id, Platz platz) {
    Panel[id] = f.Panel(pan, platz, Rahmen::kEingesunken, false);
    Faerbe(Panel[id], kGruppenGrund);
    return Panel[id];
  };

  Gadget* laengen = gruppe(PAN_NOTEN, {2, 5, 400, 50});
  // Five length buttons 80 pixels apart with pictures 5 to 9. The first is marked as chosen, and
  // AktLaenge 0 names that same button.
  for (int i = 0; i < 5; ++i) {
    Button[BUT_LANG + i] = BildKnopf(f, laengen, {80 * i, 0, 77, 47}, 5 + i, kNichtGewaehlt);
  }
  Faerbe(Button[BUT_LANG], kGewaehlt);
  AktLaenge = 0;
  EditorLang = 96;

  // C, D, E, F, G, A, random, rest.
  Gadget* hoehen = gruppe(PAN_HOEHE, {2, 105, 400, 50});
  // Eight pitch buttons 50 pixels apart with pictures 35 to 42; index 2 is marked, and AktHoehe 2
  // matches it.
  for (int i = 0; i < 8; ++i) {
    Button[BUT_NOTE + i] = BildKnopf(f, hoehen, {50 * i, 0, 48, 47}, 35 + i, kNichtGewaehlt);
  }
  Faerbe(Button[BUT_NOTE + 2], kGewaehlt);
  AktHoehe = 2;
  AktPause = 0;

  Gadget* typ = gruppe(PAN_TYP, {2, 55, 400, 55});
  // The triplet button is BUT_TYP + 2 but stands leftmost, with Normal in the middle and Dotted on
  // the right, so table index and screen order differ. AktTyp 0 matches the pressed Normal button.
  Button[BUT_TYP + 2] = f.Knopf(typ, KnopfArt::kRadio, "{{Triplet}}", {-2, -2, 110, 53});
  Button[BUT_TYP] = f.Knopf(typ, KnopfArt::kRadio, "{{Normal}}", {106, -2, 184, 53});
  Button[BUT_TYP + 1] = f.Knopf(typ, KnopfArt::kRadio, "{{Dotted}}", {288, -2, 110, 53});
  Button[BUT_TYP]->SetPressed(true);
  AktTyp = 0;

  Gadget* balken = gruppe(PAN_BALKEN, {420, 120, 370, 41});
  // Five beam buttons 74 pixels apart with pictures 0 to 4.
  for (int i = 0; i < 5; ++i) {
    Button[BUT_BALK + i] = BildKnopf(f, balken, {74 * i, 0, 72, 36}, i, kNichtGewaehlt);
  }
  Faerbe(Button[BUT_BALK + 1], kGewaehlt);
  AktBalken = 2;

  // The metre, tie, stave and action controls are built before EditorForm::Anmelden, so every edit
  // control exists when it runs.
  BaueEditSonst(f);
  EditorForm::Anmelden();
}

void Mdi::BaueEditSonst(GadgetFabrik& f) {
  // A frameless sub-panel at x 400, right of the groups, holding the remaining edit controls.
  Gadget* sonst = Panel[PAN_SONST] = f.Panel(Panel[PAN_EDIT], {400, 0, 920, 210}, Rahmen::kKeiner, false);
  // The metre's caption takes the first 150 pixels, so it shows whole in every language.
  Button[BUT_SONST] = f.Knopf(sonst, KnopfArt::kUmschalter, "{{Ties}}", {232, 70, 90, 36});
  Button[BUT_SONST]->SetPicture(21);
  Button[BUT_ZWEI] = f.Knopf(sonst, KnopfArt::kUmschalter, "{{2 bars}}", {332, 70, 110, 36});

  // The two stave buttons get their own panel; AktSystem 0 matches the pressed first button.
  Gadget* systeme = Panel[PAN_SYSTEM] = f.Panel(sonst, {470, 66, 70, 110}, Rahmen::kKeiner, false);
  Button[BUT_SYSTEM_1] = f.Knopf(systeme, KnopfArt::kRadio, "{{in stave 1}}", {5, 5, 60, 44});
  Button[BUT_SYSTEM_1]->SetPicture(17);
  Button[BUT_SYSTEM_1]->SetPressed(true);
  Button[BUT_SYSTEM_2] = f.Knopf(systeme, KnopfArt::kRadio, "{{in stave 2}}", {5, 49, 60, 44});
  Button[BUT_SYSTEM_2]->SetPicture(19);
  AktSystem = 0;
  AktBogen = 0;

  // Three action buttons, each 145 wide with 10 pixel gaps, at x 15, 170 and 325.
  Button[BUT_SONST + 1] = f.Knopf(sonst, KnopfArt::kDruck, "{{Insert}}", {15, 5, 145, 48});
  Button[BUT_SONST + 2] = f.Knopf(sonst, KnopfArt::kDruck, "{{Delete}}", {170, 5, 145, 48});
  Button[BUT_SONST + 3] = f.Knopf(sonst, KnopfArt::kDruck, "{{New}}", {325, 5, 145, 48});
  CreateMySlider(SLID_ZAHL, "{{Time signature}}", 150, 68, sonst, 2, 12, 4, 0);
  CreateMySlider(SLID_NENN, "", 150, 92, sonst, 4, 8, 4, 0);
  Button[BUT_SONST + 1]->SetPressed(true);
  BruchStrich(f, sonst, 180, 91);
  // Must come last, because GibEditorTipps calls SetTip on these buttons and sliders without
  // checking for null.
  GibEditorTipps();
}

void Mdi::GibEditorTipps() {
  // Each table holds one tip per button of its group, in button order. Its size matches the loop
  // that builds that group.
  static const char* const kLaengen[5] = {
      "{{Whole note: the length of the next note, or of the selected one}}",
      "{{Half note: the length of the next note, or of the selected one}}",
      "{{Quarter note: the length of the next note, or of the selected one}}",
      "{{Eighth note: the length of the next note, or of the selected one}}",
      "{{Sixteenth note: the length of the next note, or of the selected one}}"};
  static const char* const kHoehen[8] = {"{{Pitch C for the next note, or for the selected one}}",
                                         "{{Pitch D for the next note, or for the selected one}}",
                                         "{{Pitch E for the next note, or for the selected one}}",
                                         "{{Pitch F for the next note, or for the selected one}}",
                                         "{{Pitch G for the next note, or for the selected one}}",
                                         "{{Pitch A for the next note, or for the selected one}}",
                                         "{{A random pitch for every note inserted}}",
                                         "{{A rest instead of a note}}"};
  static const char* const kBalken[5] = {
      "{{Beams join the notes of each eighth}}", "{{Beams join the notes of each quarter}}",
      "{{Beams join the notes of each dotted quarter}}", "{{Beams join the notes of each half}}",
      "{{Beams join the notes of each five eighths}}"};
  for (int i = 0; i < 5; ++i) Button[BUT_LANG + i]->SetTip(kLaengen[i]);
  for (int i = 0; i < 8; ++i) Button[BUT_NOTE + i]->SetTip(kHoehen[i]);
  for (int i = 0; i < 5; ++i) Button[BUT_BALK + i]->SetTip(kBalken[i]);
  Button[BUT_TYP]->SetTip("{{The plain length: not dotted, no triplet}}");
  Button[BUT_TYP + 1]->SetTip("{{Dotted: half as long again (not for sixteenths)}}");
  Button[BUT_TYP + 2]->SetTip("{{Triplet: three notes in the time of two}}");
  Button[BUT_SONST]->SetTip(
      "{{Tie: joins the next note (or the selected one) to the note before it, of the same pitch}}");
  Button[BUT_SONST + 1]->SetTip("{{Insert: adds the note at the end of the stave}}");
  Button[BUT_SONST + 2]->SetTip("{{Delete: removes the selected note, or else the note entered last}}");
  Button[BUT_SONST + 3]->SetTip("{{New: empties the bar, keeping the time signature and beams}}");
  Button[BUT_ZWEI]->SetTip("{{Shows the bar as two bars of half the beats each (even beat counts only)}}");
  Button[BUT_SYSTEM_1]->SetTip("{{Notes go into the upper stave}}");
  Button[BUT_SYSTEM_2]->SetTip("{{Notes go into the lower stave: a bar for two hands}}");
  Slider[SLID_ZAHL]->SetTip("{{Beats in the bar. A change empties the bar.}}");
  Slider[SLID_NENN]->SetTip("{{The beat: quarter (4) or eighth (8). A change empties the bar.}}");
}
