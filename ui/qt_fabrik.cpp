// SPDX-License-Identifier: GPL-3.0-or-later
// Making the Qt widget of each gadget kind and putting it in place.
#include "ui/qt_fabrik.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>

#include "base/localization.h"
#include "platform/png_image.h"
#include "ui/haupt_fenster.h"
#include "ui/html/html_view.h"
#include "ui/leinwand_widget.h"
#include "ui/lektionen_browser_gadgets.h"
#include "ui/parameter_gadgets.h"
#include "ui/qt_gadget.h"
#include "ui/stepper_widget.h"
#include "ui/text_und_wahl_dialog.h"

namespace {

// Yields null for any gadget that is not a Qt gadget, so every caller below has to handle a
// missing widget.
QtGadget* AlsQt(Gadget* gadget) { return dynamic_cast<QtGadget*>(gadget); }

// Inside a bordered panel or a group box, coordinates start inside the border (and below
// a group box's title).
QPoint Innenversatz(QWidget* behaelter) {
  // For any other container, such as a plain window's client area, the offset is zero.
  if (qobject_cast<QFrame*>(behaelter) || qobject_cast<QGroupBox*>(behaelter))
    return behaelter->contentsRect().topLeft();
  return {0, 0};
}

// The widget that children of eltern go into, or null when eltern is not a Qt gadget.
QWidget* Behaelter(Gadget* eltern) {
  QtGadget* g = AlsQt(eltern);
  return g ? g->Behaelter() : nullptr;
}

QPixmap Icon(const platform::Image& icon, int kante) {
  if (icon.Empty()) {
    // A blank icon keeps the item as wide as the others.
    QPixmap leer(kante, kante);
    leer.fill(Qt::transparent);
    return leer;
  }
  // The QImage only wraps the image's pixels; copy() makes a deep copy, so the pixmap does not
  // depend on that buffer afterwards.
  return QPixmap::fromImage(
      QImage(icon.Data(), icon.Width(), icon.Height(), icon.Stride(), QImage::Format_ARGB32_Premultiplied)
          .copy());
}

// The icon, and its version of twice the size for dense screens where it has one.
QIcon IconMitDoppelt(const platform::Image& icon, int kante) {
  // With kante 24, the normal pixmap is 24 px and the double one 48 px; a device pixel ratio of 2
  // makes Qt draw the 48 px one at the same 24 px logical size.
  QIcon ergebnis(Icon(icon, kante));
  if (const platform::Image* doppelt = icon.Twice()) {
    QPixmap gross = Icon(*doppelt, 2 * kante);
    gross.setDevicePixelRatio(2);
    ergebnis.addPixmap(gross);
  }
  return ergebnis;
}

}  // namespace

QtGadgetFabrik::QtGadgetFabrik() = default;

QtGadgetFabrik::~QtGadgetFabrik() {
  // The widgets refer to their gadgets (events); they must go first.
  nebenFenster_.clear();
  fenster_.clear();
  gadgets_.clear();
}

template <class T>
T* QtGadgetFabrik::Behalte(std::unique_ptr<T> gadget) {
  // The factory owns every gadget; the raw pointer it hands out stays valid until the factory is
  // destroyed, because only the unique_ptr moves into the vector.
  T* roh = gadget.get();
  gadgets_.push_back(std::move(gadget));
  return roh;
}

QWidget* QtGadgetFabrik::WidgetVon(Gadget* gadget) {
  QtGadget* g = AlsQt(gadget);
  if (!g) return nullptr;
  // An action gadget is not a widget; its menu is returned instead, and Menue, MenueEintrag and
  // MenueTrenner expect that menu as the parent.
  if (auto* aktion = dynamic_cast<QtAktionGadget*>(g)) return aktion->Menue();
  return g->Widget();
}

HauptFenster* QtGadgetFabrik::ErstesFenster() const {
  return fenster_.empty() ? nullptr : fenster_.front().get();
}

void QtGadgetFabrik::Platziere(QWidget* widget, Gadget* eltern, Platz platz, int anker) {
  // A null parent leaves the widget without a parent.
  QWidget* behaelter = Behaelter(eltern);
  widget->setParent(behaelter);
  const QPoint versatz = Innenversatz(behaelter);
  // The place is given relative to the container's inside, so a group box child at y 0 lands below
  // the title.
  widget->setGeometry(platz.x + versatz.x(), platz.y + versatz.y(), platz.w, platz.h);
  // The anchor is stored as a dynamic property on the widget.
  widget->setProperty("anker", anker);
  // A child added to a parent that is already on screen stays hidden until it is shown explicitly.
  widget->setVisible(true);
}

