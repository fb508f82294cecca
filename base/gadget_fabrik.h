// SPDX-License-Identifier: GPL-3.0-or-later
// The window toolkit as the program logic sees it: a factory that makes the gadgets of a
// window (Qt in the program, recorded headless gadgets in tests), the event hook every
// gadget reports to, the canvas painting hook and the hook the 250 Hz timer calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/gadget.h"
#include "platform/canvas.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

// Position and size of a gadget in its parent's client area.
struct Platz {
  int x = 0, y = 0, w = 0, h = 0;
};

// Layout anchoring: the edges of the parent a gadget keeps its distance to. Left and top
// alone (the default) keep it where it is; left and right (top and bottom) stretch it.
enum Anker : int {
  kAnkerLinks = 1,
  kAnkerOben = 2,
  kAnkerRechts = 4,
  kAnkerUnten = 8,
  kAnkerStandard = kAnkerLinks | kAnkerOben,
};

enum class Rahmen { kKeiner, kEingesunken };
enum class Ausrichtung { kLinks, kMitte, kRechts };

enum class KnopfArt {
  kDruck,       // push button
  kUmschalter,  // stays pressed until pressed again
  kRadio,       // push-like radio button: one of its siblings is pressed
  kStandard,    // push button that the Enter key presses (a small window's default)
  kOption,      // round radio button with its text beside it: one of its siblings is chosen
  kHaken,       // check box with its text beside it
};

enum class SchieberArt {
  kStepper,     // small up/down stepper
  kSpur,        // horizontal track bar
  kRollbalken,  // scroll bar
};

// The HTML view of a gadget made by GadgetFabrik::HtmlAnsicht: shows a local HTML file with
// its pictures and style sheet, found relative to the page's folder.
class HtmlAnzeige {
 public:
  virtual ~HtmlAnzeige() = default;
  // Goes to the page; false (the page shown so far stays) when it cannot be read.
  virtual bool GeheZu(const std::string& pfad) = 0;
  // The path of the page shown; "" before the first one.
  virtual std::string Seite() const = 0;
};

// The HTML view behind a gadget; nullptr for any other gadget.
inline HtmlAnzeige* AlsHtml(Gadget* gadget) { return dynamic_cast<HtmlAnzeige*>(gadget); }

// Font kinds: 1 the system's dialog font, 3 the Arial family.
struct Schrift {
  int Art = 1;
  int Punkte = 10;
  bool Fett = false;
};

// A text and a choice asked for together (FrageTextUndWahl).
struct TextUndWahl {
  std::string TextFrage;  // caption of the text field
  std::string Text;       // proposed, then answered
  std::string WahlFrage;  // caption of the list
  std::vector<std::string> Wahl;
  int Gewaehlt = 0;  // index into Wahl
};

class GadgetFabrik {
 public:
  virtual ~GadgetFabrik() = default;

  // A top-level window with title bar, menu bar and status bar, resizable, centred on the
  // desktop, whose client area has the given size.
  virtual Gadget* Fenster(const std::string& titel, int innenBreite, int innenHoehe) = 0;
  virtual int InnenBreite(Gadget* fenster) = 0;
  virtual int InnenHoehe(Gadget* fenster) = 0;
  // Position and size of a window as a whole (menu, tool and status bars included), and
  // resizing it as a whole, keeping its position.
  virtual Platz Aussen(Gadget* fenster) = 0;
  virtual void SetzeAussenGroesse(Gadget* fenster, int breite, int hoehe) = 0;
  // Moves and sizes a gadget in its parent's client area.
  virtual void SetzeOrt(Gadget* gadget, Platz platz) = 0;
  // Gives a gadget the keyboard focus (key presses still reach the window's event).
  virtual void Fokus(Gadget* gadget) = 0;

  // A menu in the window's menu bar (parent = the window) or a sub-menu (parent = a menu).
  virtual Gadget* Menue(Gadget* eltern, const std::string& text) = 0;
  // A command entry carrying its tag; SetPressed shows or removes a check mark.
  virtual Gadget* MenueEintrag(Gadget* menue, const std::string& text, int tag) = 0;
  virtual void MenueTrenner(Gadget* menue) = 0;

  // The window's toolbar and its items, one per icon, addressed by their index. A small
  // window (Unterfenster) gets it above its client area, which keeps its size; SetColour
  // gives the toolbar a background.
  virtual Gadget* Werkzeugleiste(Gadget* fenster, int iconKante) = 0;
  virtual Gadget* Werkzeug(Gadget* leiste, int index, const platform::Image& icon, bool umschalter,
                           const std::string& tipp) = 0;

  // A panel; SetColour gives it a background, SetPicture a centred picture. With `maus`
  // a mouse press on it is reported (the picture buttons of the editor and the search).
  virtual Gadget* Panel(Gadget* eltern, Platz platz, Rahmen rahmen, bool maus,
                        int anker = kAnkerStandard) = 0;
  // A group box: a frame with a title (SetText); its children are placed inside the frame,
  // below the title.
  virtual Gadget* Gruppe(Gadget* eltern, const std::string& titel, Platz platz) = 0;
  // Buttons show a centred picture instead of their text once SetPicture gives them one.
  virtual Gadget* Knopf(Gadget* eltern, KnopfArt art, const std::string& text, Platz platz) = 0;
  virtual Gadget* Label(Gadget* eltern, const std::string& text, Platz platz, Ausrichtung ausrichtung,
                        Rahmen rahmen) = 0;
  virtual Gadget* Schieber(Gadget* eltern, SchieberArt art, bool senkrecht, Platz platz,
                           int anker = kAnkerStandard) = 0;
  virtual Gadget* Combo(Gadget* eltern, Platz platz) = 0;
  virtual Gadget* Fortschritt(Gadget* eltern, Platz platz) = 0;
  // The drawing canvas: shows the pixels of `bild`, which it resizes to its own size.
  virtual Gadget* Leinwand(Gadget* eltern, Platz platz, int anker, platform::Canvas* bild) = 0;

