// SPDX-License-Identifier: GPL-3.0-or-later
// A gadget factory without a window: every gadget records how it was made (kind, parent,
// position, text, tag, tip, style) and its state, so tests and the command line can build
// the same windows as the program and look at them.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/gadget_fabrik.h"

enum class GadgetArt {
  kFenster,
  kMenue,
  kMenueEintrag,
  kMenueTrenner,
  kWerkzeugleiste,
  kWerkzeug,
  kPanel,
  kKnopf,
  kLabel,
  kSchieber,
  kCombo,
  kFortschritt,
  kLeinwand,
  kUnterfenster,
  kListe,
  kHtml,
  kGruppe,
};

class AufgezeichnetesGadget : public HeadlessGadget {
 public:
  GadgetArt Art = GadgetArt::kPanel;
  AufgezeichnetesGadget* Eltern = nullptr;
  Platz Ort;
  int Anker = kAnkerStandard;
  int Tag = 0;           // menu entries: the number the menu command receives
  int Index = 0;         // toolbar items: the item's index
  std::string Tipp;      // toolbar items, and the tips of other gadgets
  bool IconLeer = true;  // toolbar items: no picture
  bool Umschalter = false;
  Rahmen Rand = Rahmen::kKeiner;
  Ausrichtung Ausgerichtet = Ausrichtung::kLinks;
  bool Maus = false;
  KnopfArt Knopf = KnopfArt::kDruck;
  SchieberArt Schieber = SchieberArt::kSpur;
  bool Senkrecht = false;
  Schrift Font;
  bool HatSchrift = false;
  platform::Canvas* Bild = nullptr;
  std::vector<std::string> Kuerzel;  // menu entries: their key combinations

  // A combo box's text is the text of its selected item, as in the window.
  std::string Text() const override;
};

// The headless HTML view: takes any page that can be read and remembers where it went.
class AufgezeichneteHtmlAnsicht : public AufgezeichnetesGadget, public HtmlAnzeige {
 public:
  bool GeheZu(const std::string& pfad) override;
  std::string Seite() const override { return Seiten.empty() ? std::string() : Seiten.back(); }

  std::vector<std::string> Seiten;  // every page shown, in order
};

class HeadlessFabrik : public GadgetFabrik {
 public:
  Gadget* Fenster(const std::string& titel, int innenBreite, int innenHoehe) override;
  int InnenBreite(Gadget* fenster) override;
  // A window here has no bars: as a whole it is its client area.
  int InnenHoehe(Gadget* fenster) override;
  Platz Aussen(Gadget* fenster) override;
  void SetzeAussenGroesse(Gadget* fenster, int breite, int hoehe) override;
  void SetzeOrt(Gadget* gadget, Platz platz) override;
  void Fokus(Gadget* gadget) override { fokus_ = gadget; }
  Gadget* Menue(Gadget* eltern, const std::string& text) override;
  Gadget* MenueEintrag(Gadget* menue, const std::string& text, int tag) override;
  void MenueTrenner(Gadget* menue) override;
  Gadget* Werkzeugleiste(Gadget* fenster, int iconKante) override;
  Gadget* Werkzeug(Gadget* leiste, int index, const platform::Image& icon, bool umschalter,
                   const std::string& tipp) override;
  Gadget* Panel(Gadget* eltern, Platz platz, Rahmen rahmen, bool maus, int anker) override;
  Gadget* Gruppe(Gadget* eltern, const std::string& titel, Platz platz) override;
  Gadget* Knopf(Gadget* eltern, KnopfArt art, const std::string& text, Platz platz) override;
  Gadget* Label(Gadget* eltern, const std::string& text, Platz platz, Ausrichtung ausrichtung,
                Rahmen rahmen) override;
  Gadget* Schieber(Gadget* eltern, SchieberArt art, bool senkrecht, Platz platz, int anker) override;
  Gadget* Combo(Gadget* eltern, Platz platz) override;
  Gadget* Fortschritt(Gadget* eltern, Platz platz) override;
  Gadget* Leinwand(Gadget* eltern, Platz platz, int anker, platform::Canvas* bild) override;
  void SetzeSchrift(Gadget* gadget, const Schrift& schrift) override;
  Gadget* Unterfenster(Gadget* eltern, const std::string& titel, int innenBreite, int innenHoehe) override;
  Gadget* Liste(Gadget* eltern, Platz platz) override;
  Gadget* HtmlAnsicht(Gadget* eltern, Platz platz, int anker) override;
  void Tastenkuerzel(Gadget* eintrag, const std::vector<std::string>& kuerzel) override;
  // Answers with the prepared answers in order, then with -1 (closed unanswered).
  int Frage(Gadget* eltern, const std::string& titel, const std::string& text,
            const std::vector<std::string>& antworten) override;

  // Records the question; answers with the next prepared answer (nullopt: cancelled), or,
  // when none is prepared, with the proposal as it stands (OK pressed at once).
  bool FrageTextUndWahl(Gadget* eltern, const std::string& titel, TextUndWahl& eingabe) override;
  std::vector<std::pair<std::string, TextUndWahl>> TextFragen;
  std::deque<std::optional<TextUndWahl>> TextAntworten;

  // A question the program asked, and the answers prepared for the next ones.
  struct GestellteFrage {
    std::string titel, text;
    std::vector<std::string> antworten;
  };
  std::vector<GestellteFrage> Fragen;
  std::deque<int> Antworten;

  // The gadget that got the keyboard focus last (nullptr: none yet).
  Gadget* MitFokus() const { return fokus_; }
  // Every gadget in the order it was made.
  const std::vector<std::unique_ptr<AufgezeichnetesGadget>>& Alle() const { return gadgets_; }
  // The record of a gadget of this factory; nullptr for anything else.
  static AufgezeichnetesGadget* Info(Gadget* gadget);
  // The gadgets of that kind whose parent is `eltern` (any parent for nullptr).
  std::vector<AufgezeichnetesGadget*> Kinder(Gadget* eltern, GadgetArt art) const;

 private:
  AufgezeichnetesGadget* Neu(GadgetArt art, Gadget* eltern, Platz platz, const std::string& text);
  AufgezeichnetesGadget* Behalte(std::unique_ptr<AufgezeichnetesGadget> gadget, GadgetArt art, Gadget* eltern,
                                 Platz platz, const std::string& text);
  std::vector<std::unique_ptr<AufgezeichnetesGadget>> gadgets_;
  Gadget* fokus_ = nullptr;
};
