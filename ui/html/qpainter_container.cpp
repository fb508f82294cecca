// SPDX-License-Identifier: GPL-3.0-or-later
// Draws litehtml documents with QPainter and reads a page's style sheets and pictures, only
// from local files and the default data.
#include "ui/html/qpainter_container.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <algorithm>

#include "base/localization.h"
#include "platform/files.h"
#include "ui/html/html_reference.h"

namespace html {
namespace {

// The font handle behind litehtml's uint_ptr. create_font allocates one and stores its ascent and
// descent so draw_text can place the baseline without measuring again, and delete_font frees it.
struct Font {
  QFont font;
  int ascent = 0;
  int descent = 0;
};

// These casts undo the one in create_font, and take hdc as a QPainter pointer, so whoever starts
// drawing must pass a painter there.
const Font* FontOf(litehtml::uint_ptr h) { return reinterpret_cast<const Font*>(h); }
QPainter* PainterOf(litehtml::uint_ptr hdc) { return reinterpret_cast<QPainter*>(hdc); }
QColor ColorOf(const litehtml::web_color& c) { return QColor(c.red, c.green, c.blue, c.alpha); }
QRect RectOf(const litehtml::position& p) { return QRect(p.x, p.y, p.width, p.height); }

std::string TrimFace(std::string s) {
  // Only blanks and both quote kinds at the two ends are stripped, so "'Trebuchet MS'" keeps its
  // inner space. An entry of nothing but these characters becomes empty and is skipped by the
  // caller.
  const char* junk = " \t\r\n\"'";
  const size_t a = s.find_first_not_of(junk);
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(junk);
  return s.substr(a, b - a + 1);
}

// The families of a CSS font list, generic names mapped to what fontconfig knows. Names
// that are not installed (the templates ask for "Trebuchet MS") are left to fontconfig's
// substitution, which picks a free face of the same kind.
QStringList Families(const std::string& face_list, QFont::StyleHint& hint) {
  QStringList out;
  hint = QFont::SansSerif;
  size_t start = 0;
  // The loop runs once more than there are commas: with "a,b" the second pass takes the tail, and
  // a trailing comma pushes start past the size and ends the loop. An empty list yields one empty
  // face, which is skipped, and then the default below applies.
  while (start <= face_list.size()) {
    size_t comma = face_list.find(',', start);
    if (comma == std::string::npos) comma = face_list.size();
    const std::string face = TrimFace(face_list.substr(start, comma - start));
    start = comma + 1;
    if (face.empty()) continue;
    std::string lower = face;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    // The lowercase copy only recognises the generic names; a named face is passed on in its own
    // spelling.
    if (lower == "sans-serif" || lower == "cursive" || lower == "fantasy" || lower == "system-ui") {
      out << "sans-serif";
    } else if (lower == "serif") {
      out << "serif";
      // The hint follows a generic name only when it heads the list: "serif, Arial" gets Serif,
      // while "Arial, serif" keeps SansSerif.
      if (out.size() == 1) hint = QFont::Serif;
    } else if (lower == "monospace") {
      out << "monospace";
      if (out.size() == 1) hint = QFont::Monospace;
    } else {
      out << QString::fromStdString(face);
    }
  }
  if (out.isEmpty()) out << "sans-serif";
  return out;
}

// Builds the outline used both to fill a background and to clip its picture. A box with no
// horizontal radius at any corner stays a plain rectangle path.
QPainterPath RoundedRect(const litehtml::position& p, const litehtml::border_radiuses& r) {
  QPainterPath path;
  const QRectF box(p.x, p.y, p.width, p.height);
  if (r.top_left_x <= 0 && r.top_right_x <= 0 && r.bottom_left_x <= 0 && r.bottom_right_x <= 0) {
    path.addRect(box);
    return path;
  }
  // One radius for all corners is what our pages use; the largest keeps the shape round.
  const qreal rx = std::max({r.top_left_x, r.top_right_x, r.bottom_left_x, r.bottom_right_x});
  const qreal ry = std::max({r.top_left_y, r.top_right_y, r.bottom_left_y, r.bottom_right_y});
  path.addRoundedRect(box, rx, ry);
  return path;
}

// First tile position at or before `low` for tiles of size `step` that pass through `origin`.
int FirstTile(int origin, int low, int step) {
  // Both branches round toward lower coordinates, and step must be positive. With origin 10, low 0
  // and step 25 the result is 10 - 25 = -15. With origin -5, low 40 and step 20 it is -5 + 2 * 20
  // = 35, the last tile start not after 40.
  if (origin <= low) return origin + ((low - origin) / step) * step;
  return origin - ((origin - low + step - 1) / step) * step;
}

}  // namespace

void QPainterContainer::SetViewport(int width, int height) {
  viewport_width_ = width;
  viewport_height_ = height;
}

// Clears the import set as well, so a sheet read for one page can be imported again by the next.
void QPainterContainer::Reset() {
  images_.clear();
  clips_.clear();
  clicked_.reset();
  cursor_.clear();
  caption_.clear();
  refused_.clear();
  read_.clear();
  imported_.clear();
}

std::optional<std::string> QPainterContainer::TakeClickedLink() {
  // Moving out leaves the optional engaged with an emptied string, so the reset is what makes a
  // second call return nullopt.
  std::optional<std::string> link = std::move(clicked_);
  clicked_.reset();
  return link;
}

std::optional<std::string> QPainterContainer::Fetch(const std::string& ref, const std::string& base,
                                                    std::string* found) {
  // A blank reference is neither refused nor read; it only yields nothing.
  if (ref.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  const auto path = ResolveLocal(ref, base);
  if (!path) {
    refused_.push_back(ref);
    return std::nullopt;
  }
  // A path that resolves but cannot be read is not noted as refused, and may still be found
  // through the data fallback below.
  if (auto bytes = platform::ReadFile(*path)) {
    read_.push_back(*path);
    if (found) *found = *path;
    return bytes;
  }
  // Pages copied out of the shipped data (help, about, lesson and rating pages) keep finding
  // the pictures and style sheet that ship beside them.
  if (IsRelative(ref) && !platform::IsDataPath(*path)) {
    // Only the name after the last slash is kept. For a path with no slash, rfind gives npos, npos
    // + 1 wraps to 0, and the whole path is used.
    const std::string member = std::string(platform::kDataPrefix) + path->substr(path->rfind('/') + 1);
    if (auto bytes = platform::ReadFile(member)) {
      read_.push_back(member);
      if (found) *found = member;
      return bytes;
    }
  }
  return std::nullopt;
}

const QImage& QPainterContainer::Image(const std::string& src, const char* baseurl) {
  // A null or empty baseurl falls back to the page base set by SetBase or set_base_url.
  const std::string base = (baseurl && *baseurl) ? std::string(baseurl) : base_;
  // The newline keeps base and reference apart in the key, so the same file name under two folders
  // gets two entries.
  const std::string key = base + '\n' + src;
  auto it = images_.find(key);
  if (it == images_.end()) {
    QImage image;
    if (const auto bytes = Fetch(src, base, nullptr)) {
      image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    }
    // A failed fetch or decode is cached as a null image too, so a missing picture is looked up
    // once per page and callers test isNull.
    it = images_.emplace(key, std::move(image)).first;
  }
  return it->second;
}

// litehtml's set_clip calls nest, and the painter is clipped to the intersection of all of them.
// An axis marked not valid is widened to kFar on both sides so it does not narrow that axis.
void QPainterContainer::ApplyClip(QPainter& p) const {
  if (clips_.empty()) return;
  constexpr int kFar = 1 << 24;
  QRect clip(-kFar, -kFar, 2 * kFar, 2 * kFar);
  for (const Clip& c : clips_) {
    QRect r = RectOf(c.pos);
    if (!c.valid_x) {
      r.setLeft(-kFar);
      r.setRight(kFar);
    }
    if (!c.valid_y) {
      r.setTop(-kFar);
      r.setBottom(kFar);
    }
    clip &= r;
  }
  // IntersectClip keeps any clip the painter already had from the view.
  p.setClipRect(clip, Qt::IntersectClip);
}

litehtml::uint_ptr QPainterContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                  litehtml::font_style italic, unsigned int decoration,
                                                  litehtml::font_metrics* fm) {
  auto* f = new Font;
  QFont::StyleHint hint;
  f->font.setFamilies(Families(faceName ? faceName : "", hint));
  f->font.setStyleHint(hint);
  // Sizes arrive in pixels; zero or negative becomes 1.
  f->font.setPixelSize(std::max(1, size));
  // CSS weights and QFont::Weight share the 100 to 900 scale, so values are only pulled into that
  // range.
  f->font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  f->font.setItalic(italic == litehtml::fontStyleItalic);
  f->font.setUnderline(decoration & litehtml::font_decoration_underline);
  f->font.setStrikeOut(decoration & litehtml::font_decoration_linethrough);
  f->font.setOverline(decoration & litehtml::font_decoration_overline);
  // The metrics come from the font Qt actually resolved, so litehtml lays out with the face that
  // will be drawn.
  const QFontMetrics m(f->font);
  f->ascent = m.ascent();
  f->descent = m.descent();
  if (fm) {
    fm->ascent = f->ascent;
    fm->descent = f->descent;
    fm->height = m.height();
    fm->x_height = m.xHeight();
    fm->draw_spaces = decoration != 0;  // underlines must run under the blanks too
  }
  // litehtml keeps the handle until it calls delete_font.
  return reinterpret_cast<litehtml::uint_ptr>(f);
}

void QPainterContainer::delete_font(litehtml::uint_ptr hFont) { delete FontOf(hFont); }

int QPainterContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  // Measured with the same QFont that draw_text sets, so layout widths match the drawn text.
  return QFontMetrics(FontOf(hFont)->font).horizontalAdvance(QString::fromUtf8(text));
}

void QPainterContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text,
                                  litehtml::uint_ptr hFont, litehtml::web_color color,
                                  const litehtml::position& pos) {
  QPainter* p = PainterOf(hdc);
  const Font* f = FontOf(hFont);
  // save and restore keep the clip, font and pen from carrying over into the next callback.
  p->save();
  ApplyClip(*p);
  p->setFont(f->font);
  p->setPen(ColorOf(color));
  // litehtml gives the text box; the baseline is its bottom less the font's descent.
  p->drawText(QPoint(pos.x, pos.bottom() - f->descent), QString::fromUtf8(text));
  p->restore();
}

// Converts at 96 pixels per 72 points, rounded to the nearest pixel: 12 pt gives (1152 + 36) / 72
// = 16, and 10 pt gives 996 / 72 = 13.
int QPainterContainer::pt_to_px(int pt) const { return (pt * 96 + 36) / 72; }

int QPainterContainer::get_default_font_size() const { return 16; }

const litehtml::tchar_t* QPainterContainer::get_default_font_name() const { return "sans-serif"; }

void QPainterContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  QPainter* p = PainterOf(hdc);
  p->save();
  ApplyClip(*p);
  const QRect box = RectOf(marker.pos);
  if (!marker.image.empty()) {
    const QImage& image = Image(marker.image, marker.baseurl);
    if (!image.isNull()) p->drawImage(box, image);
  } else {
    p->setRenderHint(QPainter::Antialiasing);
    const QColor c = ColorOf(marker.color);
    switch (marker.marker_type) {
      case litehtml::list_style_type_circle:
        p->setPen(QPen(c, 1));
        p->setBrush(Qt::NoBrush);
        // Pulling the rectangle in by half a pixel keeps the 1-pixel pen inside the box instead of
        // straddling its edge.
        p->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
      case litehtml::list_style_type_disc:
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawEllipse(box);
        break;
      case litehtml::list_style_type_square:
        p->fillRect(box, c);
        break;
      default:
        break;  // numbered markers arrive as text
    }
  }
  p->restore();
}

