// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML view widget: lays a litehtml document out to the view's width, paints the visible
// part with QPainter, scrolls, and turns clicks on links into page changes.
#include "ui/html/html_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cctype>

#include "platform/files.h"
#include "ui/html/html_reference.h"
#include "ui/html/master_css.h"
#include "ui/html/qpainter_container.h"

namespace html {

// The master style sheet is loaded once into the shared context, so every document that Show
// creates from this context starts from those defaults. Both the container and the context exist
// before any document does.
HtmlView::HtmlView(QWidget* parent)
    : QAbstractScrollArea(parent),
      container_(std::make_unique<QPainterContainer>()),
      context_(std::make_unique<litehtml::context>()) {
  context_->load_master_stylesheet(kMasterCss);
  // Tracking lets mouseMoveEvent arrive with no button held, which hover styles and the hand
  // cursor over links need.
  viewport()->setMouseTracking(true);
  // paintEvent fills the whole viewport white itself, so Qt's own background fill would only be
  // painted over.
  viewport()->setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

HtmlView::~HtmlView() { doc_.reset(); }

const std::vector<std::string>& HtmlView::RefusedReferences() const { return container_->Refused(); }
const std::vector<std::string>& HtmlView::ReadResources() const { return container_->Read(); }

// A failed read returns before Show, so the current document, its base folder and page_ stay as
// they were. The base is the page's folder, for example "data:/help/a.html" gives "data:/help/".
bool HtmlView::LoadFile(const std::string& path) {
  const auto bytes = platform::ReadFile(path);
  if (!bytes) return false;
  Show(DecodeToUtf8(*bytes), FolderOf(path));
  page_ = path;
  return true;
}

void HtmlView::LoadHtml(const std::string& html_utf8, const std::string& base_folder) {
  // The trailing '/' makes FolderOf treat the base as a folder: without it, "pages" would resolve
  // against "" because FolderOf("pages") finds no slash. An empty base stays empty.
  Show(html_utf8, base_folder.empty() || base_folder.back() == '/' ? base_folder : base_folder + '/');
  page_.clear();
}

// The old document is released before the container is reset, because it refers to the container.
// Base and viewport are set before the new document is created, since creating it works through
// the container.
void HtmlView::Show(const std::string& html_utf8, const std::string& base_folder) {
  doc_.reset();
  container_->Reset();
  container_->SetBase(base_folder);
  container_->SetViewport(viewport()->width(), viewport()->height());
  doc_ = litehtml::document::createFromUTF8(html_utf8.c_str(), container_.get(), context_.get());
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  Relayout();
}

// The layout width is at least 1, so a view with no width yet still renders. The scroll range is
// the overflow: a document 1500 high in a viewport 400 high scrolls from 0 to 1100. media_changed
// lets the style rules see the new viewport size before rendering.
void HtmlView::Relayout() {
  const int w = viewport()->width(), h = viewport()->height();
  container_->SetViewport(w, h);
  if (doc_) {
    doc_->media_changed();
    doc_->render(std::max(1, w));
    horizontalScrollBar()->setRange(0, std::max(0, doc_->width() - w));
    verticalScrollBar()->setRange(0, std::max(0, doc_->height() - h));
  } else {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
  }
  horizontalScrollBar()->setPageStep(w);
  verticalScrollBar()->setPageStep(h);
  viewport()->update();
}

int HtmlView::ScrollX() const { return horizontalScrollBar()->value(); }
int HtmlView::ScrollY() const { return verticalScrollBar()->value(); }

// The painter goes to litehtml as its opaque drawing handle. The negative scroll offsets shift
// document coordinates into the viewport, and the clip is the viewport in its own coordinates.
void HtmlView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  if (!doc_) return;
  const litehtml::position clip(0, 0, viewport()->width(), viewport()->height());
  doc_->draw(reinterpret_cast<litehtml::uint_ptr>(&p), -ScrollX(), -ScrollY(), &clip);
}

void HtmlView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

// Nothing is moved here: painting reads the scroll bar values, so a full repaint shows the new
// position.
void HtmlView::scrollContentsBy(int, int) { viewport()->update(); }

// litehtml gets document coordinates (view point plus scroll) and client coordinates. It returns
// true when hover changed what must be drawn.
void HtmlView::mouseMoveEvent(QMouseEvent* event) {
  if (!doc_) return;
  const QPoint at = event->position().toPoint();
  litehtml::position::vector boxes;
  if (doc_->on_mouse_over(at.x() + ScrollX(), at.y() + ScrollY(), at.x(), at.y(), boxes))
    viewport()->update();
  UpdateCursor();
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
  if (!doc_ || event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  litehtml::position::vector boxes;
  if (doc_->on_lbutton_down(at.x() + ScrollX(), at.y() + ScrollY(), at.x(), at.y(), boxes))
    viewport()->update();
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event) {
  if (!doc_ || event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  litehtml::position::vector boxes;
  if (doc_->on_lbutton_up(at.x() + ScrollX(), at.y() + ScrollY(), at.x(), at.y(), boxes))
    viewport()->update();
  // Acted on only now: following a link replaces the document litehtml was working in.
  if (const auto link = container_->TakeClickedLink()) ActivateLink(*link);
}

void HtmlView::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  if (!doc_) return;
  litehtml::position::vector boxes;
  if (doc_->on_mouse_leave(boxes)) viewport()->update();
  UpdateCursor();
}

// The cursor name is read from the container after each mouse event. Only "pointer" gives a hand
// cursor; any other name restores the default.
void HtmlView::UpdateCursor() {
  if (container_->Cursor() == "pointer") {
    viewport()->setCursor(Qt::PointingHandCursor);
  } else {
    viewport()->unsetCursor();
  }
}

// A bare "#name" leaves ResolveLocal with an empty path and so no target, but it still fills the
// fragment. For example, "#top" scrolls the current page to "top". Any other unresolvable
// reference, and any local target that is not a page, is noted as refused. The fragment is
// scrolled to only after a successful load.
void HtmlView::ActivateLink(const std::string& href) {
  emit LinkClicked(QString::fromStdString(href));
  if (!follow_links_) return;
  std::string fragment;
  const auto target = ResolveLocal(href, container_->Base(), &fragment);
  if (!target) {
    const size_t first = href.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && href[first] == '#') {
      ScrollToFragment(fragment);
    } else {
      container_->NoteRefused(href);
    }
    return;
  }
  if (!IsHtmlPath(*target)) {
    container_->NoteRefused(href);  // only pages are shown here
    return;
  }
  if (LoadFile(*target)) ScrollToFragment(fragment);
}

// Only letters, digits, '-' and '_' may appear, so the fragment can go into a selector unquoted. A
// fragment such as "a b" returns without scrolling. An id is tried before an anchor's name, and
// setValue keeps the position within the scroll range.
void HtmlView::ScrollToFragment(const std::string& fragment) {
  if (!doc_ || fragment.empty()) return;
  // Names are matched as given; anything that could break the selector is not looked up.
  for (char c : fragment) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return;
  }
  litehtml::element::ptr target = doc_->root()->select_one("#" + fragment);
  if (!target) target = doc_->root()->select_one("a[name=" + fragment + "]");
  if (target) verticalScrollBar()->setValue(target->get_placement().y);
}

}  // namespace html
