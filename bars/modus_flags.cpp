// Start values of the mode and run flags.
#include "bars/modus_flags.h"

int AktModus = 0;
int UebungLaeuft = 0;
int Justiermodus = 0;
float Massstab = 10.0f;
