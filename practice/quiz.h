// SPDX-License-Identifier: GPL-3.0-or-later
// The four-bar quiz: four bars of the lesson in four framed fields, one of them played;
// the player clicks the one heard. Quick answers earn more, wrong clicks cost time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/png_image.h"

extern int QuizFarben[4];              // colour index of each field: 8 open, 9 right, 7 wrong
extern platform::Image QuizBilder[4];  // the bars shown in the fields
extern int RichtigesFeld;              // the field whose bar is played
extern int64_t QuizStartZeit;          // clock time the round began
extern int QuizDauer;                  // ms the round lasts
extern int RundenPunkte;               // points of the last right answer
extern bool QuizEntschieden;           // the round's answer is in (or its time ran out)
extern int QuizGespielt;               // rounds decided since the quiz began
extern bool QuizWartet;                // the lesson information is open: the clock waits

inline constexpr int kQuizRundeMs = 20000;
// How long the decided round stays on screen, with the bar played marked: one second after
// a right answer, longer after a wrong one or when the time ran out, so the bar can be
// seen and heard together.
inline constexpr int kQuizNachRichtigMs = 1000;
inline constexpr int kQuizZeigeMs = 2500;

// Starts the quiz with the lesson AktDatei. A file that is not a ".LSN" lesson is
// refused: the window goes idle and the status line says why. 1 when started.
int QuizStarten();
// Sets up one round: four bars in a new order, the last one played.
void QuizRunde();
// A mouse press on the canvas at (x, y). The first pick in a field decides the round:
// the field picked turns green when right and red when wrong, and the field of the bar
// played is shown green either way; further clicks wait for the next round.
void QuizKlick(int x, int y);
// The tick's part: the progress bar shows the time left; when it is up the bar played is
// shown, and the next round comes once the decided round has been shown long enough.
void QuizUhr();
// The lesson information was closed: the first round starts afresh, clock and bar.
void QuizFortsetzen();
// The line above the fields: what to do, or how the round went.
std::string QuizZeile();

// Where field i lies (column i mod 2, row i div 2), by the size of the window's client area,
// below the line of QuizZeile.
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
