// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's rounds, answers, points and clock.
#include "practice/quiz.h"

#include <string>
#include <utility>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/takt_foto.h"
#include "notation/takt_malen.h"
#include "platform/clock.h"
#include "practice/info_fenster.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/modus_wechsel.h"
#include "practice/schuss_typ.h"
#include "sound/metronom_einstellungen.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"

int QuizFarben[4] = {8, 8, 8, 8};
platform::Image QuizBilder[4];
int RichtigesFeld = 0;
int64_t QuizStartZeit = 0;
int QuizDauer = kQuizRundeMs;
int RundenPunkte = 0;
bool QuizEntschieden = false;
int QuizGespielt = 0;
bool QuizWartet = false;

namespace {

constexpr int kQuiz = 5;
constexpr int kRechts = 9, kFalsch = 7, kOffen = 8;

// A random order of the four fields; a shuffle always ends.
void Reihenfolge(int (&felder)[4]) {
  for (int i = 0; i < 4; ++i) felder[i] = i;
  for (int i = 3; i > 0; --i) std::swap(felder[i], felder[DerZufall().Unter(i + 1)]);
}

// The bar just taken, photographed on a canvas of its own: transparent around the notes,
// so the field's colour shows through.
platform::Image BarFoto() {
  platform::Canvas bild(TaktBildBreite() + 40, TaktBildHoehe() + 40);
  if (!bild.Ok()) return {};
  platform::Canvas* vorher = &Leinwand();
  SetzeLeinwand(&bild);
  bild.SetBlend(platform::Blend::kAlpha);
  bild.SetColor(255, 255, 255);
  MaleNotenlinien();
  BildElement::DrawAll();
  platform::Image foto = TaktFoto(9999);
  SetzeLeinwand(vorher);
  return foto;
}

// Takes a bar of the lesson, laid out at the scale that fills a field with it.
bool NimmQuizTakt() {
  SetzeMassstab(QuizMassstab(1));
  if (!SaveTyp::VerwendeIrgendeinenTakt()) return false;
  if (ZweiSysteme != 1) return true;
  // Two systems need the height of both: laid out again smaller, at the tempo chosen.
  const float tempo = AktTempo;
  SetzeMassstab(QuizMassstab(2));
  SaveTyp::NimmTakt();
  AktTempo = tempo;
  BerechneTaktZeiten();
  return true;
}

void ZeigeFortschritt(bool an) {
  if (MdiGadgets::Fortschritt) MdiGadgets::Fortschritt->SetVisible(an);
}

// How the round was decided, for the line above the fields.
enum class Ausgang { kRichtig, kFalsch, kZeitUm };
Ausgang ausgang = Ausgang::kZeitUm;

// The round is over: its result stays on screen for `zeigeMs`, then the next one comes.
void Entscheide(Ausgang wie, int64_t jetzt, int zeigeMs) {
  ausgang = wie;
  QuizEntschieden = true;
  ++QuizGespielt;
  QuizFarben[RichtigesFeld] = kRechts;
  QuizDauer = static_cast<int>(jetzt - QuizStartZeit + zeigeMs);
  ZeigeFortschritt(false);
  // From the first decided round on, the overall box has a figure to show.
  GesamtProzent = (ProzentSumme + 10 * TaktAnzahl) / (TaktAnzahl + 10) + 20;
  if (MdiGadgets::ProzentRechts) MdiGadgets::ProzentRechts->SetText(ProzentAnzeige(GesamtProzent));
}

}  // namespace

int QuizStarten() {
  TaktAnzahl = 0;
  QuizGespielt = 0;
  QuizWartet = false;
  LeseMetronomEinstellungen();
  if (GrossEndung(AktDatei) != "LSN") {
    // Only a lesson has bars to choose from (the automatic lessons included, which end in
    // ".LSNA"): back to idle instead of a quiz without bars.
    AktModus = 0;
    WechsleModus(4, 1);
    SetzeStatusText(Lokalisiere("{{Hear rhythms}}: {{Load exercise}} (*.LSN)"));
    return 0;
  }
  SaveTyp::LoadLektionFromKlartext(AktDatei);
  if (StepAnzahl < 4) {
    // Four fields need four different bars: with fewer, fields would show the bar that is
    // played and still count as wrong. Back to idle with a message instead.
    AktModus = 0;
    WechsleModus(4, 1);
    SetzeStatusText(Lokalisiere("{{Hear rhythms}}: {{The quiz needs a lesson with at least four bars}}"));
    return 0;
  }
  // The boxes start from this quiz's totals, not from what a run before left in them.
  if (MdiGadgets::ProzentLinks) MdiGadgets::ProzentLinks->SetText(ProzentAnzeige(0));
  if (MdiGadgets::ProzentRechts) MdiGadgets::ProzentRechts->SetText(kKeineFigur);  // nothing answered yet
  ZeigeLektionenInfo(AktDatei);
  QuizRunde();
  StartNachspielen(1, 1, 0);
  // The round's time must not run out while the player reads the lesson information.
  QuizWartet = true;
  return 1;
}

