// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk pdf LESSON OUT.pdf": writes the score of a lesson as a PDF file, headless, the
// same file the program's score view saves.
#pragma once

// argv is the whole command line ("tappwerk", "pdf", ...). 0 when the PDF was written; 1
// for a lesson that is missing or invalid or a target that cannot be written (with the
// reason on stderr); 2 for a wrong command line.
int RunPdfCommand(int argc, char** argv);
