// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome on the idle canvas: where to start, the lesson to go on with, where help is.
#include "shell/willkommen.h"

#include <algorithm>

#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik.h"
#include "base/localization.h"
#include "notation/leinwand.h"
#include "practice/lauf_flags.h"
#include "practice/uebungs_chronik.h"
#include "shell/datei_oeffnen.h"
#include "shell/mdi.h"

namespace Willkommen {
namespace {

constexpr double kSchriftPx = 16;  // the size the font is loaded at; others are scaled
constexpr double kBreiteMax = 860;
constexpr double kTitelH = 36, kUnterH = 22, kKarteH = 140, kKarteMin = 92, kWeiterH = 56, kHilfeH = 26;
constexpr double kLuecke = 16;
constexpr int kHintergrund = 232;

struct Farbe {
  int r, g, b;
};
constexpr Farbe kText{35, 35, 35}, kLeise{75, 75, 75}, kRand{175, 175, 175}, kKarte{255, 255, 255},
    kAkzent{34, 84, 150}, kWeiterGrund{255, 247, 222}, kWeiterRand{205, 170, 95};

bool gelesen = false;
int gelesenIn = -1;  // the language the title was read in
std::string letztePfad, letzterTitel;
// The practice runs of the history, newest first, as read at this stand of the history: the
// file is read again only when it has grown (or lies elsewhere), not each time the welcome
// shows.
std::vector<ChronikEintrag> uebungen;
std::string uebungenAus;
int uebungenStand = -1;

const std::vector<ChronikEintrag>& Uebungen() {
  if (uebungenStand == ChronikStand() && uebungenAus == ChronikPfad()) return uebungen;
  uebungenStand = ChronikStand();
  uebungenAus = ChronikPfad();
  uebungen.clear();
  std::vector<ChronikEintrag> chronik = LiesChronik();
  for (auto it = chronik.rbegin(); it != chronik.rend(); ++it) {
    if (it->Art == "practice") uebungen.push_back(std::move(*it));
  }
  return uebungen;
}

const platform::Font& Schrift() {
  static const platform::Font schrift = platform::LoadFont(DatenPfad + "arial.ttf", kSchriftPx);
  return schrift;
}

struct Karte {
  Weg weg;
  const char* titel;
  const char* text;
};
constexpr Karte kKarten[3] = {
    {Weg::kUeben, "{{Practise a lesson}}", "{{Pick a lesson and tap its rhythms along with the metronome.}}"},
    {Weg::kHoeren, "{{Hear rhythms}}", "{{Four bars are shown and one is played: find the one you heard.}}"},
    {Weg::kSchreiben, "{{Write a bar}}", "{{Write your own bars note by note and hear them played.}}"},
};
constexpr const char* kTitel = "{{Welcome to Tappwerk}}";
constexpr const char* kUnter = "{{Where would you like to start? Click a box or press its number.}}";
constexpr const char* kLetzte = "{{Last practised: [*]}}";
constexpr const char* kWeiter = "{{Go on}}";
constexpr const char* kHilfe = "{{Help and the manual: F1}}";

// Where a lesson named in the history lies now: among the user's lessons, the automatic
// lessons of the settings folder, or the user's bars.
std::string Finde(const std::string& datei) {
  if (datei.empty()) return "";
  for (const std::string& ordner : {BenutzerPfad, EinstellungsPfad, TaktePfad}) {
    if (ApiClass::FileExists(ordner + datei)) return ordner + datei;
  }
  return "";
}

// A lesson by its name in the user's language, as the browser lists it; a bar, or a lesson
// without a name, as the history holds it.
std::string Name(const std::string& pfad, const ChronikEintrag& e) {
  const std::string endung = GrossEndung(pfad);
  const std::string name = endung == "LSN" || endung == "LSNA" ? LeseLokal(pfad, "General", "Name") : "";
  if (!name.empty()) return name;
  return e.Titel.empty() ? e.Datei : e.Titel;
}

void Lesen() {
  if (gelesen && gelesenIn == AktSprache) return;
  gelesen = true;
  gelesenIn = AktSprache;
  letztePfad.clear();
  letzterTitel.clear();
  for (const ChronikEintrag& e : Uebungen()) {
    const std::string pfad = Finde(e.Datei);
    if (pfad.empty()) continue;
    letztePfad = pfad;
    letzterTitel = Name(pfad, e);
    return;
  }
}

void Stift(platform::Canvas& c, const Farbe& f) { c.SetColor(f.r, f.g, f.b); }

void Groesse(platform::Canvas& c, double px) { c.SetScale(px / kSchriftPx, px / kSchriftPx); }

// Shapes are scaled like text: they are drawn at scale 1.
void Flaeche(platform::Canvas& c, double x, double y, double w, double h) {
  c.SetScale(1, 1);
  c.DrawRect(x, y, w, h);
}

void Kasten(platform::Canvas& c, const Feld& f, const Farbe& grund, const Farbe& rand) {
  Stift(c, rand);
  Flaeche(c, f.x, f.y, f.w, f.h);
  Stift(c, grund);
  Flaeche(c, f.x + 1, f.y + 1, f.w - 2, f.h - 2);
}

// The text broken into lines no wider than `breite` at the current size.
std::vector<std::string> Umbrechen(platform::Canvas& c, const std::string& text, double breite) {
  std::vector<std::string> zeilen;
  std::string zeile;
  size_t i = 0;
  while (i < text.size()) {
    const size_t ende = std::min(text.find(' ', i), text.size());
    const std::string wort = text.substr(i, ende - i);
    const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
    if (!zeile.empty() && c.TextWidth(laenger) > breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
    i = ende + 1;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

// The text cut with "…" to fit `breite` at the current size.
std::string Kuerzen(platform::Canvas& c, std::string text, double breite) {
  if (c.TextWidth(text) <= breite) return text;
  while (!text.empty() && c.TextWidth(text + "…") > breite) {
    text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
  }
  return text + "…";
}

void Mittig(platform::Canvas& c, const std::string& text, double x, double w, double y) {
  c.DrawText(text, x + (w - c.TextWidth(text)) / 2, y);
}

// The key's digit on a square of the accent colour.
void Marke(platform::Canvas& c, const std::string& ziffer, double x, double y, double kante) {
  Stift(c, kAkzent);
  Flaeche(c, x, y, kante, kante);
  Stift(c, kKarte);
  Groesse(c, 17);
  Mittig(c, ziffer, x, kante, y + (kante - c.TextHeight()) / 2);
}

void MaleKarte(platform::Canvas& c, const Feld& f, const Karte& k) {
  Kasten(c, f, kKarte, kRand);
  const double oben = f.h >= kKarteH ? 14 : 8;  // a low card keeps room for two lines of text
  Marke(c, std::string(1, static_cast<char>(f.taste)), f.x + 14, f.y + oben, 30);
  Stift(c, kText);
  Groesse(c, 19);
  c.DrawText(Kuerzen(c, Lokalisiere(k.titel), f.w - 70), f.x + 56, f.y + oben + 5);
  Stift(c, kLeise);
  Groesse(c, 14);
  double y = f.y + oben + 30 + (f.h >= kKarteH ? 14 : 8);
  for (const std::string& zeile : Umbrechen(c, Lokalisiere(k.text), f.w - 28)) {
    if (y + c.TextHeight() > f.y + f.h - 6) break;
    c.DrawText(zeile, f.x + 14, y);
    y += c.TextHeight() + 2;
  }
}

void MaleWeiter(platform::Canvas& c, const Feld& f) {
  Kasten(c, f, kWeiterGrund, kWeiterRand);
  const double knopfW = 150;
  Groesse(c, 16);
  const std::string knopf = Lokalisiere(kWeiter);
  Stift(c, kAkzent);
  Flaeche(c, f.x + f.w - knopfW - 10, f.y + 10, knopfW, f.h - 20);
  Stift(c, kKarte);
  Mittig(c, "4   " + knopf, f.x + f.w - knopfW - 10, knopfW, f.y + (f.h - c.TextHeight()) / 2);
  Stift(c, kText);
  const std::string zeile = ErsetzePlatzhalter(Lokalisiere(kLetzte), letzterTitel);
  c.DrawText(Kuerzen(c, zeile, f.w - knopfW - 40), f.x + 16, f.y + (f.h - c.TextHeight()) / 2);
}

struct Masse {
  double luecke, karteH;
};

// The gaps and the height of the cards: on a short canvas (a mode's panel height is kept
// below it in idle) both shrink so that everything down to the help line is shown.
Masse MasseFuer(int hoehe, bool mitWeiter) {
  const double rest = kTitelH + kUnterH + (mitWeiter ? kWeiterH : 0) + kHilfeH;
  const int luecken = mitWeiter ? 4 : 3;
  if (rest + kKarteH + luecken * kLuecke + 24 <= hoehe) return {kLuecke, kKarteH};
  const double luecke = kLuecke / 2;
  return {luecke, std::clamp(hoehe - 8 - rest - luecken * luecke, kKarteMin, kKarteH)};
}

void Zeigen(Weg weg) {
  auto menue = [](int id) {
    if (Mdi::Menu[id] && !Mdi::Menu[id]->Enabled()) return;
    MeldeEreignis({EreignisArt::kMenueAktion, Mdi::Menu[id], id, 0, 0});
  };
  switch (weg) {
    case Weg::kUeben:
      menue(Mdi::MENU_PLAY);
      break;
    case Weg::kHoeren:
      menue(Mdi::MENU_VIER);
      break;
    case Weg::kSchreiben:
      menue(Mdi::MENU_EDIT);
      break;
    case Weg::kWeiter:
      if (!letztePfad.empty()) OeffneDatei(letztePfad);
      break;
    case Weg::kHilfe:
      menue(Mdi::MENU_HELP);
      break;
  }
}

}  // namespace

bool Sichtbar() { return AktModus == 0 && TaktAnzeigen <= 0; }

std::vector<Feld> Felder(int breite, int hoehe, bool mitWeiter) {
  const double w = std::min<double>(breite - 40, kBreiteMax);
  const double x0 = (breite - w) / 2;
  const Masse m = MasseFuer(hoehe, mitWeiter);
  const double hoch =
      kTitelH + kUnterH + m.karteH + (mitWeiter ? kWeiterH + m.luecke : 0) + kHilfeH + 3 * m.luecke;
  double y = std::max(4.0, (hoehe - hoch) / 2) + kTitelH + kUnterH + 2 * m.luecke;
  std::vector<Feld> felder;
  const double karteW = (w - 2 * kLuecke) / 3;
  for (int i = 0; i < 3; ++i) {
    felder.push_back({kKarten[i].weg, x0 + i * (karteW + kLuecke), y, karteW, m.karteH, '1' + i});
  }
  y += m.karteH + m.luecke;
  if (mitWeiter) {
    felder.push_back({Weg::kWeiter, x0, y, w, kWeiterH, '4'});
    y += kWeiterH + m.luecke;
  }
  felder.push_back({Weg::kHilfe, x0 + w / 4, y, w / 2, kHilfeH, 0});
  return felder;
}

void Malen(platform::Canvas& c) {
  Lesen();
  c.Clear(kHintergrund, kHintergrund, kHintergrund);
  if (Schrift().Empty()) return;
  const platform::Canvas::State vorher = c.GetState();
  c.SetBlend(platform::Blend::kSolid);
  c.SetFont(Schrift());
  const std::vector<Feld> felder = Felder(c.Width(), c.Height(), !letztePfad.empty());
  const Feld& erste = felder.front();
  const double x0 = erste.x, w = felder[2].x + felder[2].w - erste.x;
  const double luecke = MasseFuer(c.Height(), !letztePfad.empty()).luecke;
  Stift(c, kText);
  Groesse(c, 28);
  Mittig(c, Lokalisiere(kTitel), x0, w, erste.y - kUnterH - kTitelH - 2 * luecke);
  Stift(c, kLeise);
  Groesse(c, 16);
  Mittig(c, Kuerzen(c, Lokalisiere(kUnter), w), x0, w, erste.y - kUnterH - luecke);
  for (const Feld& f : felder) {
    if (f.weg == Weg::kWeiter) {
      MaleWeiter(c, f);
    } else if (f.weg == Weg::kHilfe) {
      Stift(c, kAkzent);
      Groesse(c, 15);
      Mittig(c, Lokalisiere(kHilfe), f.x, f.w, f.y + (f.h - c.TextHeight()) / 2);
    } else {
      MaleKarte(c, f, kKarten[static_cast<int>(f.weg)]);
    }
  }
  c.SetState(vorher);
}

std::vector<std::string> Texte() {
  Lesen();
  std::vector<std::string> texte = {Lokalisiere(kTitel), Lokalisiere(kUnter)};
  for (const Karte& k : kKarten) {
    texte.push_back(Lokalisiere(k.titel));
    texte.push_back(Lokalisiere(k.text));
  }
  if (!letztePfad.empty()) {
    texte.push_back(ErsetzePlatzhalter(Lokalisiere(kLetzte), letzterTitel));
    texte.push_back(Lokalisiere(kWeiter));
  }
  texte.push_back(Lokalisiere(kHilfe));
  return texte;
}

bool Klick(int x, int y) {
  if (!Sichtbar()) return false;
  Lesen();
  const platform::Canvas& bild = Mdi::LeinwandBild() ? *Mdi::LeinwandBild() : Leinwand();
  for (const Feld& f : Felder(bild.Width(), bild.Height(), !letztePfad.empty())) {
    if (x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h) {
      Zeigen(f.weg);
      return true;
    }
  }
  return false;
}

bool Taste(int code) {
  if (!Sichtbar() || code < '1' || code > '4') return false;
  Lesen();
  if (code == '4' && letztePfad.empty()) return false;
  static constexpr Weg kWege[] = {Weg::kUeben, Weg::kHoeren, Weg::kSchreiben, Weg::kWeiter};
  Zeigen(kWege[code - '1']);
  return true;
}

std::string LetzteLektion() {
  Lesen();
  return letztePfad;
}

std::string LetzterTitel() {
  Lesen();
  return letzterTitel;
}

void Vergessen() { gelesen = false; }

}  // namespace Willkommen
