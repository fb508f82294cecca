// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one HTML view: shows a local page (lesson, rating, help and about pages)
// with its pictures and style sheet, scrolls long pages and follows links between local
// pages. No script runs and nothing but local files and the default data is ever read.
#pragma once

#include <litehtml/litehtml.h>

#include <QAbstractScrollArea>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace html {

class QPainterContainer;

class HtmlView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit HtmlView(QWidget* parent = nullptr);
  ~HtmlView() override;

  // Shows the page at a path (a real file or a "data:/" member). False when it cannot be
  // read; the page shown so far then stays.
  bool LoadFile(const std::string& path);
  // Shows HTML text whose references resolve against `base_folder`.
  void LoadHtml(const std::string& html_utf8, const std::string& base_folder);
  // The path of the page shown; "" for text given to LoadHtml or before any page.
  const std::string& CurrentPage() const { return page_; }

  // What a click on a link does: LinkClicked is always emitted; with following on (the
  // default) a local .html page is loaded and a "#name" scrolls to that place.
  void SetFollowLinks(bool follow) { follow_links_ = follow; }
  void ActivateLink(const std::string& href);

  // The laid-out document (empty before the first page), for callers that look up boxes.
  litehtml::document::ptr Document() const { return doc_; }
  // References of the current page refused as not local (never fetched), and the paths of
  // everything that was read for it.
  const std::vector<std::string>& RefusedReferences() const;
  const std::vector<std::string>& ReadResources() const;

 signals:
  void LinkClicked(const QString& href);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Show(const std::string& html_utf8, const std::string& base_folder);
  void Relayout();
  void ScrollToFragment(const std::string& fragment);
  void UpdateCursor();
  int ScrollX() const;
  int ScrollY() const;

  // Declared before the document, which refers to both and must go first.
  std::unique_ptr<QPainterContainer> container_;
  std::unique_ptr<litehtml::context> context_;
  litehtml::document::ptr doc_;
  std::string page_;
  bool follow_links_ = true;
};

}  // namespace html
