// SPDX-License-Identifier: GPL-3.0-or-later
// The gadget factory of the program: Qt widgets for every gadget kind. It owns the
// windows it makes and the gadgets; the windows go first.
#pragma once

#include <memory>
#include <vector>

#include "base/gadget_fabrik.h"

class HauptFenster;
class LeinwandWidget;
class QtGadget;
class QWidget;

class QtGadgetFabrik : public GadgetFabrik {
 public:
  QtGadgetFabrik();
  ~QtGadgetFabrik() override;

  Gadget* Fenster(const std::string& titel, int innenBreite, int innenHoehe) override;
  int InnenBreite(Gadget* fenster) override;
  int InnenHoehe(Gadget* fenster) override;
  Platz Aussen(Gadget* fenster) override;
  void SetzeAussenGroesse(Gadget* fenster, int breite, int hoehe) override;
  void SetzeOrt(Gadget* gadget, Platz platz) override;
  void Fokus(Gadget* gadget) override;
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
  void ZeichneJetzt(Gadget* leinwand) override;
  Gadget* Unterfenster(Gadget* eltern, const std::string& titel, int innenBreite, int innenHoehe) override;
  Gadget* Liste(Gadget* eltern, Platz platz) override;
  Gadget* HtmlAnsicht(Gadget* eltern, Platz platz, int anker) override;
  void Tastenkuerzel(Gadget* eintrag, const std::vector<std::string>& kuerzel) override;
  int Frage(Gadget* eltern, const std::string& titel, const std::string& text,
            const std::vector<std::string>& antworten) override;
  bool FrageTextUndWahl(Gadget* eltern, const std::string& titel, TextUndWahl& eingabe) override;

  // Shows every text again in the active language (after a change of AktSprache).
  void Relokalisiere();

  // The window the factory made first, its status line gadget, the canvas widget.
  HauptFenster* ErstesFenster() const;
  Gadget* StatusZeile() const { return statusZeile_; }
  LeinwandWidget* LeinwandAnzeige() const { return leinwand_; }

  // The widget behind a gadget of this factory (nullptr for anything else).
  static QWidget* WidgetVon(Gadget* gadget);

 private:
  template <class T>
  T* Behalte(std::unique_ptr<T> gadget);
  // Places a child in its parent's client area (inside a panel's border) with its anchors.
  static void Platziere(QWidget* widget, Gadget* eltern, Platz platz, int anker);

  std::vector<std::unique_ptr<QtGadget>> gadgets_;
  std::vector<std::unique_ptr<HauptFenster>> fenster_;
  std::vector<std::unique_ptr<QWidget>> nebenFenster_;  // the small windows (no Qt parent)
  Gadget* statusZeile_ = nullptr;
  LeinwandWidget* leinwand_ = nullptr;
};
