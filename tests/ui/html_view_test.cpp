// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML view on the offscreen platform: the lesson page built from its template, pictures
// beside the page, links between local pages, remote references refused, missing files,
// scrolling, and how references and page bytes are read.
#include "ui/html/html_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "platform/files.h"
#include "qt_test_helfer.h"
#include "shell/lektion_html.h"
#include "support/temp_home.h"
#include "ui/html/html_reference.h"

// fontconfig keeps a cache object alive past exit that LeakSanitizer counts as lost; it is
// not ours and not per page, so only that library is excused.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

void WritePng(const std::string& path, int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

void Click(html::HtmlView& view, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &release);
}

QPoint CentreOf(const litehtml::element::ptr& el) {
  const litehtml::position p = el->get_placement();
  return QPoint(p.x + p.width / 2, p.y + p.height / 2);
}

bool HasColour(const QImage& image, QRect area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

class HtmlViewTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    LegeOrdnerAn();
    EnsureApp();
    view_ = std::make_unique<html::HtmlView>();
    view_->resize(430, 390);  // the lesson browser's view
    view_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    view_.reset();
    TempHome::TearDown();
  }

  QImage Shot() {
    QApplication::processEvents();
    return view_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The lesson page as the browser makes it, for a lesson with this name (none: the page
  // says the exercise is unknown), beside the style sheet and the logo of the settings folder.
  QImage ShowLesson(const std::string& name) {
    WriteText(BenutzerPfad + "probe.LSN", "[General]\r\n" + (name.empty() ? "" : "Name_EN=" + name + "\r\n") +
                                              "Beschreib_EN=Viertel und Halbe im 4/4-Takt.\r\n");
    IniCacheResetForTest();
    EXPECT_EQ(HtmlAusLektion("probe.LSN", 0), 1);
    EXPECT_TRUE(view_->LoadFile(LektionsSeite()));
    return Shot();
  }

  std::unique_ptr<html::HtmlView> view_;
};

TEST_F(HtmlViewTest, LessonPageShowsTheNameWhereTheTemplatePutsIt) {
  // Beside the page, as the default files are copied: the style sheet and the logo.
  WriteText(ApiClass::AppPfad() + "styles.css", *platform::ReadFile("data:/styles.css"));
  WritePng(ApiClass::AppPfad() + "logo.png", 405, 60, QColor(0, 0, 255));  // metronom.png stays missing

  const QImage without = ShowLesson("");
  const QImage with = ShowLesson("Rhythmus Probe");

  // The pixels the name adds start at its absolute place (120, 105).
  const QRect name = DiffBox(without, with);
  ASSERT_FALSE(name.isEmpty());
  EXPECT_GE(name.left(), 120);
  EXPECT_LE(name.left(), 125);
  EXPECT_GE(name.top(), 105);
  EXPECT_LE(name.top(), 113);
  EXPECT_LE(name.bottom(), 105 + 30);
  EXPECT_GE(name.height(), 14) << "14 pt from the style sheet, not the 10 pt body text";

  // The same block in the document: placed at (120, 105) in 14 pt (19 px) from styles.css.
  const auto block = view_->Document()->root()->select_one(".kursiv");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->get_placement().x, 120);
  EXPECT_EQ(block->get_placement().y, 105);
  EXPECT_EQ(block->get_font_size(), 19);

  // The logo is read from beside the page and scaled to 405 pixels across.
  EXPECT_EQ(with.pixelColor(200, 30), QColor(0, 0, 255));
  EXPECT_EQ(with.pixelColor(404, 30), QColor(0, 0, 255));
  EXPECT_EQ(view_->CurrentPage(), LektionsSeite());
}

TEST_F(HtmlViewTest, ClickOnALocalLinkLoadsThePage) {
  WriteText(root_ + "/a.html", "<p><a href=\"sub/b.html\" style=\"font-size: 40px\">Weiter</a></p>");
  WriteText(root_ + "/sub/b.html", "<p id=\"b\">Seite B</p>");
  std::string clicked;
  QObject::connect(view_.get(), &html::HtmlView::LinkClicked,
                   [&](const QString& href) { clicked = href.toStdString(); });
  ASSERT_TRUE(view_->LoadFile(root_ + "/a.html"));

  Click(*view_, CentreOf(view_->Document()->root()->select_one("a")));

  EXPECT_EQ(clicked, "sub/b.html");
  EXPECT_EQ(view_->CurrentPage(), root_ + "/sub/b.html");
  EXPECT_TRUE(view_->Document()->root()->select_one("#b"));
}

