// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the canvas at the screen's pace and showing its pixels without copying them.
#include "ui/leinwand_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/gadget_fabrik.h"
#include "platform/canvas.h"
#include "ui/maus_knopf.h"

LeinwandWidget::LeinwandWidget(QWidget* eltern, platform::Canvas* bild) : QWidget(eltern), bild_(bild) {
  // The cairo pixels cover the whole widget; Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  naechstesBild_.setSingleShot(true);
  naechstesBild_.setTimerType(Qt::PreciseTimer);
  connect(&naechstesBild_, &QTimer::timeout, this, [this] { JetztZeichnen(); });
}

int LeinwandWidget::BildAbstandMs() const {
  const QScreen* bildschirm = screen();
  const double hz = bildschirm ? bildschirm->refreshRate() : 60.0;
  return std::clamp(static_cast<int>(1000.0 / (hz > 1.0 ? hz : 60.0)), 4, 100);
}

qint64 LeinwandWidget::SeitBildMs() const {
  return seitBild_.isValid() ? seitBild_.elapsed() : BildAbstandMs();
}

void LeinwandWidget::Anfordern() {
  if (naechstesBild_.isActive()) return;
  naechstesBild_.start(static_cast<int>(std::max<qint64>(0, BildAbstandMs() - SeitBildMs())));
}

void LeinwandWidget::ImTaktAnfordern(int taktMs) {
  // The frame time is the one taken at the last painting: asking the screen on every tick
  // would cost more than the comparison.
  if (!seitBild_.isValid() || 2 * seitBild_.elapsed() + taktMs >= 2 * abstandMs_) JetztZeichnen();
}

void LeinwandWidget::Angleichen() {
  if (!bild_ || width() <= 0 || height() <= 0) return;
  // A screen of twice the density gets a canvas with twice the pixels: notes, lines and
  // text are drawn sharp instead of enlarged.
  const double dichte = devicePixelRatioF();
  if (bild_->DeviceScale() != dichte) bild_->SetDeviceScale(dichte);
  if (bild_->Width() != width() || bild_->Height() != height()) bild_->Resize(width(), height());
}

void LeinwandWidget::JetztZeichnen() {
  naechstesBild_.stop();
  seitBild_.start();
  abstandMs_ = BildAbstandMs();
  Angleichen();  // the window may have moved to a screen of another density
  if (!bild_ || !bild_->Ok()) return;
  const LeinwandAenderung aenderung = ZeichneLeinwand(*bild_);
  ++gezeichnet_;
  if (aenderung.alles) {
    update();
    return;
  }
  // Only the pixels that changed go to the screen; none when nothing changed.
  const double dichte = bild_->DeviceScale();
  for (const platform::PixelRect& r : aenderung.bereiche) {
    const int x1 = static_cast<int>(std::floor(r.x / dichte)),
              y1 = static_cast<int>(std::floor(r.y / dichte));
    const int x2 = static_cast<int>(std::ceil((r.x + r.w) / dichte));
    const int y2 = static_cast<int>(std::ceil((r.y + r.h) / dichte));
    update(QRect(x1, y1, x2 - x1, y2 - y1));
  }
}

void LeinwandWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!bild_ || !bild_->Ok()) {
    painter.fillRect(event->rect(), QColor(232, 232, 232));
    return;
  }
  // A view of the cairo pixels; QPainter reads them straight from the surface.
  QImage pixel(bild_->Data(), bild_->PixelWidth(), bild_->PixelHeight(), bild_->Stride(),
               QImage::Format_ARGB32_Premultiplied);
  const double dichte = bild_->DeviceScale();
  pixel.setDevicePixelRatio(dichte);
  const QRectF r = event->rect();
  painter.drawImage(r, pixel,
                    QRectF(r.x() * dichte, r.y() * dichte, r.width() * dichte, r.height() * dichte));
}

void LeinwandWidget::resizeEvent(QResizeEvent*) { JetztZeichnen(); }

void LeinwandWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausAb, gadget_, MausKnopf(event->button()), p.x(), p.y()});
}

void LeinwandWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausAuf, gadget_, MausKnopf(event->button()), p.x(), p.y()});
}

void LeinwandWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausBewegt, gadget_, 0, p.x(), p.y()});
}

void LeinwandWidget::wheelEvent(QWheelEvent* event) {
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausRad, gadget_, event->angleDelta().y(), p.x(), p.y()});
  event->accept();
}
