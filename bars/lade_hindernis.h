// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file opened for practice, or the bar of a lesson step, cannot be used, in words
// the user is shown (tokens): not found, not readable, not a bar or not a lesson.
#pragma once

#include <string>
#include <vector>

// "" when the bar at the path loads; otherwise the reason.
std::string TaktHindernis(const std::string& pfad);

// "" when the file can be opened for practice as a bar (.tkt) or a lesson (.LSN, .LSNA
// with at least one step); otherwise the reason. Whether a lesson's bars load is
// FehlendeSteps' question.
std::string DateiHindernis(const std::string& pfad);

// A step of the loaded lesson whose bar does not load, and why.
struct FehlenderStep {
  int Nr = 0;
  std::string Datei;
  std::string Grund;
};

// Marks the steps of LektionsListe whose bar does not load (LektionTyp::Fehlt) and lists
// them in step order; the others are cleared.
std::vector<FehlenderStep> MarkiereFehlendeSteps();

// "Step 2: Takt7351009.tkt (the file was not found); Step 5: ..." in the user's language.
std::string FehlendeStepsText(const std::vector<FehlenderStep>& fehlend);