TEST_F(HtmlViewTest, RemoteReferencesAndScriptsAreIgnored) {
  const std::string body =
      "<p><a id=\"weg\" href=\"http://example.invalid/seite.html\" style=\"font-size: 40px\">Fern</a></p>"
      "<p><a id=\"txt\" href=\"notiz.txt\" style=\"font-size: 40px\">Notiz</a></p>"
      "<img src=\"https://example.invalid/bild.png\" style=\"width: 40px; height: 40px\">"
      "<img src=\"file://server/share/bild.png\" style=\"width: 40px; height: 40px\">";
  const std::string remote_css = "<link rel=\"stylesheet\" href=\"http://example.invalid/x.css\">";
  const std::string script = "<script>document.write('SKRIPT SKRIPT SKRIPT');</script>";
  WriteText(root_ + "/plain.html", "<html><head></head><body>" + body + "</body></html>");
  WriteText(root_ + "/page.html",
            "<html><head>" + remote_css + script + "</head><body>" + script + body + "</body></html>");
  WriteText(root_ + "/notiz.txt", "not a page");

  ASSERT_TRUE(view_->LoadFile(root_ + "/plain.html"));
  const QImage plain = Shot();
  ASSERT_TRUE(view_->LoadFile(root_ + "/page.html"));
  // A script neither runs nor shows its text: the page looks exactly like the plain one.
  EXPECT_EQ(Shot(), plain);

  const auto& refused = view_->RefusedReferences();
  for (const char* ref :
       {"http://example.invalid/x.css", "https://example.invalid/bild.png", "file://server/share/bild.png"}) {
    EXPECT_NE(std::find(refused.begin(), refused.end(), ref), refused.end()) << ref;
  }
  EXPECT_TRUE(view_->ReadResources().empty());

  // Neither the remote link nor a local file that is no page replaces the page.
  Click(*view_, CentreOf(view_->Document()->root()->select_one("#weg")));
  Click(*view_, CentreOf(view_->Document()->root()->select_one("#txt")));
  EXPECT_EQ(view_->CurrentPage(), root_ + "/page.html");
  EXPECT_NE(std::find(refused.begin(), refused.end(), "http://example.invalid/seite.html"), refused.end());
}

TEST_F(HtmlViewTest, MissingOrBrokenFilesLeaveAPage) {
  WriteText(root_ + "/kaputt.png", "this is no picture");
  WriteText(root_ + "/p.html",
            "<link rel=\"stylesheet\" href=\"fehlt.css\"><img src=\"fehlt.png\" style=\"width: 50px\">"
            "<img src=\"kaputt.png\"><p style=\"font-size: 30px\">Text</p>");
  ASSERT_TRUE(view_->LoadFile(root_ + "/p.html"));
  const QImage shot = Shot();
  EXPECT_TRUE(HasColour(shot, shot.rect(), QColor(0, 0, 0))) << "the text is still drawn";

  // A page that cannot be read keeps the one shown.
  EXPECT_FALSE(view_->LoadFile(root_ + "/fehlt.html"));
  EXPECT_EQ(view_->CurrentPage(), root_ + "/p.html");
}

// A page that imports itself as a style sheet, and sheets that import each other in a ring,
// are read once each; the page still shows (it used to overflow the stack).
TEST_F(HtmlViewTest, StyleSheetImportsThatGoRoundAreReadOnce) {
  WriteText(root_ + "/selbst.html",
            "<style>@import url(selbst.html);</style><p style=\"font-size: 30px\">Text</p>");
  WriteText(root_ + "/ring.html", "<style>@import url(a.css);</style><p class=\"x\">Text</p>");
  WriteText(root_ + "/a.css", "@import url(b.css);\n.x { color: #ff0000; font-size: 30px }");
  WriteText(root_ + "/b.css", "@import url(a.css);\n@import url(./a.css);");
  ASSERT_TRUE(view_->LoadFile(root_ + "/selbst.html"));
  QImage shot = Shot();
  EXPECT_TRUE(HasColour(shot, shot.rect(), QColor(0, 0, 0)));
  EXPECT_EQ(std::count(view_->ReadResources().begin(), view_->ReadResources().end(), root_ + "/selbst.html"),
            1);

  ASSERT_TRUE(view_->LoadFile(root_ + "/ring.html"));
  shot = Shot();
  EXPECT_TRUE(HasColour(shot, shot.rect(), QColor(255, 0, 0))) << "the ring's sheet still applies";
  EXPECT_EQ(view_->ReadResources(), (std::vector<std::string>{root_ + "/a.css", root_ + "/b.css"}));
}

