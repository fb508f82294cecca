// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line verbs run in process: for each, the rows of bad input a user can type
// (nothing given, a file that is missing or broken, an option out of range) with the exit
// code and the reason printed, and the path that works.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/pdf_command.h"
#include "app/play_command.h"
#include "app/render_command.h"
#include "app/screenshot_command.h"
#include "support/golden_image.h"
#include "support/temp_home.h"

namespace {

using Verb = std::function<int(int, char**)>;

// Exit starts at -1, so a verb that never returned would still be told apart from any real exit
// code.
struct Outcome {
  int exit = -1;
  std::string out, err;
};

// Runs a verb with "tappwerk VERB args..." and catches what it prints.
Outcome RunVerb(const Verb& verb, const std::string& name, const std::vector<std::string>& args) {
  // The program name and the verb come first, so the verb sees argv[0] and argv[1] as on a real
  // command line; for "check" with one file, argc is 3.
  std::vector<std::string> words{"tappwerk", name};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers point into words, which lives until RunVerb returns; the trailing nullptr ends
  // argv as C's main expects, and is not counted in argc.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  // Both streams are swapped to string buffers for the call only, and the old buffers are put back
  // before the text is read out.
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  Outcome o;
  o.exit = verb(static_cast<int>(words.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// One row of a table: a label for the failure trace, the arguments, the expected exit code and a
// piece of the expected message.
struct Row {
  const char* what;
  std::vector<std::string> args;  // "@" stands for the test's folder
  int exit;
  const char* says;  // a part of what is printed (standard output or error)
};

class VerbsTest : public TempHome {
 protected:
  // broken.tkt has the format line and a metre, and the rows expect each verb to call it invalid;
  // notes.txt is plain text for the pdf verb's "not a lesson" row.
  void SetUp() override {
    TempHome::SetUp();
    WriteText(root_ + "/broken.tkt", "Format=vx-tw-v01\nMetrum=4|0|4\n");
    WriteText(root_ + "/notes.txt", "just text");
  }

  // Each row runs in its own trace, so a failure names the verb and the row's label.
  void RunTable(const Verb& verb, const std::string& name, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(name) + ": " + row.what);
      std::vector<std::string> args;
      // Each argument is copied, so the table stays as written; a leading "@" becomes the test
      // folder, e.g. "@/broken.tkt" turns into root_ + "/broken.tkt".
      for (std::string a : row.args) {
        if (a.rfind("@", 0) == 0) a = root_ + a.substr(1);
        args.push_back(a);
      }
      const Outcome o = RunVerb(verb, name, args);
      EXPECT_EQ(o.exit, row.exit) << o.out << o.err;
      // The expected text may appear in either stream, since only the joined output is searched.
      EXPECT_NE((o.out + o.err).find(row.says), std::string::npos) << o.out << o.err;
    }
  }

  // Bar fixtures come from the source tree, not from the test folder.
  static std::string Fixture(const std::string& bar) {
    return SourcePath("tests/notation/fixtures/" + bar + ".tkt");
  }
};

// Exit 2 is for a wrong call, 1 for a file that fails and 0 for success; one broken file among
// good ones makes the whole run 1.
TEST_F(VerbsTest, Check) {
  RunTable(RunCheckCommand, "check",
           {{"no file given", {}, 2, "usage: tappwerk check"},
            {"a missing file", {"@/missing.tkt"}, 1, "missing.tkt"},
            {"a broken bar", {"@/broken.tkt"}, 1, "invalid"},
            {"a built-in bar", {"Takt0000192.tkt"}, 0, "Takt0000192.tkt"},
            {"a bar file", {Fixture("quarters")}, 0, "quarters.tkt"},
            {"a good and a broken one", {Fixture("quarters"), "@/broken.tkt"}, 1, "invalid"}});
}

TEST_F(VerbsTest, Render) {
  RunTable(
      RunRenderCommand, "render",
      {{"nothing given", {}, 2, "usage: tappwerk render"},
       {"no output picture", {Fixture("quarters")}, 2, "usage: tappwerk render"},
       {"scale 0",
        {Fixture("quarters"), "@/a.png", "--scale", "0"},
        2,
        "--scale takes a number from 1 to 100"},
       {"scale 101", {Fixture("quarters"), "@/a.png", "--scale", "101"}, 2, "--scale takes a number"},
       {"scale not a number", {Fixture("quarters"), "@/a.png", "--scale", "4x"}, 2, "--scale takes"},
       {"counting 2", {Fixture("quarters"), "@/a.png", "--counting", "2"}, 2, "--counting takes 0 or 1"},
       {"an unknown option", {Fixture("quarters"), "@/a.png", "--colour", "red"}, 2, "unknown option"},
       {"a missing bar", {"@/missing.tkt", "@/a.png"}, 1, "tappwerk render: "},
       {"a broken bar", {"@/broken.tkt", "@/a.png"}, 1, "invalid"},
       {"an unwritable picture", {Fixture("quarters"), "@/no/such/folder/a.png"}, 1, "tappwerk render: "}});
  // None of the refused rows may leave the picture behind.
  EXPECT_FALSE(std::filesystem::exists(root_ + "/a.png"));

  // The one path that works: scale 4, and a picture of more than 1000 bytes is taken as really
  // drawn.
  const Outcome o =
      RunVerb(RunRenderCommand, "render", {Fixture("quarters"), root_ + "/q.png", "--scale", "4"});
  EXPECT_EQ(o.exit, 0) << o.err;
  EXPECT_GT(std::filesystem::file_size(root_ + "/q.png"), 1000u);
}

TEST_F(VerbsTest, Play) {
  // Only the refusals: they come before any sound device is opened.
  RunTable(
      RunPlayCommand, "play",
      {{"no bar", {}, 2, "usage: tappwerk play"},
       {"passes 0", {Fixture("quarters"), "--passes", "0"}, 2, "--passes takes a number from 1 to 1000"},
       {"passes 1001", {Fixture("quarters"), "--passes", "1001"}, 2, "--passes takes"},
       {"tempo 19", {Fixture("quarters"), "--tempo", "19"}, 2, "--tempo takes a number from 20 to 400"},
       {"tempo 401", {Fixture("quarters"), "--tempo", "401"}, 2, "--tempo takes"},
       {"tempo without a value", {Fixture("quarters"), "--tempo"}, 2, "'--tempo' needs a value"},
       {"an unknown option", {Fixture("quarters"), "--loud"}, 2, "unknown option"},
       {"a missing bar", {"@/missing.tkt"}, 1, "tappwerk play: "},
       {"a broken bar", {"@/broken.tkt"}, 1, "invalid"},
       {"a missing drum pattern", {Fixture("quarters"), "--drums", "@/none.drm"}, 1, "no drum pattern"}});
}

TEST_F(VerbsTest, Pdf) {
  // A lesson whose only bar names a file that is not there; the rows expect it to be called
  // invalid.
  WriteText(root_ + "/broken.LSN", "[Lektion]\nTakt1=missing.tkt\n");
  RunTable(RunPdfCommand, "pdf",
           {{"nothing given", {}, 2, "usage: tappwerk pdf"},
            {"no output", {"@/broken.LSN"}, 2, "a lesson and an output file are needed"},
            {"too many", {"@/broken.LSN", "@/a.pdf", "x"}, 2, "too many arguments"},
            {"not a lesson", {"@/notes.txt", "@/a.pdf"}, 2, "not a lesson (.LSN)"},
            {"not a pdf name", {"@/broken.LSN", "@/a.png"}, 2, "must end in .pdf"},
            {"a missing lesson", {"@/missing.LSN", "@/a.pdf"}, 1, "tappwerk pdf: "},
            {"a broken lesson", {"@/broken.LSN", "@/a.pdf"}, 1, "invalid"}});
  // Neither a refused call nor a failed lesson writes the pdf.
  EXPECT_FALSE(std::filesystem::exists(root_ + "/a.pdf"));
}

TEST_F(VerbsTest, ScreenshotOptions) {
  // Only the refusals that come before the program starts; a picture is taken by the
  // end-to-end walks.
  RunTable(RunScreenshotCommand, "screenshot",
           {{"no picture", {}, 2, "usage: tappwerk screenshot"},
            {"wait out of range", {"@/s.png", "--wait", "60001"}, 2, "--wait takes a number from 0 to 60000"},
            {"open without a file", {"@/s.png", "--open"}, 2, "'--open' needs a value"},
            {"an unknown option", {"@/s.png", "--size", "2"}, 2, "unknown option"}});
}

// A file that does not open says why, as the check would.
TEST_F(VerbsTest, ScreenshotOfAFileThatDoesNotOpenSaysWhy) {
  // kein.tkt has a metre and a grid but no format line, which is what the expected message names.
  WriteText(root_ + "/kein.tkt", "Metrum=4|0|4\nRaster=24|80|0\n");
  RunTable(RunScreenshotCommand, "screenshot",
           {{"an invalid bar",
             {"@/s.png", "--open", "@/kein.tkt"},
             1,
             "kein.tkt cannot be shown: the first line is not \"Format=vx-tw-v01\""}});
  // A bar that cannot be shown must not leave a screenshot behind.
  EXPECT_FALSE(std::filesystem::exists(root_ + "/s.png"));
}

}  // namespace