  virtual void SetzeSchrift(Gadget* gadget, const Schrift& schrift) = 0;
  // Paints the canvas gadget at once instead of with the next screen refresh (the search
  // strips follow their scroll bars while they are dragged). Headless there is no screen.
  virtual void ZeichneJetzt(Gadget* leinwand) { (void)leinwand; }

  // A small window over `eltern` (title bar, tool-window frame, no menu), centred on it
  // when shown, made hidden. Shown, it stays usable while `eltern` is disabled.
  virtual Gadget* Unterfenster(Gadget* eltern, const std::string& titel, int innenBreite, int innenHoehe) = 0;
  // A list box of text items; the user's choice is reported as kGadgetAuswahl.
  virtual Gadget* Liste(Gadget* eltern, Platz platz) = 0;
  // An HTML view (reached through AlsHtml).
  virtual Gadget* HtmlAnsicht(Gadget* eltern, Platz platz, int anker = kAnkerStandard) = 0;

  // Key combinations ("Ctrl+Z", "Ctrl+Shift+Z") that choose a menu entry while its window
  // is active, as long as the entry is enabled.
  virtual void Tastenkuerzel(Gadget* eintrag, const std::vector<std::string>& kuerzel) = 0;
  // A question in a small modal window over the window of `eltern`, with one button per
  // answer (texts as tokens; the first answer is the default, the last one what Escape
  // chooses). Returns the index of the answer chosen, -1 when closed without one.
  virtual int Frage(Gadget* eltern, const std::string& titel, const std::string& text,
                    const std::vector<std::string>& antworten) = 0;
  // Asks for a line of text and one choice of a list in a small modal window over the
  // window of `eltern`, with OK and Cancel: `eingabe` brings the captions (tokens), the
  // proposed text and the choice shown first, and takes the answer. Returns false, leaving
  // `eingabe` as it was, when the user cancels.
  virtual bool FrageTextUndWahl(Gadget* eltern, const std::string& titel, TextUndWahl& eingabe) = 0;
};

// What a gadget reports: the kinds of the toolkit's event model.
enum class EreignisArt {
  kTasteAb,  // Daten = key code; a held key's auto-repeat is not reported
  kTasteAuf,
  kFensterZu,       // Quelle = the window whose close button was pressed
  kFensterGroesse,  // Quelle = the window
  kGadgetAktion,    // buttons, sliders (Daten = position), combo boxes (Daten = item),
                    // toolbar (Quelle = the toolbar, Daten = item index)
  kMenueAktion,     // Daten = the entry's tag
  kMausAb,          // Daten = mouse button (1 left, 2 right, 3 middle); X, Y in the gadget
  kMausAuf,
  kMausBewegt,
  kMausRad,        // Daten = the wheel's turn, 120 per notch, positive away from the user
  kGadgetAuswahl,  // list boxes: Daten = the item the user selected
  kProgrammEnde,   // the application is told to end (session end, the toolkit quits)
};

struct GadgetEreignis {
  EreignisArt Art = EreignisArt::kGadgetAktion;
  Gadget* Quelle = nullptr;
  int Daten = 0;
  int X = 0;
  int Y = 0;
  double Zeit = 0;  // a key: when it went down or up on the monotonic clock (ms), 0: unknown
};

using EreignisHook = std::function<void(const GadgetEreignis&)>;

// The one hook that receives every gadget event; none installed means events go nowhere.
void SetzeEreignisHook(EreignisHook hook);
// A hook that sees every event before that one and passes it on unchanged.
void SetzeVorEreignisHook(EreignisHook hook);
void MeldeEreignis(const GadgetEreignis& ereignis);
// How many events were reported so far: a window that sees it change knows something may
// have changed what it shows.
long EreignisZahl();

// Painting the canvas. The hook paints by mode; without one the canvas shows the grey of
// a window that shows no bar.
void SetzeZeichenHook(std::function<void(platform::Canvas&)> hook);

// What a painting changed on the canvas: everything, or only the rectangles (pixels of the
// canvas) listed, none when the list is empty.
struct LeinwandAenderung {
  bool alles = true;
  std::vector<platform::PixelRect> bereiche;
};
// Paints the canvas through the hook; what it changed is everything unless the hook said
// less with MeldeLeinwandAenderung while it painted.
LeinwandAenderung ZeichneLeinwand(platform::Canvas& bild);
void MeldeLeinwandAenderung(LeinwandAenderung aenderung);

// The work of one timer tick, called 250 times a second by the window; none installed
// means the tick only asks for a repaint.
void SetzeTaktHook(std::function<void()> hook);
void RufeTaktHook();
