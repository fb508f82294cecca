// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz screen: the layout of the four fields for both window sizes, and drawing them.
#include "base/gadget_fabrik.h"
#include "base/mdi_gadgets.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "practice/quiz.h"
#include "practice/schuss_typ.h"

int QuizClientBreite() {
  GadgetFabrik* f = MdiGadgets::Fabrik();
  return f && MdiGadgets::Fenster ? f->InnenBreite(MdiGadgets::Fenster) : MdiGadgets::FensterBreite;
}

int QuizClientHoehe() { return FensterHoehe > 0 ? FensterHoehe : MdiGadgets::FensterHoehe; }

namespace {

bool Breit() { return QuizClientBreite() > 1149; }
bool Hoch() { return QuizClientHoehe() >= 550; }
int Rand() { return Breit() ? 50 : 4; }
int Abstand() { return Breit() ? 550 : 505; }  // from one column to the next

}  // namespace

QuizFeld QuizFeldLage(int i) {
  QuizFeld f;
  f.x = Rand() + Abstand() * (i % 2);
  f.y = (i / 2) * (Hoch() ? 250 : 200) + (Hoch() ? 40 : 5);
  f.w = Breit() ? 525 : 503;
  f.h = 200;
  return f;
}

int QuizFeldBei(int x, int y) {
  for (int i = 0; i < 4; ++i) {
    const QuizFeld f = QuizFeldLage(i);
    if (f.x < x && x < f.x + Abstand() - Rand() / 2 && f.y < y && y < f.y + f.h) return i;
  }
  return 4;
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
  for (int i = 0; i < 4; ++i) {
    const QuizFeld f = QuizFeldLage(i);
    MaleRahmen(f.x, f.y, f.w, f.h, QuizFarben[i]);
    const platform::Image& bild = QuizBilder[i];
    if (bild.Empty()) continue;  // a bar that could not be drawn: the frame alone
    l.SetBlend(platform::Blend::kAlpha);
    l.SetAlpha(1);
    l.SetColor(255, 255, 255);
    l.DrawImage(bild, f.x + (500 - bild.Width()) / 2 + 10, f.y + (200 - bild.Height()) / 2);
  }
}
