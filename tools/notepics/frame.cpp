// SPDX-License-Identifier: GPL-3.0-or-later
// The four edge pictures that give the white paper of the bar display its soft shadow on
// the grey (232) window. They are cut from one computed drop shadow of the paper as it is
// at drawing scale 10 (1055 x 450 pixels), matching where and how the program stretches
// each of them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pictures.h"

namespace notepics {

namespace {

constexpr double kPaperW = 1055, kPaperH = 450;
constexpr double kStretch = 11.1;  // how much the top and bottom pieces are widened

// Coverage of a rectangle blurred with a Gaussian, at (x, y).
double BlurredRect(double x, double y, double x0, double y0, double x1, double y1, double sigma) {
  const double k = 1 / (sigma * std::sqrt(2.0));
  const double fx = 0.5 * (std::erf((x - x0) * k) - std::erf((x - x1) * k));
  const double fy = 0.5 * (std::erf((y - y0) * k) - std::erf((y - y1) * k));
  return fx * fy;
}

// Opacity of the paper's shadow at a point of the display (paper from 0,0): a soft key
// shadow cast down and right, and a tight ambient one all round.
double Shadow(double x, double y) {
  const double key = 0.30 * BlurredRect(x, y, 3, 3, kPaperW + 3, kPaperH + 3, 3.5);
  const double ambient = 0.15 * BlurredRect(x, y, 0, 0, kPaperW, kPaperH, 1.2);
  return 1 - (1 - key) * (1 - ambient);
}

void Put(cairo_t* cr, int x, int y, double alpha, int grey) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  alpha = std::clamp(alpha, 0.0, 1.0);
  const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
  const auto c = static_cast<std::uint32_t>(std::lround(alpha * grey));
  const std::uint32_t argb = (a << 24) | (c << 16) | (c << 8) | c;
  std::copy_n(reinterpret_cast<const unsigned char*>(&argb), 4, data + y * stride + 4 * x);
  cairo_surface_mark_dirty(s);
}

}  // namespace

std::vector<Picture> FramePictures() {
  std::vector<Picture> list;
  // Above the paper: drawn at (0, -3), widened to the paper's width.
  list.push_back({"ObereKante.png", 95, 4, 0, 0, [](cairo_t* cr) {
                    for (int j = 0; j < 4; ++j)
                      for (int i = 0; i < 95; ++i)
                        Put(cr, i, j, Shadow((i + 0.5) * kStretch, j - 3 + 0.5), 0);
                  }});
  // Below the paper: drawn at (0, 449), widened; even across, its left end is cut back by
  // LinkeKante.
  list.push_back({"UntereKante.png", 95, 13, 0, 0, [](cairo_t* cr) {
                    for (int j = 0; j < 13; ++j)
                      for (int i = 0; i < 95; ++i) Put(cr, i, j, Shadow(kPaperW / 2, 449 + j + 0.5), 0);
                  }});
  // Right of the paper: drawn at (1050, -3) unstretched. Its first columns lie under the
  // paper or under the top and bottom pieces, so they stay (nearly) clear.
  list.push_back({"RechteKante.png", 15, 466, 0, 0, [](cairo_t* cr) {
                    for (int j = 0; j < 466; ++j) {
                      for (int i = 5; i < 15; ++i) Put(cr, i, j, Shadow(1050 + i + 0.5, j - 3 + 0.5), 0);
                      // The widened pieces end half-way into column 4: make up the other half.
                      if (j < 3 || j >= 453) {
                        const double s = Shadow(1054.5, j - 3 + 0.5);
                        Put(cr, 4, j, 0.5 * s / (1 - 0.5 * s), 0);
                      }
                    }
                  }});
  // Below the paper's left corner, drawn at (0, 450) over the bottom piece: window grey that
  // takes back as much of the even bottom shadow as the true shadow lacks there.
  list.push_back({"LinkeKante.png", 14, 12, 0, 0, [](cairo_t* cr) {
                    for (int j = 0; j < 12; ++j)
                      for (int i = 0; i < 14; ++i) {
                        const double even = Shadow(kPaperW / 2, 450 + j + 0.5);
                        const double real = Shadow(i + 0.5, 450 + j + 0.5);
                        Put(cr, i, j, even > 0 ? 1 - real / even : 0, 232);
                      }
                  }});
  return list;
}

}  // namespace notepics