Gadget* QtGadgetFabrik::Fenster(const std::string& titel, int innenBreite, int innenHoehe) {
  fenster_.push_back(std::make_unique<HauptFenster>(innenBreite, innenHoehe));
  HauptFenster* fenster = fenster_.back().get();
  auto* gadget = Behalte(std::make_unique<QtFensterGadget>(fenster, fenster->Innen()));
  fenster->SetzeGadget(gadget);
  gadget->SetText(titel);
  // Only the first window's status label becomes the status line gadget; later windows keep theirs
  // unused.
  if (!statusZeile_) statusZeile_ = Behalte(std::make_unique<QtLabelGadget>(fenster->StatusLabel()));
  // The client size is set once the title is in place.
  fenster->SetzeInnenGroesse(QSize(innenBreite, innenHoehe));
  return gadget;
}

int QtGadgetFabrik::InnenBreite(Gadget* fenster) {
  QWidget* innen = Behaelter(fenster);
  // A gadget without a container reports a width of 0, just as InnenHoehe reports a height of 0.
  return innen ? innen->width() : 0;
}

int QtGadgetFabrik::InnenHoehe(Gadget* fenster) {
  QWidget* innen = Behaelter(fenster);
  return innen ? innen->height() : 0;
}

Platz QtGadgetFabrik::Aussen(Gadget* fenster) {
  QWidget* w = WidgetVon(fenster);
  // An empty Platz when the gadget has no widget.
  if (!w) return {};
  return {w->x(), w->y(), w->width(), w->height()};
}

void QtGadgetFabrik::SetzeAussenGroesse(Gadget* fenster, int breite, int hoehe) {
  if (QWidget* w = WidgetVon(fenster)) w->resize(breite, hoehe);
}

void QtGadgetFabrik::SetzeOrt(Gadget* gadget, Platz platz) {
  QWidget* widget = WidgetVon(gadget);
  if (!widget) return;
  // The same inner offset as in Platziere, so moving a gadget to a Platz puts it where placing it
  // there first would have.
  const QPoint versatz = widget->parentWidget() ? Innenversatz(widget->parentWidget()) : QPoint(0, 0);
  widget->setGeometry(platz.x + versatz.x(), platz.y + versatz.y(), platz.w, platz.h);
}