// The picture is read into the cache before this returns, so get_image_size and the drawing calls
// find it there.
void QPainterContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  if (src) Image(src, baseurl);
}

void QPainterContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                       litehtml::size& sz) {
  // Zero by zero stands for no picture, and a missing or undecodable file also ends at zero, since
  // a null QImage measures 0.
  sz.width = sz.height = 0;
  if (!src) return;
  const QImage& image = Image(src, baseurl);
  sz.width = image.width();
  sz.height = image.height();
}

void QPainterContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  QPainter* p = PainterOf(hdc);
  p->save();
  ApplyClip(*p);
  const QPainterPath area = RoundedRect(bg.clip_box, bg.border_radius);
  if (bg.color.alpha > 0) {
    // A plain rectangle path has five elements (a move and four lines), so only rounded boxes are
    // antialiased and square edges stay crisp.
    p->setRenderHint(QPainter::Antialiasing, !area.isEmpty() && area.elementCount() > 5);
    p->fillPath(area, ColorOf(bg.color));
  }
  if (!bg.image.empty()) {
    const QImage& image = Image(bg.image, bg.baseurl.c_str());
    // A size given by CSS scales each tile; otherwise the picture's own pixel size is used.
    const int w = bg.image_size.width > 0 ? bg.image_size.width : image.width();
    const int h = bg.image_size.height > 0 ? bg.image_size.height : image.height();
    if (!image.isNull() && w > 0 && h > 0) {
      // Tiles are kept inside the clip box, rounded corners included.
      p->setClipPath(area, Qt::IntersectClip);
      p->setRenderHint(QPainter::SmoothPixmapTransform);
      const QRect clip = RectOf(bg.clip_box);
      const bool rx = bg.repeat == litehtml::background_repeat_repeat ||
                      bg.repeat == litehtml::background_repeat_repeat_x;
      const bool ry = bg.repeat == litehtml::background_repeat_repeat ||
                      bg.repeat == litehtml::background_repeat_repeat_y;
      const int x0 = rx ? FirstTile(bg.position_x, clip.left(), w) : bg.position_x;
      const int y0 = ry ? FirstTile(bg.position_y, clip.top(), h) : bg.position_y;
      // On an axis that does not repeat, the end is one past the start, so that loop draws exactly
      // one tile. For a repeating x with a clip from 0, width 100, position 30 and w 40, the start
      // is FirstTile(30, 0, 40) = -10, and tiles fall at -10, 30 and 70.
      const int x1 = rx ? clip.left() + clip.width() : x0 + 1;
      const int y1 = ry ? clip.top() + clip.height() : y0 + 1;
      for (int y = y0; y < y1; y += h) {
        for (int x = x0; x < x1; x += w) p->drawImage(QRect(x, y, w, h), image);
      }
    }
  }
  p->restore();
}

void QPainterContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                     const litehtml::position& draw_pos, bool) {
  QPainter* p = PainterOf(hdc);
  p->save();
  ApplyClip(*p);
  // These are the outer edges of the box and, inset by each side's width, the inner edges. Each
  // side's trapezoid joins them with diagonal corners.
  const int l = draw_pos.left(), t = draw_pos.top(), r = draw_pos.right(), b = draw_pos.bottom();
  const int il = l + borders.left.width, it = t + borders.top.width;
  const int ir = r - borders.right.width, ib = b - borders.bottom.width;
  auto visible = [](const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none &&
           side.style != litehtml::border_style_hidden && side.color.alpha > 0;
  };
  const litehtml::border_radiuses& rad = borders.radius;
  // Only horizontal radii decide whether a box is rounded, as in RoundedRect.
  const bool rounded =
      rad.top_left_x > 0 || rad.top_right_x > 0 || rad.bottom_left_x > 0 || rad.bottom_right_x > 0;
  if (rounded && visible(borders.top)) {
    // Rounded boxes are drawn as one outline in the top border's colour and width.
    const qreal w = borders.top.width;
    QPen pen(ColorOf(borders.top.color), w);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the outline moves in by half its width to stay inside the
    // box. The radii shrink by the same amount, never below zero.
    const QRectF box = QRectF(l, t, r - l, b - t).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p->drawRoundedRect(box, std::max<qreal>(0, rad.top_left_x - w / 2),
                       std::max<qreal>(0, rad.top_left_y - w / 2));
    p->restore();
    return;
  }
  struct Side {
    const litehtml::border& border;
    QPolygon shape;
    QLine middle;
    bool lit;  // top and left are the lit sides of inset/outset boxes
  };
  // Half widths put dotted and dashed lines along the middle of each side.
  const int hw = borders.top.width / 2, vw = borders.left.width / 2;
  const int bw = borders.bottom.width / 2, rw = borders.right.width / 2;
  const Side sides[] = {
      {borders.top, QPolygon({QPoint(l, t), QPoint(r, t), QPoint(ir, it), QPoint(il, it)}),
       QLine(l, t + hw, r, t + hw), true},
      {borders.right, QPolygon({QPoint(r, t), QPoint(r, b), QPoint(ir, ib), QPoint(ir, it)}),
       QLine(r - rw, t, r - rw, b), false},
      {borders.bottom, QPolygon({QPoint(r, b), QPoint(l, b), QPoint(il, ib), QPoint(ir, ib)}),
       QLine(l, b - bw, r, b - bw), false},
      {borders.left, QPolygon({QPoint(l, b), QPoint(l, t), QPoint(il, it), QPoint(il, ib)}),
       QLine(l + vw, t, l + vw, b), true},
  };
  for (const Side& s : sides) {
    if (!visible(s.border)) continue;
    QColor c = ColorOf(s.border.color);
    switch (s.border.style) {
      case litehtml::border_style_dotted:
      case litehtml::border_style_dashed: {
        QPen pen(c, s.border.width,
                 s.border.style == litehtml::border_style_dotted ? Qt::DotLine : Qt::DashLine);
        // Flat caps stop the dashes from running past the ends of the side.
        pen.setCapStyle(Qt::FlatCap);
        p->setPen(pen);
        p->drawLine(s.middle);
        break;
      }
      case litehtml::border_style_inset:
      case litehtml::border_style_groove:
        // Inset and groove darken the top and left sides and lighten the others. Falling into
        // default leaves them so, because the outset test there does not match.
        c = s.lit ? c.darker(150) : c.lighter(130);
        [[fallthrough]];
      default:
        if (s.border.style == litehtml::border_style_outset || s.border.style == litehtml::border_style_ridge)
          c = s.lit ? c.lighter(130) : c.darker(150);
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawPolygon(s.shape);
        break;
    }
  }
  p->restore();
}

void QPainterContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }

void QPainterContainer::set_base_url(const litehtml::tchar_t* base_url) {
  if (!base_url || !*base_url) return;
  if (const auto folder = ResolveLocal(base_url, base_)) {
    // Later relative references resolve against the folder of the resolved base. A base that does
    // not resolve leaves the old one in place.
    base_ = FolderOf(*folder);
  } else {
    refused_.push_back(base_url);
  }
}

void QPainterContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void QPainterContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  // The link is only stored here. A second click before TakeClickedLink replaces the first.
  if (url) clicked_ = std::string(url);
}

void QPainterContainer::set_cursor(const litehtml::tchar_t* cursor) { cursor_ = cursor ? cursor : ""; }

void QPainterContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  QString s = QString::fromUtf8(text.c_str());
  switch (tt) {
    case litehtml::text_transform_uppercase:
      s = s.toUpper();
      break;
    case litehtml::text_transform_lowercase:
      s = s.toLower();
      break;
    case litehtml::text_transform_capitalize:
      // Capitalize raises the first character and each one after whitespace; a letter after a
      // hyphen or other punctuation stays as it is.
      for (qsizetype i = 0; i < s.size(); ++i) {
        if (i == 0 || s[i - 1].isSpace()) s[i] = s[i].toUpper();
      }
      break;
    default:
      return;
  }
  // Only the three transforms above reach this line; any other returns early with the text
  // untouched.
  text = s.toStdString();
}

void QPainterContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                                   litehtml::tstring& baseurl) {
  // The text is cleared first, so every refusal below hands litehtml an empty sheet.
  text.clear();
  // Every sheet is read once per page and only so many in all: a sheet (or a page) that
  // imports itself, or a ring of sheets, would otherwise be read and parsed without end,
  // each import one level deeper in the parser, until the stack runs out.
  if (imported_.size() >= kMaxImports) {
    refused_.push_back(url);
    return;
  }
  const auto path = ResolveLocal(url, baseurl.empty() ? base_ : baseurl);
  // The insert fails for a sheet already imported for this page, which is what stops a self-import
  // or a ring.
  if (!path || !imported_.insert(*path).second) {
    refused_.push_back(url);
    return;
  }
  std::string found;
  const auto bytes = Fetch(url, baseurl.empty() ? base_ : baseurl, &found);
  // The data fallback may read a different file than the resolved path. That file is recorded too,
  // so a ring through the shipped data ends as well.
  if (!bytes || (found != *path && !imported_.insert(found).second)) {
    refused_.push_back(url);
    return;
  }
  text = DecodeToUtf8(*bytes);
  // The sheet's base stays empty when the sheet was read from the data fallback.
  baseurl = found;  // url() references inside the sheet resolve against the sheet itself
}

void QPainterContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&,
                                 bool valid_x, bool valid_y) {
  // The radii are not kept, so a rounded clip acts as its rectangle.
  clips_.push_back({pos, valid_x, valid_y});
}

void QPainterContainer::del_clip() {
  // A del_clip without a matching set_clip is ignored.
  if (!clips_.empty()) clips_.pop_back();
}

void QPainterContainer::get_client_rect(litehtml::position& client) const {
  // The client area is the viewport from SetViewport at the origin; before SetViewport is called
  // it is zero by zero.
  client = litehtml::position(0, 0, viewport_width_, viewport_height_);
}

std::shared_ptr<litehtml::element> QPainterContainer::create_element(
    const litehtml::tchar_t*, const litehtml::string_map&, const std::shared_ptr<litehtml::document>&) {
  return nullptr;  // litehtml's own elements; a script element only holds its text
}

void QPainterContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = viewport_width_;
  media.height = media.device_height = viewport_height_;
  // Eight bits per colour component, a 256-entry colour index and 96 dpi, the same density that
  // pt_to_px assumes.
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void QPainterContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  // AktSprache 1 selects German, 2 selects Czech, and any other value English; no region is given.
  language = AktSprache == 1 ? "de" : AktSprache == 2 ? "cs" : "en";
  culture.clear();
}

}  // namespace html
