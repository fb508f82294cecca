// SPDX-License-Identifier: GPL-3.0-or-later
// The four-bar quiz: four bars of the lesson in four framed fields, one of them played;
// the player clicks the one heard. Quick answers earn more, wrong clicks cost time.
#pragma once

#include <cstdint>

#include "platform/png_image.h"

extern int QuizFarben[4];              // colour index of each field: 8 open, 9 right, 7 wrong
extern platform::Image QuizBilder[4];  // the bars shown in the fields
extern int RichtigesFeld;              // the field whose bar is played
extern int64_t QuizStartZeit;          // clock time the round began
extern int QuizDauer;                  // ms the round lasts
extern int RundenPunkte;               // points of the last right answer

inline constexpr int kQuizRundeMs = 20000;

// Starts the quiz with the lesson AktDatei. A file that is not a ".LSN" lesson is
// refused: the window goes idle and the status line says why. 1 when started.
int QuizStarten();
// Sets up one round: four bars in a new order, the last one played.
void QuizRunde();
// A mouse press on the canvas at (x, y).
void QuizKlick(int x, int y);
// The tick's part: the progress bar shows the time left, and the next round comes when
// the time is up.
void QuizUhr();

// Where field i lies (column i mod 2, row i div 2), by the size of the window's client area.
struct QuizFeld {
  int x = 0, y = 0, w = 0, h = 0;
};
QuizFeld QuizFeldLage(int i);
// The field at (x, y); 4 for none (the gaps and the margin count as none).
int QuizFeldBei(int x, int y);
// The drawing scale at which a bar of one or two systems fills a field.
int QuizMassstab(int systeme);
// The client size the layout goes by.
int QuizClientBreite();
int QuizClientHoehe();

// Draws the four fields with their bars on the current canvas.
void MaleQuiz();
// One raised photo frame with a soft shadow and an inner area in colour index c.
void MaleRahmen(int x, int y, int w, int h, int c);

// Back to the state before any quiz.
void QuizResetForTest();
