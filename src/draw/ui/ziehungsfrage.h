#pragma once

#include "draw/logic/tischdatei.h"

#include <cstdint>

// Before a draw of `spieler` players at `tische` tables in the game mode: when a table would
// not be full, asks whether to draw all the same. True when the draw may run (every table
// full, or the answer "Ja"); false leaves everything as it is.
bool ziehungFreigeben(Tischanzahl tische, std::int32_t spielmodus, int spieler);
