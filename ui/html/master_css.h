// SPDX-License-Identifier: GPL-3.0-or-later
// The user-agent style sheet of the HTML view: how plain HTML looks before a page's own
// styles apply (litehtml ships none). Kept small: what our pages and templates use.
#pragma once

namespace html {

// The HtmlView constructor loads this sheet once into its context, and a page's own rules override
// it. Everything in head, along with scripts and templates, gets display none, so its text is
// never laid out. Heading margins are in em, so they scale with each heading's own font size: an
// h1 at 2em with a 0.67em margin gets about 1.34 times the body font size. The tables use separate
// borders with 2px spacing, and the lists indent by 40px. The a:link rule sets cursor pointer,
// which is the name HtmlView::UpdateCursor turns into a hand cursor. The rule only matches links,
// so plain text keeps the default cursor.
inline constexpr const char* kMasterCss = R"CSS(
html { display: block; }
head, script, style, title, meta, link, base, noscript, template { display: none; }
body { display: block; margin: 8px; }
div, p, address, blockquote, center, dl, dd, dt, fieldset, form, h1, h2, h3, h4, h5, h6, hr,
menu, ol, ul, pre, header, footer, section, article, nav, aside, main, figure, figcaption {
  display: block;
}
p, blockquote, dl, ol, ul, pre, figure { margin-top: 1em; margin-bottom: 1em; }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; font-weight: bold; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
code, kbd, samp, tt, pre { font-family: monospace; }
pre { white-space: pre; }
small, sub, sup { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; }
sup { vertical-align: super; }
center { text-align: center; }
blockquote { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
ul, ol, menu { padding-left: 40px; }
ul, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
li { display: list-item; }
hr { border-top: 1px solid #a0a0a0; height: 0; margin-top: 0.5em; margin-bottom: 0.5em; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
img { display: inline-block; }
br { display: inline-block; }  /* a line break of its own: two make an empty line */
a:link { color: #0000cc; text-decoration: underline; cursor: pointer; }
)CSS";

}  // namespace html
