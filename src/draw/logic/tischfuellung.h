#pragma once

#include "draw/logic/tischdatei.h"
#include "platform/base/message.h"

#include <cstdint>
#include <optional>

// Whether the picked players fill every table of a draw, and the question asked before a draw
// that would leave a table not full (a player alone at the last table, or tables empty).

// Players of a full table: 2 in singles, 4 in doubles; 0 for a game mode that seats nobody.
int spielerJeVollemTisch(std::int32_t spielmodus);

// How many tables `spieler` players fill completely in the game mode.
int volleTische(int spieler, std::int32_t spielmodus);

// The question before a draw of `spieler` players at `tische` tables when they leave a table
// not full: "13 Spieler reichen für 3 volle Tische. Trotzdem an 4 Tischen auslosen?", Yes and
// No, No the default. None when every table is full, when nobody is picked (the draw itself
// says so and seats nobody) and for a game mode that seats nobody.
std::optional<platform::Message> tischeNichtVollFrage(Tischanzahl tische, std::int32_t spielmodus,
                                                      int spieler);

// The number of players the next draw takes: the records of "aktuelle_Liste2.akt", or, without
// that file, the count of the pool built last in this run (the draw then uses that pool).
int spielerDerNaechstenZiehung();
