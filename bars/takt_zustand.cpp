// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of the current bar state.
#include "bars/takt_zustand.h"

int MetrumNenner = 4;
int MetrumZaehler = 4;
int Doppeltakt = 0;
int Raster = 24;
float AktTempo = 61.0f;
int ZweiSysteme = 0;
float TempoMultiplikator = 1.0f;
// Zero until BerechneTaktZeiten derives these from AktTempo, the metre and TempoMultiplikator.
float MsProTick = 0.0f;
float MsProSchlag = 0.0f;
int TaktMs = 0;

int GewichtNoten = 0;
int GewichtPausen = 0;
int GewichtTriolen = 0;
int GewichtSynkopen = 0;

std::string AktTaktDatei;
int SystemTausch = 0;
int LastFreeFileNumber = 0;
