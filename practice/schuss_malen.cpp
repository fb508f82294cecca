// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the hits under the bar: the cursor track, one row of markers per pass, the
// rating of what is on screen, dropping the oldest pass and moving on to another bar.
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "base/api_class.h"
#include "base/digest.h"
#include "notation/farb_tabelle.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "platform/canvas_font.h"
#include "practice/justier_wert.h"
#include "practice/lektion_erledigt.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_rampe.h"
#include "practice/tempo_regler.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"

namespace {

void CursorSpur(platform::Canvas& c) {
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  const int x0 = PosTyp::GetXPos(0);
  c.SetColor(232, 232, 232);
  c.DrawRect(x0 - 5, RandOben - 10, PosTyp::GetXPos(laenge) - x0 + 10, 5);
  c.SetColor(111, 111, 111);
  c.DrawOval(CursorX, RandOben - 10, 5, 5);
}

void Marker(platform::Canvas& c, const SchussTyp& m, int zeilenAnfang) {
  const float scale = Massstab;
  const float top = static_cast<float>(RandOben), offset = static_cast<float>(SystemOben);
  if (Justiermodus == 1) {
    // The adjustment run shows thin marks against the quarter lines; always red.
    c.DrawRect(m.X - 1, top + offset + static_cast<float>(m.Zeile + 14) * scale, 2, 10);
    return;
  }
  const float y =
      static_cast<float>(zeilenAnfang) + static_cast<float>(m.Zeile + m.System * SystemAbstand) * scale;
  switch (m.Typ) {
    case 0:
      SchussTyp::SetFarbe(m.Farbe);
      c.DrawOval(static_cast<float>(m.X) - scale / 2, y, scale, scale);
      break;
    case 2:
      SchussTyp::SetFarbe(m.Farbe);
      c.DrawRect(m.X, y + scale / 3, (m.Ende * 3) / 2, scale / 3);
      break;
    case 1: {
      SchussTyp::SetFarbe(7);
      const int x1 = GanzZahl(static_cast<float>(m.X) - scale / 2);
      const int x2 = GanzZahl(static_cast<float>(m.X) + scale / 2);
      const int y1 = GanzZahl(y);
      const int y2 = GanzZahl(static_cast<float>(y1) + scale);
      c.DrawLine(x1, y1, x2, y2);
      c.DrawLine(x1, y2, x2, y1);
      break;
    }
    default:
      break;
  }
}

// The adjustment run's line under its rows of marks, on white so the quarter lines behind it
// do not cross the words.
void JustierHinweis(platform::Canvas& c) {
  static const platform::Font schrift = platform::LoadFont(DatenPfad + "arial.ttf", 16);
  const std::string text = JustierZeile();
  c.SetFont(schrift);
  const double x = PosTyp::GetXPos(0);
  const double y = RandOben + SystemOben + 20.0 * Massstab;
  c.SetColor(255, 255, 255);
  c.DrawRect(x - 6, y - 3, c.TextWidth(text) + 12, c.TextHeight() + 6);
  c.SetColor(40, 40, 40);
  c.DrawText(text, x, y);
}

// A sixth pass has begun: the oldest row goes, the others move up.
void AeltesteZeileWeg() {
  for (auto it = SchussListe.begin(); it != SchussListe.end();) {
    if (--it->Zeile >= 0) {
      ++it;
      continue;
    }
    for (SchussTyp*& letzter : LetzterSchuss) {
      if (letzter == &*it) letzter = nullptr;
    }
    it = SchussListe.erase(it);
  }
  --Runde;
}

void NaechsterTaktDerLektion() {
  const int bestanden = AktStep;
  SoundTyp::ResetListe();
  SchussTyp::ResetListe();
  SaveTyp::VerwendeIrgendeinenTakt();
  // A single bar file (and the adjustment bar) has no other step to take: nothing is
  // loaded, so the same bar is taken again to get its windows back; without them every
  // further tap would count as wrong.
  if (ErwartungsListe.empty()) SaveTyp::NimmTakt();
  StartNachspielen(-1, -1, -1);
  NaechsterTaktMelden();
  // After the line about the next bar, so that a lesson done is what the player reads.
  StepBestanden(bestanden);
}

}  // namespace

void SchussTyp::SetFarbe(int index) { SetzeFarbCode(Leinwand(), index); }

// The layout and the scale belong to the standing bar, whose change repaints everything.
void SchussTyp::MischeBildStand(Digest& d) {
  for (int v : {CursorX, Runde, static_cast<int>(SchussListe.size())}) d.Zahl(v);
  for (const SchussTyp& m : SchussListe) {
    for (int v : {m.X, m.Zeile, m.Farbe, m.System, m.Typ, m.Ende}) d.Zahl(v);
  }
  if (Justiermodus == 1) d.Text(JustierZeile());
}

void SchussTyp::DrawAll() {
  platform::Canvas& c = Leinwand();
  c.SetScale(1, 1);
  CursorSpur(c);

  const int zeilenAnfang = GanzZahl(static_cast<float>(RandOben + SystemOben) + 13.0f * Massstab);
  c.SetColor(255, 0, 0);
  int n = 0;
  long long summe = 0;
  for (const SchussTyp& m : SchussListe) {
    ++n;
    summe += static_cast<long long>(m.Farbe) * m.Farbe * m.Farbe;
    Marker(c, m, zeilenAnfang);
  }
  if (Justiermodus == 1) JustierHinweis(c);

  if (Runde > MaxZeilen) {
    AeltesteZeileWeg();
    // A ramp keeps the bar until it has reached its target tempo.
    if (Prozent > static_cast<float>(WeiterNachWert) && !RampeHaeltTakt()) NaechsterTaktDerLektion();
  }

  const double ergebnis = 100.0 - static_cast<double>(summe) / (n + 0.1);
  const int ganz = static_cast<int>(ergebnis);
  RundenErgebnis = static_cast<float>(ganz < 0 ? 0 : (ganz > 100 ? 100 : ganz));
}
