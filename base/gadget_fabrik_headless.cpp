// SPDX-License-Identifier: GPL-3.0-or-later
// The recording gadget factory.
#include "base/gadget_fabrik_headless.h"

#include "platform/files.h"
#include "platform/png_image.h"

// A combo box takes its text from its selected item, not from the text set on it; every other kind
// uses the base text.
std::string AufgezeichnetesGadget::Text() const {
  if (Art != GadgetArt::kCombo) return HeadlessGadget::Text();
  const auto items = Items();
  const int i = Selection();
  // A selection of -1, or one past the last item, gives an empty string: with three items,
  // selection 3 fails the bound check and yields "".
  return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : std::string();
}

// dynamic_cast turns nullptr into nullptr, so the callers below treat a null gadget and a gadget
// from elsewhere alike and skip or return a default.
AufgezeichnetesGadget* HeadlessFabrik::Info(Gadget* gadget) {
  return dynamic_cast<AufgezeichnetesGadget*>(gadget);
}

AufgezeichnetesGadget* HeadlessFabrik::Neu(GadgetArt art, Gadget* eltern, Platz platz,
                                           const std::string& text) {
  return Behalte(std::make_unique<AufgezeichnetesGadget>(), art, eltern, platz, text);
}

// Takes ownership: gadgets_ only ever grows, so the raw pointer returned stays valid as long as
// the factory lives. HtmlAnsicht passes its own derived record here, and Neu passes a plain one.
AufgezeichnetesGadget* HeadlessFabrik::Behalte(std::unique_ptr<AufgezeichnetesGadget> gadget, GadgetArt art,
                                               Gadget* eltern, Platz platz, const std::string& text) {
  gadget->Art = art;
  gadget->Eltern = Info(eltern);
  gadget->Ort = platz;
  gadget->SetText(text);
  gadgets_.push_back(std::move(gadget));
  return gadgets_.back().get();
}

// A window has no parent, and its place starts at 0,0 with the client size, so Aussen and
// InnenBreite/InnenHoehe read the same rectangle.
Gadget* HeadlessFabrik::Fenster(const std::string& titel, int innenBreite, int innenHoehe) {
  return Neu(GadgetArt::kFenster, nullptr, {0, 0, innenBreite, innenHoehe}, titel);
}

int HeadlessFabrik::InnenBreite(Gadget* fenster) {
  auto* info = Info(fenster);
  return info ? info->Ort.w : 0;
}

int HeadlessFabrik::InnenHoehe(Gadget* fenster) {
  auto* info = Info(fenster);
  return info ? info->Ort.h : 0;
}

Platz HeadlessFabrik::Aussen(Gadget* fenster) {
  auto* info = Info(fenster);
  return info ? info->Ort : Platz{};
}

// Only width and height change; x and y stay where they were.
void HeadlessFabrik::SetzeAussenGroesse(Gadget* fenster, int breite, int hoehe) {
  if (auto* info = Info(fenster)) {
    info->Ort.w = breite;
    info->Ort.h = hoehe;
  }
}

void HeadlessFabrik::SetzeOrt(Gadget* gadget, Platz platz) {
  if (auto* info = Info(gadget)) info->Ort = platz;
}

Gadget* HeadlessFabrik::Menue(Gadget* eltern, const std::string& text) {
  return Neu(GadgetArt::kMenue, eltern, {}, text);
}

Gadget* HeadlessFabrik::MenueEintrag(Gadget* menue, const std::string& text, int tag) {
  auto* gadget = Neu(GadgetArt::kMenueEintrag, menue, {}, text);
  gadget->Tag = tag;
  return gadget;
}

void HeadlessFabrik::MenueTrenner(Gadget* menue) { Neu(GadgetArt::kMenueTrenner, menue, {}, ""); }

Gadget* HeadlessFabrik::Werkzeugleiste(Gadget* fenster, int iconKante) {
  // The toolbar's height records the icon edge, and its width stays 0.
  return Neu(GadgetArt::kWerkzeugleiste, fenster, {0, 0, 0, iconKante}, "");
}

Gadget* HeadlessFabrik::Werkzeug(Gadget* leiste, int index, const platform::Image& icon, bool umschalter,
                                 const std::string& tipp) {
  // The item is sized to its icon, and its tip also serves as its text.
  auto* gadget = Neu(GadgetArt::kWerkzeug, leiste, {0, 0, icon.Width(), icon.Height()}, tipp);
  gadget->Index = index;
  gadget->Tipp = tipp;
  gadget->IconLeer = icon.Empty();
  gadget->Umschalter = umschalter;
  return gadget;
}

Gadget* HeadlessFabrik::Panel(Gadget* eltern, Platz platz, Rahmen rahmen, bool maus, int anker) {
  auto* gadget = Neu(GadgetArt::kPanel, eltern, platz, "");
  gadget->Rand = rahmen;
  gadget->Maus = maus;
  gadget->Anker = anker;
  return gadget;
}

Gadget* HeadlessFabrik::Gruppe(Gadget* eltern, const std::string& titel, Platz platz) {
  return Neu(GadgetArt::kGruppe, eltern, platz, titel);
}

