// Start values of the run flags: idle, and a bar laid out in a run gets its windows.
#include "practice/lauf_flags.h"

int ErwartungenAn = 1;
int TaktAnzeigen = 0;
int MidiEmpfang = 0;
int64_t AutoStartZeit = 0;