// What a lesson file puts into its page is text with a few harmless tags: neither a style
// sheet that imports the page, nor nesting a hundred thousand deep, gets into the page.
TEST_F(HtmlViewTest, ALessonCannotPutMarkupOfItsOwnIntoItsPage) {
  std::string tief;
  for (int i = 0; i < 100000; ++i) tief += "<div>";
  for (const std::string& beschreibung :
       {std::string("<style>@import url(Lektion.html);</style>Text"), tief}) {
    WriteText(BenutzerPfad + "probe.LSN",
              "[General]\r\nName_EN=<b>Probe</b>\r\nBeschreib_EN=" + beschreibung + "\r\n");
    IniCacheResetForTest();
    ASSERT_EQ(HtmlAusLektion("probe.LSN", 0), 1);
    ASSERT_TRUE(view_->LoadFile(LektionsSeite()));
    EXPECT_TRUE(view_->ReadResources().empty() ||
                std::count(view_->ReadResources().begin(), view_->ReadResources().end(), LektionsSeite()) ==
                    0);
    EXPECT_EQ(view_->Document()->root()->select_all("style").size(), 0u);
    EXPECT_LE(view_->Document()->root()->select_all("div").size(), 10u);
    EXPECT_EQ(view_->Document()->root()->select_all("b").size(), 1u);
    Shot();
  }
}

TEST_F(HtmlViewTest, LongPageScrollsToItsEnd) {
  std::string page = "<body style=\"margin: 0\">";
  for (int i = 0; i < 120; ++i) page += "<p>Absatz " + std::to_string(i) + "</p>";
  page += "<div id=\"ende\" style=\"background-color: #ff0000; height: 40px\"></div></body>";
  view_->resize(300, 200);
  view_->LoadHtml(page, root_);
  QScrollBar* bar = view_->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 1000);
  const QRect bottom(0, view_->viewport()->height() - 20, 100, 20);
  EXPECT_FALSE(HasColour(Shot(), bottom, QColor(255, 0, 0)));

  bar->setValue(bar->maximum());
  EXPECT_TRUE(HasColour(Shot(), bottom, QColor(255, 0, 0)));

  // A link to a place on the same page scrolls there.
  bar->setValue(0);
  view_->ActivateLink("#ende");
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(HtmlReference, ResolvesOnlyLocalFilesAndDataMembers) {
  struct Case {
    const char* ref;
    const char* base;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"styles.css", "/home/u/app/page.html", "/home/u/app/styles.css"},
      {"../b/./c.html#top", "/home/u/a/", "/home/u/b/c.html"},
      {"../../../../x.png", "/a/", "/x.png"},
      {"logo.png", "data:/", "data:/logo.png"},
      {"../logo.png", "data:/", "data:/logo.png"},
      {"mein%20bild.png?x=1", "/tmp/", "/tmp/mein bild.png"},
      {"file:///etc/page.html", "/tmp/", "/etc/page.html"},
      {"file://localhost/tmp/a.html", "/x/", "/tmp/a.html"},
      {"file://server/share/a.html", "/x/", nullptr},
      {"http://example.invalid/a.html", "/x/", nullptr},
      {"HTTPS://example.invalid/a.png", "/x/", nullptr},
      {"//example.invalid/a.png", "/x/", nullptr},
      {"javascript:alert(1)", "/x/", nullptr},
      {"mailto:a@b.invalid", "/x/", nullptr},
      {"data:image/png;base64,AAAA", "/x/", nullptr},
      {"#oben", "/x/", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = html::ResolveLocal(c.ref, c.base);
    if (c.expected) {
      EXPECT_EQ(got.value_or("(refused)"), c.expected) << c.ref;
    } else {
      EXPECT_FALSE(got) << c.ref << " -> " << got.value_or("");
    }
  }
}

TEST(HtmlReference, DecodesDeclaredAndUndeclaredText) {
  EXPECT_EQ(html::DecodeToUtf8("<meta charset=\"iso-8859-1\"><p>Gen\xFCgend</p>"),
            "<meta charset=\"iso-8859-1\"><p>Gen\xC3\xBCgend</p>");
  EXPECT_EQ(html::DecodeToUtf8("<p>Gen\xC3\xBCgend</p>"), "<p>Gen\xC3\xBCgend</p>");
  EXPECT_EQ(html::DecodeToUtf8("<p>Gen\xFCgend</p>"), "<p>Gen\xC3\xBCgend</p>");  // not UTF-8: Latin-1
  EXPECT_EQ(html::DecodeToUtf8("\xEF\xBB\xBF<p>x</p>"), "<p>x</p>");
  EXPECT_EQ(html::DecodeToUtf8(std::string("\xFF\xFE<\0p\0>\0", 8)), "<p>");
}

}  // namespace