Gadget* HeadlessFabrik::Knopf(Gadget* eltern, KnopfArt art, const std::string& text, Platz platz) {
  auto* gadget = Neu(GadgetArt::kKnopf, eltern, platz, text);
  gadget->Knopf = art;
  return gadget;
}

Gadget* HeadlessFabrik::Label(Gadget* eltern, const std::string& text, Platz platz, Ausrichtung ausrichtung,
                              Rahmen rahmen) {
  auto* gadget = Neu(GadgetArt::kLabel, eltern, platz, text);
  gadget->Ausgerichtet = ausrichtung;
  gadget->Rand = rahmen;
  return gadget;
}

Gadget* HeadlessFabrik::Schieber(Gadget* eltern, SchieberArt art, bool senkrecht, Platz platz, int anker) {
  auto* gadget = Neu(GadgetArt::kSchieber, eltern, platz, "");
  gadget->Schieber = art;
  gadget->Senkrecht = senkrecht;
  gadget->Anker = anker;
  return gadget;
}

Gadget* HeadlessFabrik::Combo(Gadget* eltern, Platz platz) {
  return Neu(GadgetArt::kCombo, eltern, platz, "");
}

Gadget* HeadlessFabrik::Fortschritt(Gadget* eltern, Platz platz) {
  return Neu(GadgetArt::kFortschritt, eltern, platz, "");
}

Gadget* HeadlessFabrik::Leinwand(Gadget* eltern, Platz platz, int anker, platform::Canvas* bild) {
  auto* gadget = Neu(GadgetArt::kLeinwand, eltern, platz, "");
  gadget->Anker = anker;
  gadget->Bild = bild;
  return gadget;
}

void HeadlessFabrik::SetzeSchrift(Gadget* gadget, const Schrift& schrift) {
  if (auto* info = Info(gadget)) {
    info->Font = schrift;
    info->HatSchrift = true;
  }
}

// Scans every record in creation order, so the result keeps that order.
std::vector<AufgezeichnetesGadget*> HeadlessFabrik::Kinder(Gadget* eltern, GadgetArt art) const {
  std::vector<AufgezeichnetesGadget*> kinder;
  for (const auto& gadget : gadgets_) {
    if (gadget->Art == art && (!eltern || gadget->Eltern == eltern)) kinder.push_back(gadget.get());
  }
  return kinder;
}

Gadget* HeadlessFabrik::Unterfenster(Gadget* eltern, const std::string& titel, int innenBreite,
                                     int innenHoehe) {
  auto* gadget = Neu(GadgetArt::kUnterfenster, eltern, {0, 0, innenBreite, innenHoehe}, titel);
  // Made hidden: a small window is visible only once the program shows it.
  gadget->SetVisible(false);
  return gadget;
}

Gadget* HeadlessFabrik::Liste(Gadget* eltern, Platz platz) {
  return Neu(GadgetArt::kListe, eltern, platz, "");
}

Gadget* HeadlessFabrik::HtmlAnsicht(Gadget* eltern, Platz platz, int anker) {
  // Stored with the derived type so that AlsHtml finds the HtmlAnzeige side of it.
  auto* gadget = Behalte(std::make_unique<AufgezeichneteHtmlAnsicht>(), GadgetArt::kHtml, eltern, platz, "");
  gadget->Anker = anker;
  return gadget;
}

bool AufgezeichneteHtmlAnsicht::GeheZu(const std::string& pfad) {
  // As the real view: a page that cannot be read leaves the one shown.
  if (!platform::FileExists(pfad)) return false;
  // Only a page that exists is added, so after a failed call Seite still returns the last page
  // reached.
  Seiten.push_back(pfad);
  return true;
}

void HeadlessFabrik::Tastenkuerzel(Gadget* eintrag, const std::vector<std::string>& kuerzel) {
  if (AufgezeichnetesGadget* g = Info(eintrag)) g->Kuerzel = kuerzel;
}

int HeadlessFabrik::Frage(Gadget* /*eltern*/, const std::string& titel, const std::string& text,
                          const std::vector<std::string>& antworten) {
  // Every question is recorded first, even when no answer is prepared.
  Fragen.push_back({titel, text, antworten});
  if (Antworten.empty()) return -1;
  // Answers are used front first: with Antworten {1, 0}, the first question gets 1, the second
  // gets 0 and the third gets -1.
  const int antwort = Antworten.front();
  Antworten.pop_front();
  return antwort;
}

bool HeadlessFabrik::FrageTextUndWahl(Gadget* /*eltern*/, const std::string& titel, TextUndWahl& eingabe) {
  // The proposal is recorded as it came in, before any answer changes eingabe.
  TextFragen.emplace_back(titel, eingabe);
  // With no prepared answer, eingabe stays untouched and the call reports OK.
  if (TextAntworten.empty()) return true;
  const std::optional<TextUndWahl> antwort = TextAntworten.front();
  TextAntworten.pop_front();
  // A prepared nullopt means cancel, and eingabe stays as it was.
  if (!antwort) return false;
  // Only Text and Gewaehlt are taken from the prepared answer; the captions and the list keep the
  // program's values.
  eingabe.Text = antwort->Text;
  eingabe.Gewaehlt = antwort->Gewaehlt;
  return true;
}
