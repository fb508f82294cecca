// SPDX-License-Identifier: GPL-3.0-or-later
// The event table of the application object, the routing of gadget actions and canvas
// clicks, painting by mode, closing windows and the end of the program.
#include "shell/tmy_app.h"

#include <utility>

#include "bars/modus_flags.h"
#include "notation/leinwand.h"
#include "notation/stehbild.h"
#include "notation/takt_malen.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "practice/info_fenster.h"
#include "practice/lauf_flags.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/quiz.h"
#include "practice/tipp_eingabe.h"
#include "practice/uebungs_chronik.h"
#include "score/cairo_bild.h"
#include "shell/drum_editor.h"
#include "shell/editor_form.h"
#include "shell/fortschritt_seite.h"
#include "shell/info_fenster_form.h"
#include "shell/layout_anpassen.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/parameter.h"
#include "shell/such_leisten.h"
#include "shell/such_panel.h"
#include "shell/takt_ziehen.h"
#include "shell/willkommen.h"
#include "sound/audio_input.h"
#include "sound/midi.h"
#include "sound/nachspielen.h"

int MausX = 0;
int MausY = 0;

namespace {

constexpr int kEditor = 1, kUebung = 4, kQuiz = 5, kPartitur = 7, kDrumEditor = 10, kSuche = 11;

std::function<Gadget*()> aktivesFensterHook;
std::function<void()> endeHook;
bool endet = false;
bool schliessenAbgelehnt = false;

bool Sichtbar(Gadget* fenster) { return fenster && fenster->Visible(); }

}  // namespace

// --- TApplet

void TApplet::Run() {
  SetzeEreignisHook([this](const GadgetEreignis& e) { eventhook(static_cast<int>(e.Art), &e, this); });
}

const GadgetEreignis* TApplet::eventhook(int id, const GadgetEreignis* data, TApplet* context) {
  (void)id;
  if (context) context->OnEvent(data);
  return data;
}

// --- TMyApp

TMyApp& TMyApp::Create(const char* title) {
  (void)title;
  Run();
  // Painting the canvas is an event of the canvas gadget as well.
  SetzeZeichenHook([this](platform::Canvas& bild) {
    if (FortschrittSeite::Malt(bild)) {
      StehbildVergessen();
    } else {
      Draw();
    }
  });
  return *this;
}

void TMyApp::OnEvent(const GadgetEreignis* event) {
  if (!event) return;
  const GadgetEreignis& e = *event;
  switch (e.Art) {
    case EreignisArt::kTasteAb:
      // While the welcome shows, its keys open the ways in; no run is there to tap.
      if (e.Quelle == Mdi::Fenster && Willkommen::Taste(e.Daten)) break;
      [[fallthrough]];
    case EreignisArt::kTasteAuf:
      // A key carries the time it went down; the handler may run a little later.
      TippEingabeZu(e.Daten, e.Art == EreignisArt::kTasteAb, e.Zeit > 0 ? e.Zeit : MillisecsGenau());
      break;
    case EreignisArt::kFensterZu:
      CloseApp(e);
      break;
    case EreignisArt::kProgrammEnde:
      ProgrammEnde();
      break;
    case EreignisArt::kGadgetAktion:
      GadgetAction(e);
      break;
    case EreignisArt::kGadgetAuswahl:
      if (FortschrittSeite::Gehoert(e.Quelle)) break;  // its list only shows the worst bars
      LektionenBrowser::Event(e);
      break;
    case EreignisArt::kMenueAktion: {
      // Whatever the command, a running bar falls silent first.
      bool drumsSpielten = false;
      if (AktModus == kDrumEditor) {
        drumsSpielten = DrumEditor::Anhalten();
      } else if (e.Daten != Mdi::MENU_CLOSE && e.Daten != Mdi::MENU_EXIT &&
                 !(AktModus == kUebung && !LaufGeht())) {
        // Closing and quitting stop the run themselves; stopping it here first would book
        // the bar twice and the rating page would disagree with the overall figure the
        // panel showed. A stopped run is silent already and keeps its bar and taps.
        StopNachspielen();
      }
      Mdi::MenuAction(e.Daten);
      if (AktModus == kEditor) EditorForm::NachMenue();
      DrumEditor::NachMenue(drumsSpielten);
    } break;
    case EreignisArt::kMausAb:
      ActionMausDown(e);
      break;
    case EreignisArt::kMausAuf:
      if (AktModus == kSuche) {
        if (e.Quelle && e.Quelle == Mdi::Leinwand) {
          MausX = e.X;
          MausY = e.Y;
        }
        TaktZiehen(3);
      }
      break;
    case EreignisArt::kMausBewegt:
      if (e.Quelle && e.Quelle == Mdi::Leinwand) {
        MausX = e.X;
        MausY = e.Y;
        if (AktModus == kSuche) TaktZiehen(2);
      }
      break;
    case EreignisArt::kMausRad:
      if (AktModus == kSuche && e.Quelle && e.Quelle == Mdi::Leinwand) SuchRad(e.X, e.Daten);
      if (AktModus == kPartitur && e.Quelle && e.Quelle == Mdi::Leinwand) VorschauRad(e.Daten);
      break;
    case EreignisArt::kFensterGroesse:
      // Only the main window lays itself out; the small windows have a fixed size.
      if (e.Quelle && e.Quelle == Mdi::Fenster) LayoutAnpassen();
      break;
  }
}

