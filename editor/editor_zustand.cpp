// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor's state at program start: whole note, pitch E, normal, beam picture 2,
// upper stave, no tie.
#include "editor/editor_zustand.h"

int AktLaenge = 0;
int AktTyp = 0;
int EditorLang = 96;
int AktHoehe = 2;
int AktPause = 0;
int AktBogen = 0;
int AktSystem = 0;
int ZweitesSystemBenutzt = 0;
int AktBalken = 2;
