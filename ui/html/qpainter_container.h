// SPDX-License-Identifier: GPL-3.0-or-later
// The litehtml document container of the HTML view: fonts, text, boxes, borders and pictures
// drawn with QPainter, and the only place where a page's style sheets and pictures are read.
#pragma once

#include <litehtml/litehtml.h>

#include <QFont>
#include <QImage>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace html {

class QPainterContainer : public litehtml::document_container {
 public:
  QPainterContainer() = default;
  virtual ~QPainterContainer() = default;

  // The folder the page's relative references resolve against ("data:/" for members).
  void SetBase(const std::string& folder) { base_ = folder; }
  const std::string& Base() const { return base_; }
  void SetViewport(int width, int height);
  // Forgets the pictures and diagnostics of the previous page.
  void Reset();

  // A link litehtml reported as clicked; taken once. The view acts on it after litehtml's
  // mouse handling has returned, because following it replaces the document.
  std::optional<std::string> TakeClickedLink();
  const std::string& Cursor() const { return cursor_; }
  const std::string& Caption() const { return caption_; }

  // References that were refused because they are not local (never fetched), and the
  // paths that were actually read for the current page.
  const std::vector<std::string>& Refused() const { return refused_; }
  const std::vector<std::string>& Read() const { return read_; }
  void NoteRefused(const std::string& ref) { refused_.push_back(ref); }

  // litehtml::document_container
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                  bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                      litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                    const litehtml::position& draw_pos, bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* cursor) override;
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Clip {
    litehtml::position pos;
    bool valid_x;
    bool valid_y;
  };

  // Resolves a reference of the page (or of a style sheet at `base`) and reads it: nullopt
  // when it is refused or missing. `found` receives the path that was read.
  std::optional<std::string> Fetch(const std::string& ref, const std::string& base, std::string* found);
  const QImage& Image(const std::string& src, const char* baseurl);
  void ApplyClip(class QPainter& p) const;

  std::string base_;
  int viewport_width_ = 0;
  int viewport_height_ = 0;
  std::map<std::string, QImage> images_;  // by reference + base, so each is read once
  std::vector<Clip> clips_;
  std::optional<std::string> clicked_;
  std::string cursor_;
  std::string caption_;
  std::vector<std::string> refused_;
  std::vector<std::string> read_;
  std::set<std::string> imported_;  // the style sheets read for this page
  static constexpr size_t kMaxImports = 16;
};

}  // namespace html
