// The criterion states; all start ignored.
#include "bars/such_kriterien.h"

int Suchkriterien[kSuchkriterienAnzahl] = {};