void TMyApp::Draw() {
  if (platform::Canvas* bild = Mdi::LeinwandBild()) SetzeLeinwand(bild);
  platform::Canvas& c = Leinwand();
  if (TaktAnzeigen <= 0) {
    StehbildVergessen();
    if (Willkommen::Sichtbar()) {
      Willkommen::Malen(c);
    } else {
      Willkommen::Vergessen();
      c.Clear(232, 232, 232);
    }
    return;
  }
  // Something is open; the history may have grown when the welcome shows again.
  Willkommen::Vergessen();
  if (AktModus < kQuiz) {
    // The standing bar comes from its kept picture; only the cursor and markers are new.
    c.SetBlend(platform::Blend::kAlpha);
    MeldeLeinwandAenderung(MaleTaktMitStehbild());
  } else {
    StehbildVergessen();  // the other pictures take the whole canvas
    if (AktModus == kPartitur) {
      CairoBild();
    } else if (AktModus == kSuche) {
      MaleSuchleisten();
    } else if (AktModus == kDrumEditor) {
      MaleDrumGrid();
    } else {
      MaleQuiz();
    }
  }
  // Key taps must reach the program, not a button the user clicked last.
  if (AktModus == kUebung && Mdi::Fabrik() && Mdi::Leinwand) Mdi::Fabrik()->Fokus(Mdi::Leinwand);
}

void TMyApp::CloseApp(const GadgetEreignis& event) {
  Gadget* quelle = event.Quelle;
  if (!quelle) return;
  if (quelle == Mdi::Fenster) {
    // An unsaved bar or drum pattern: the user may cancel, and the window stays open.
    if (!EditorForm::Verlassen() || !DrumEditor::Verlassen()) {
      schliessenAbgelehnt = true;
      return;
    }
    ProgrammEnde();
    return;
  }
  // Windows are only hidden, never destroyed; the main window is usable again. Closing the
  // lesson information starts a waiting practice run 300 ms later.
  if (quelle == InfoFenster::Fenster) {
    InfoFenster::Geschlossen();
  } else if (quelle == LektionenBrowser::Fenster) {
    LektionenBrowser::Geschlossen();
  } else if (quelle == FortschrittSeite::Fenster) {
    FortschrittSeite::Geschlossen();
  } else if (quelle == ParameterFenster) {
    Parameter::Abbrechen();
  } else {
    if (Mdi::Fenster) Mdi::Fenster->SetEnabled(true);
    quelle->SetVisible(false);
  }
}

void TMyApp::GadgetAction(const GadgetEreignis& event) {
  // Routed by the window the user works in, not by the window of the source.
  Gadget* w = AktivesFenster();
  if (!w) return;
  if (w == Mdi::Fenster) {
    Mdi::Event(event);
  } else if (w == InfoFenster::Fenster) {
    InfoFenster::Event(event.Quelle);
  } else if (w == LektionenBrowser::Fenster) {
    LektionenBrowser::Event(event);
  } else if (w == FortschrittSeite::Fenster) {
    FortschrittSeite::Event(event);
  } else if (w == ParameterFenster) {
    Parameter::Event(event);
  }
}

void TMyApp::ActionMausDown(const GadgetEreignis& event) {
  if (!event.Quelle) return;
  if (event.Quelle == Mdi::Leinwand) {
    // A press without a move before it (a touch) still counts where it happened.
    MausX = event.X;
    MausY = event.Y;
    if (Willkommen::Klick(MausX, MausY)) return;
    if (AktModus == kQuiz) QuizKlick(MausX, MausY);
    if (AktModus == kEditor) EditorForm::MausKlick(MausX, MausY);
    if (AktModus == kDrumEditor) DrumGridKlick(MausX, MausY, event.Daten);
    if (AktModus == kSuche) TaktZiehen(1);
    if (AktModus == kPartitur) VorschauKlick(MausX);
    return;
  }
  // The picture buttons of the editor and of the search; each takes only its own.
  if (!EditorForm::BildGedrueckt(event.Quelle)) SuchBildGedrueckt(event.Quelle);
}

// --- windows and the end

Gadget* AktivesFenster() {
  if (aktivesFensterHook) {
    if (Gadget* w = aktivesFensterHook()) return w;
  }
  // A small window shown over the main window disables it: that one has the user.
  if (Sichtbar(InfoFenster::Fenster)) return InfoFenster::Fenster;
  if (Sichtbar(LektionenBrowser::Fenster)) return LektionenBrowser::Fenster;
  if (Sichtbar(FortschrittSeite::Fenster)) return FortschrittSeite::Fenster;
  if (Sichtbar(ParameterFenster)) return ParameterFenster;
  return Mdi::Fenster;
}

void SetzeAktivesFensterHook(std::function<Gadget*()> hook) { aktivesFensterHook = std::move(hook); }

void ProgrammEnde() {
  if (endet) return;
  endet = true;
  // Quitting in the middle of a run, in whatever way, keeps the run in the history.
  if (AktModus == kUebung || AktModus == kQuiz) OffenenLaufBuchen();
  MIDI::Close();
  if (MikrofonAn == 1) {
    AudioAufnahmeStoppen();
    AudioEingangSchliessen();
    MikrofonAn = 0;
  }
  // The canvas goes with the window, which the front end tears down after its loop.
  if (endeHook) endeHook();
}

void SetzeProgrammEndeHook(std::function<void()> hook) {
  endeHook = std::move(hook);
  endet = false;
}

bool ProgrammEndet() { return endet; }

bool SchliessenAbgelehnt() {
  const bool abgelehnt = schliessenAbgelehnt;
  schliessenAbgelehnt = false;
  return abgelehnt;
}
