// SPDX-License-Identifier: GPL-3.0-or-later
// Golden-picture comparison for tests: a rendered picture is compared with a reviewed PNG
// in the source tree, within a small tolerance. On a mismatch the actual picture and a diff
// are written into the build folder (GoldenOutputPath: NAME.actual.png, NAME.diff.png; the
// failure message prints both paths) so the change can be looked at and, if right, approved
// by copying the actual picture over the golden one. With TAPPWERK_UPDATE_GOLDEN=1 in the
// environment the golden pictures are (re)written and every comparison fails, so a run that
// rewrote pictures never counts as passed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/png_image.h"

struct GoldenTolerance {
  int channel = 8;          // a pixel differs when a premultiplied channel is off by more
  double fraction = 0.001;  // share of differing pixels allowed
};

// A path in the source tree, e.g. SourcePath("tests/notation/golden/quarters.png").
std::string SourcePath(const std::string& relative);

// Where a mismatch leaves its picture: the golden path's place below the source tree mirrored
// into the build's test-output folder (a golden picture outside the source tree: its file
// name there), with the suffix (".actual.png", ".diff.png") in place of ".png".
std::string GoldenOutputPath(const std::string& goldenPath, const std::string& suffix);

::testing::AssertionResult MatchesGolden(const platform::Image& actual, const std::string& goldenPath,
                                         GoldenTolerance tolerance = {});