void QuizRunde() {
  int felder[4];
  Reihenfolge(felder);
  const int gemerkt = static_cast<int>(Massstab);
  ErwartungenAn = 0;  // the bars of the quiz are not practised
  QuizEntschieden = false;
  for (int k = 0; k < 4; ++k) {
    const int f = felder[k];
    QuizFarben[f] = kOffen;
    QuizBilder[f] = NimmQuizTakt() ? BarFoto() : platform::Image{};
  }
  Leinwand().Clear(232, 232, 232);
  RichtigesFeld = felder[3];  // the bar taken last stays loaded and is played
  // The other sizes stay at the scale the pictures were made at.
  Massstab = static_cast<float>(gemerkt);
  AktModus = kQuiz;
  StartNachspielen(1, 1, 0);
  QuizStartZeit = Millisecs();
  QuizDauer = kQuizRundeMs;
  ZeigeFortschritt(true);
  if (MdiGadgets::Fortschritt) MdiGadgets::Fortschritt->SetProgress(100);  // the whole time is left
}

void QuizKlick(int x, int y) {
  const int i = QuizFeldBei(x, y);
  if (i >= 4 || QuizEntschieden || QuizWartet) return;
  const int64_t jetzt = Millisecs();
  if (i != RichtigesFeld) {
    // Shown which bar it was, the player could not miss on a second try: the round is over,
    // without points, and the bar played goes on sounding while it is shown.
    QuizFarben[i] = kFalsch;
    Entscheide(Ausgang::kFalsch, jetzt, kQuizZeigeMs);
    return;
  }
  const int64_t r = (QuizStartZeit + QuizDauer - jetzt) / 20;
  RundenPunkte = static_cast<int>(r * r / 10000);
  ProzentSumme += RundenPunkte;
  ++TaktAnzahl;
  Entscheide(Ausgang::kRichtig, jetzt, kQuizNachRichtigMs);
  if (MdiGadgets::ProzentLinks) MdiGadgets::ProzentLinks->SetText(ProzentAnzeige(RundenPunkte + 20));
  SoundTyp::ResetListe();
}

void QuizUhr() {
  if (QuizWartet) return;
  const int64_t jetzt = Millisecs();
  const int64_t rest = QuizStartZeit + QuizDauer - jetzt;
  if (MdiGadgets::Fortschritt)
    MdiGadgets::Fortschritt->SetProgress(static_cast<int>(rest * 100 / kQuizRundeMs));
  if (rest >= 0) return;
  if (QuizEntschieden) {
    QuizRunde();
  } else {
    Entscheide(Ausgang::kZeitUm, jetzt,
               kQuizZeigeMs);  // no answer: the bar played is shown before the next round
  }
}

void QuizFortsetzen() {
  if (!QuizWartet) return;
  QuizWartet = false;
  QuizStartZeit = Millisecs();
  QuizDauer = kQuizRundeMs;
  StartNachspielen(1, 1, 0);
}

std::string QuizZeile() {
  if (!QuizEntschieden) return Lokalisiere("{{Which bar did you hear?}}");
  switch (ausgang) {
    case Ausgang::kRichtig:
      return Lokalisiere("{{Right!}}");
    case Ausgang::kFalsch:
      return Lokalisiere("{{Not this one: the bar you heard is marked green.}}");
    case Ausgang::kZeitUm:
      break;
  }
  return Lokalisiere("{{Time is up: the bar you heard is marked green.}}");
}

void QuizResetForTest() {
  for (int i = 0; i < 4; ++i) {
    QuizFarben[i] = kOffen;
    QuizBilder[i] = {};
  }
  RichtigesFeld = 0;
  QuizStartZeit = 0;
  QuizDauer = kQuizRundeMs;
  RundenPunkte = 0;
  QuizEntschieden = QuizWartet = false;
  QuizGespielt = 0;
}