void QtGadgetFabrik::Fokus(Gadget* gadget) {
  QWidget* widget = WidgetVon(gadget);
  // Focus is only set when it is missing, so a gadget that already has it gets no new focus
  // events.
  if (widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

Gadget* QtGadgetFabrik::Menue(Gadget* eltern, const std::string& text) {
  QMenu* menue = nullptr;
  if (auto* fenster = qobject_cast<QMainWindow*>(WidgetVon(eltern))) {
    // Under a main window the menu goes into the menu bar, under a menu it becomes a submenu; any
    // other parent gives no menu and nullptr.
    menue = fenster->menuBar()->addMenu(QString());
  } else if (auto* oben = qobject_cast<QMenu*>(WidgetVon(eltern))) {
    menue = oben->addMenu(QString());
  }
  if (!menue) return nullptr;
  auto* gadget =
      Behalte(std::make_unique<QtAktionGadget>(menue->menuAction(), QtAktionGadget::Rolle::kMenue, menue));
  // The menu is made with an empty title; its text comes from the gadget's SetText.
  gadget->SetText(text);
  return gadget;
}

Gadget* QtGadgetFabrik::MenueEintrag(Gadget* menue, const std::string& text, int tag) {
  auto* oben = qobject_cast<QMenu*>(WidgetVon(menue));
  if (!oben) return nullptr;
  QAction* aktion = oben->addAction(QString());
  auto* gadget = Behalte(std::make_unique<QtAktionGadget>(aktion, QtAktionGadget::Rolle::kEintrag));
  // The tag of the entry goes out as the first value of the menu event.
  QObject::connect(aktion, &QAction::triggered, aktion, [gadget, tag] {
    MeldeEreignis({EreignisArt::kMenueAktion, gadget, tag, 0, 0});
  });
  gadget->SetText(text);
  return gadget;
}

void QtGadgetFabrik::MenueTrenner(Gadget* menue) {
  if (auto* oben = qobject_cast<QMenu*>(WidgetVon(menue))) oben->addSeparator();
}

Gadget* QtGadgetFabrik::Werkzeugleiste(Gadget* fenster, int iconKante) {
  // A side window builds its toolbar itself, so that its client area keeps its size.
  if (auto* neben = dynamic_cast<NebenFenster*>(WidgetVon(fenster)))
    return Behalte(std::make_unique<QtLeisteGadget>(neben->NeueWerkzeugleiste(iconKante)));
  auto* haupt = qobject_cast<QMainWindow*>(WidgetVon(fenster));
  if (!haupt) return nullptr;
  QToolBar* leiste = haupt->addToolBar(QString());
  leiste->setMovable(false);
  leiste->setFloatable(false);
  leiste->setIconSize(QSize(iconKante, iconKante));
  // Hiding the toggle action keeps the main window's context menu from offering to hide the
  // toolbar.
  leiste->toggleViewAction()->setVisible(false);
  auto* gadget = Behalte(std::make_unique<QtLeisteGadget>(leiste));
  // The toolbar changes the height around the client area.
  if (auto* h = dynamic_cast<HauptFenster*>(haupt)) h->SetzeInnenGroesse(h->Innen()->size());
  return gadget;
}

Gadget* QtGadgetFabrik::Werkzeug(Gadget* leiste, int index, const platform::Image& icon, bool umschalter,
                                 const std::string& tipp) {
  auto* bar = qobject_cast<QToolBar*>(WidgetVon(leiste));
  if (!bar) return nullptr;
  // The icon takes the toolbar's icon size as its edge, so blank and double icons match it.
  QAction* aktion = bar->addAction(IconMitDoppelt(icon, bar->iconSize().width()), QString());
  aktion->setCheckable(umschalter);
  auto* gadget = Behalte(std::make_unique<QtAktionGadget>(aktion, QtAktionGadget::Rolle::kWerkzeug));
  // The program hears of a toolbar item as an event of the toolbar with the item's index.
  QObject::connect(aktion, &QAction::triggered, aktion, [leiste, index] {
    MeldeEreignis({EreignisArt::kGadgetAktion, leiste, index, 0, 0});
  });
  gadget->SetText(tipp);
  return gadget;
}

Gadget* QtGadgetFabrik::Panel(Gadget* eltern, Platz platz, Rahmen rahmen, bool maus, int anker) {
  auto* panel = new PanelWidget(nullptr, maus);
  // Only a sunken frame is drawn; any other frame kind gives a panel without a border.
  panel->SetzeRahmen(rahmen == Rahmen::kEingesunken);
  auto* gadget = Behalte(std::make_unique<QtPanelGadget>(panel));
  Platziere(panel, eltern, platz, anker);
  return gadget;
}

Gadget* QtGadgetFabrik::Gruppe(Gadget* eltern, const std::string& titel, Platz platz) {
  auto* gruppe = new QGroupBox;
  auto* gadget = Behalte(std::make_unique<QtGruppeGadget>(gruppe));
  // The title first: it decides where the inside of the box begins.
  gadget->SetText(titel);
  Platziere(gruppe, eltern, platz, kAnkerStandard);
  return gadget;
}

Gadget* QtGadgetFabrik::Knopf(Gadget* eltern, KnopfArt art, const std::string& text, Platz platz) {
  // Check boxes and radio buttons are placed before their text is set, the same order as push
  // buttons.
  if (art == KnopfArt::kHaken) {
    auto* haken = new QCheckBox;
    haken->setFocusPolicy(Qt::NoFocus);
    auto* gadget = Behalte(std::make_unique<QtHakenGadget>(haken));
    Platziere(haken, eltern, platz, kAnkerStandard);
    gadget->SetText(text);
    return gadget;
  }
  if (art == KnopfArt::kOption) {
    auto* option = new QRadioButton;
    option->setFocusPolicy(Qt::NoFocus);
    auto* gadget = Behalte(std::make_unique<QtOptionGadget>(option));
    Platziere(option, eltern, platz, kAnkerStandard);
    gadget->SetText(text);
    return gadget;
  }
  auto* knopf = new QPushButton;
  // A toggle and a radio button can stay pressed; auto-exclusive makes a radio button release the
  // other auto-exclusive buttons with the same parent.
  knopf->setCheckable(art == KnopfArt::kUmschalter || art == KnopfArt::kRadio);
  knopf->setAutoExclusive(art == KnopfArt::kRadio);
  knopf->setDefault(art == KnopfArt::kStandard);
  knopf->setFocusPolicy(Qt::NoFocus);  // keys are taps, not button presses
  auto* gadget = Behalte(std::make_unique<QtKnopfGadget>(knopf));
  Platziere(knopf, eltern, platz, kAnkerStandard);
  gadget->SetText(text);
  return gadget;
}

Gadget* QtGadgetFabrik::Label(Gadget* eltern, const std::string& text, Platz platz, Ausrichtung ausrichtung,
                              Rahmen rahmen) {
  auto* label = new QLabel;
  // Plain text, so a text that happens to look like markup is shown as it is.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(ausrichtung == Ausrichtung::kMitte    ? Qt::AlignCenter
                      : ausrichtung == Ausrichtung::kRechts ? Qt::AlignRight | Qt::AlignVCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
  if (rahmen == Rahmen::kEingesunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A label only shows text; a click goes to whatever lies beneath it.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* gadget = Behalte(std::make_unique<QtLabelGadget>(label));
  Platziere(label, eltern, platz, kAnkerStandard);
  gadget->SetText(text);
  return gadget;
}

Gadget* QtGadgetFabrik::Schieber(Gadget* eltern, SchieberArt art, bool senkrecht, Platz platz, int anker) {
  QAbstractSlider* schieber = nullptr;
  const Qt::Orientation richtung = senkrecht ? Qt::Vertical : Qt::Horizontal;
  switch (art) {
    case SchieberArt::kStepper:
      schieber = new StepperWidget(nullptr);
      break;
    case SchieberArt::kSpur: {
      auto* spur = new QSlider(richtung);
      spur->setTickPosition(QSlider::TicksBelow);
      schieber = spur;
      break;
    }
    case SchieberArt::kRollbalken:
      schieber = new QScrollBar(richtung);
      break;
  }
  // Like the buttons and the combo box, sliders take no focus, so keys are never taken by them.
  schieber->setFocusPolicy(Qt::NoFocus);
  auto* gadget = Behalte(std::make_unique<QtSchieberGadget>(schieber));
  Platziere(schieber, eltern, platz, anker);
  return gadget;
}

Gadget* QtGadgetFabrik::Combo(Gadget* eltern, Platz platz) {
  auto* combo = new QComboBox;
  combo->setFocusPolicy(Qt::NoFocus);
  auto* gadget = Behalte(std::make_unique<QtComboGadget>(combo));
  Platziere(combo, eltern, platz, kAnkerStandard);
  return gadget;
}

Gadget* QtGadgetFabrik::Fortschritt(Gadget* eltern, Platz platz) {
  auto* balken = new QProgressBar;
  auto* gadget = Behalte(std::make_unique<QtFortschrittGadget>(balken));
  Platziere(balken, eltern, platz, kAnkerStandard);
  return gadget;
}

Gadget* QtGadgetFabrik::Leinwand(Gadget* eltern, Platz platz, int anker, platform::Canvas* bild) {
  auto* leinwand = new LeinwandWidget(nullptr, bild);
  auto* gadget = Behalte(std::make_unique<QtLeinwandGadget>(leinwand));
  Platziere(leinwand, eltern, platz, anker);
  // Everything else in the window lies over the canvas (the instrument chooser pops up
  // over the drum grid, the scroll bars beside the strips).
  leinwand->lower();
  // Only the first canvas made is remembered as the factory's canvas; later ones are placed but
  // not kept there.
  if (!leinwand_) leinwand_ = leinwand;
  return gadget;
}

void QtGadgetFabrik::ZeichneJetzt(Gadget* leinwand) {
  if (auto* widget = dynamic_cast<LeinwandWidget*>(WidgetVon(leinwand))) widget->JetztZeichnen();
}

void QtGadgetFabrik::SetzeSchrift(Gadget* gadget, const Schrift& schrift) {
  QWidget* widget = WidgetVon(gadget);
  if (!widget) return;
  // Font kind 3 selects Arial, any other kind the application font; size and weight are then set
  // over it.
  QFont font = schrift.Art == 3 ? QFont("Arial") : QApplication::font();
  font.setPointSize(schrift.Punkte);
  font.setBold(schrift.Fett);
  widget->setFont(font);
}

Gadget* QtGadgetFabrik::Unterfenster(Gadget* eltern, const std::string& titel, int innenBreite,
                                     int innenHoehe) {
  // The new window is given the parent gadget's widget, the window it is centred on and kept
  // above.
  nebenFenster_.push_back(std::make_unique<NebenFenster>(WidgetVon(eltern), QSize(innenBreite, innenHoehe)));
  auto* fenster = static_cast<NebenFenster*>(nebenFenster_.back().get());
  auto* gadget = Behalte(std::make_unique<QtNebenFensterGadget>(fenster));
  fenster->SetzeGadget(gadget);
  gadget->SetText(titel);
  return gadget;
}

Gadget* QtGadgetFabrik::Liste(Gadget* eltern, Platz platz) {
  auto* liste = new QListWidget;
  auto* gadget = Behalte(std::make_unique<QtListeGadget>(liste));
  Platziere(liste, eltern, platz, kAnkerStandard);
  return gadget;
}

Gadget* QtGadgetFabrik::HtmlAnsicht(Gadget* eltern, Platz platz, int anker) {
  auto* view = new html::HtmlView;
  auto* gadget = Behalte(std::make_unique<QtHtmlGadget>(view));
  Platziere(view, eltern, platz, anker);
  return gadget;
}

void QtGadgetFabrik::Relokalisiere() {
  // Each gadget the factory holds is asked for its new texts, in the order it was made.
  for (const auto& gadget : gadgets_) gadget->Relokalisiere();
}

void QtGadgetFabrik::Tastenkuerzel(Gadget* eintrag, const std::vector<std::string>& kuerzel) {
  auto* g = dynamic_cast<QtAktionGadget*>(eintrag);
  // Gadgets that are not action gadgets, or have no action, get no shortcuts.
  if (!g || !g->Aktion()) return;
  QList<QKeySequence> folgen;
  // Each string is read by QKeySequence::fromString; all of them together become the entry's
  // shortcuts.
  for (const std::string& k : kuerzel) folgen.append(QKeySequence::fromString(QString::fromStdString(k)));
  g->Aktion()->setShortcuts(folgen);
  // A window shortcut fires only while the action's window is the active one.
  g->Aktion()->setShortcutContext(Qt::WindowShortcut);
}

int QtGadgetFabrik::Frage(Gadget* eltern, const std::string& titel, const std::string& text,
                          const std::vector<std::string>& antworten) {
  QWidget* ueber = WidgetVon(eltern);
  // A single answer makes it a message, which gets the warning sign.
  const QMessageBox::Icon zeichen = antworten.size() == 1 ? QMessageBox::Warning : QMessageBox::Question;
  // The box is modal over the parent's top-level window, or without a parent when the gadget has
  // no widget; title, text and answers are localized.
  QMessageBox box(zeichen, QString::fromStdString(Lokalisiere(titel)),
                  QString::fromStdString(Lokalisiere(text)), QMessageBox::NoButton,
                  ueber ? ueber->window() : nullptr);
  std::vector<QAbstractButton*> knoepfe;
  for (size_t i = 0; i < antworten.size(); ++i) {
    // The roles only order the buttons as the desktop expects and let Escape cancel.
    QMessageBox::ButtonRole rolle = QMessageBox::DestructiveRole;
    if (i == 0) rolle = QMessageBox::AcceptRole;
    // With three answers the roles are Accept, Destructive and Reject; with one answer it is only
    // Accept.
    if (i + 1 == antworten.size() && i > 0) rolle = QMessageBox::RejectRole;
    knoepfe.push_back(box.addButton(QString::fromStdString(Lokalisiere(antworten[i])), rolle));
  }
  // The first answer is the default, so Enter chooses it.
  if (!knoepfe.empty()) box.setDefaultButton(static_cast<QPushButton*>(knoepfe.front()));
  box.exec();
  for (size_t i = 0; i < knoepfe.size(); ++i) {
    // The answer is the index of the button clicked; -1 when the clicked button is none of them.
    if (box.clickedButton() == knoepfe[i]) return static_cast<int>(i);
  }
  return -1;
}

bool QtGadgetFabrik::FrageTextUndWahl(Gadget* eltern, const std::string& titel, TextUndWahl& eingabe) {
  // The dialog is given the parent gadget's widget, or null when it has none.
  return ZeigeTextUndWahl(WidgetVon(eltern), titel, eingabe);
}
