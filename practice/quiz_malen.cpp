// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz screen: the line that says what to do, the layout of the four fields for every
// window size, and drawing them.
#include <algorithm>

#include "base/api_class.h"
#include "base/gadget_fabrik.h"
#include "base/mdi_gadgets.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "platform/canvas_font.h"
#include "practice/quiz.h"
#include "practice/schuss_typ.h"

int QuizClientBreite() {
  GadgetFabrik* f = MdiGadgets::Fabrik();
  return f && MdiGadgets::Fenster ? f->InnenBreite(MdiGadgets::Fenster) : MdiGadgets::FensterBreite;
}

int QuizClientHoehe() {
  GadgetFabrik* f = MdiGadgets::Fabrik();
  if (f && MdiGadgets::Fenster) return f->InnenHoehe(MdiGadgets::Fenster);
  return FensterHoehe > 0 ? FensterHoehe : MdiGadgets::FensterHoehe;
}

namespace {

constexpr int kLuecke = 10;  // around and between the fields
constexpr int kKopf = 32;    // the line above the fields

// The canvas as the window shows it: the client area less its side margins and the panel.
int FlaecheBreite() { return std::max(QuizClientBreite() - 40, 3 * kLuecke + 100); }
int FlaecheHoehe() { return std::max(QuizClientHoehe() - PanelHoehe, kKopf + 2 * kLuecke + 100); }

const platform::Font& ZeilenSchrift() {
  static const platform::Font schrift = platform::LoadFont(DatenPfad + "arial.ttf", 16);
  return schrift;
}

void MaleZeile(platform::Canvas& l) {
  const std::string text = QuizZeile();
  l.SetScale(1, 1);
  l.SetBlend(platform::Blend::kAlpha);
  l.SetAlpha(1);
  l.SetColor(40, 40, 40);
  l.SetFont(ZeilenSchrift());
  const double x = (FlaecheBreite() - l.TextWidth(text)) / 2;
  l.DrawText(text, x < kLuecke ? kLuecke : x, (kKopf - l.TextHeight()) / 2 + 2);
}

}  // namespace

// Two columns and two rows share the canvas, so every field shows whole whatever the
// window's size.
QuizFeld QuizFeldLage(int i) {
  QuizFeld f;
  f.w = (FlaecheBreite() - 3 * kLuecke) / 2;
  f.h = (FlaecheHoehe() - kKopf - 2 * kLuecke) / 2;
  f.x = kLuecke + (i % 2) * (f.w + kLuecke);
  f.y = kKopf + (i / 2) * (f.h + kLuecke);
  return f;
}

int QuizFeldBei(int x, int y) {
  for (int i = 0; i < 4; ++i) {
    const QuizFeld f = QuizFeldLage(i);
    if (f.x < x && x < f.x + f.w && f.y < y && y < f.y + f.h) return i;
  }
  return 4;
}

int QuizMassstab(int systeme) {
  // A bar picture is about 110 units wide and 18 high per system plus 20 between two.
  const QuizFeld f = QuizFeldLage(0);
  const int s = std::min((f.w - 20) / 112, (f.h - 16) / (systeme == 2 ? 40 : 20));
  return std::clamp(s, 2, 10);
}

void MaleRahmen(int x, int y, int w, int h, int c) {
  platform::Canvas& l = Leinwand();
  l.SetScale(1, 1);
  l.SetColor(55, 55, 55);
  l.SetBlend(platform::Blend::kAlpha);
  for (int k = 0; k < 5; ++k) {
    l.SetAlpha(0.025 + 0.02 * k);
    l.DrawRect(x + 7, y + 4, w - k - 1, h - k + 1);
  }
  l.SetBlend(platform::Blend::kSolid);
  l.SetAlpha(1);
  l.SetColor(212, 208, 200);
  l.DrawRect(x, y, w, h);
  l.SetColor(255, 255, 255);
  l.DrawRect(x, y, w, 1);
  l.DrawRect(x, y, 1, h);
  l.DrawRect(x + 4, y + h - 4, w - 9, -1);
  l.DrawRect(x + w - 4, y + 2, -1, h - 6);
  l.SetColor(64, 64, 64);
  l.DrawRect(x, y + h, w, -1);
  l.DrawRect(x + w, y, -1, h);
  l.DrawRect(x + 5, y + 3, w - 11, 1);
  l.DrawRect(x + 5, y + 3, 1, h - 9);
  l.SetColor(128, 128, 128);
  l.DrawRect(x + 1, y + h - 1, w - 2, -1);
  l.DrawRect(x + w - 1, y + 1, -1, h - 2);
  l.DrawRect(x + 4, y + 2, w - 9, 1);
  l.DrawRect(x + 4, y + 2, 1, h - 7);
  SchussTyp::SetFarbe(c);
  l.DrawRect(x + 5, y + 4, w - 11, h - 10);
}

void MaleQuiz() {
  platform::Canvas& l = Leinwand();
  l.Clear(232, 232, 232);
  MaleZeile(l);
  for (int i = 0; i < 4; ++i) {
    const QuizFeld f = QuizFeldLage(i);
    MaleRahmen(f.x, f.y, f.w, f.h, QuizFarben[i]);
    const platform::Image& bild = QuizBilder[i];
    if (bild.Empty()) continue;  // a bar that could not be drawn: the frame alone
    l.SetBlend(platform::Blend::kAlpha);
    l.SetAlpha(1);
    l.SetColor(255, 255, 255);
    l.DrawImage(bild, f.x + (f.w - bild.Width()) / 2, f.y + (f.h - bild.Height()) / 2);
  }
}
