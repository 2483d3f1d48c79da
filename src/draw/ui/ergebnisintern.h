#pragma once

// What the source files of the result window share among themselves; callers include
// ergebnisfenster.h.

#include "draw/ui/ergebnisfenster.h"

#include <QFont>
#include <QPointer>
#include <array>

namespace ergebnis
{

// A table picture at design size.
inline constexpr int kPanelBreite = 300;
inline constexpr int kPanelHoehe = 180;
// Between the window's edges and the tables.
inline constexpr int kRand = 12;

QFont namensSchrift(int pixel);
QFont titelSchrift(int pixel);

// The print command handed in by setTischdruck, empty until then.
Tischdruck& tischdruck();
// The window of each table count, by the number of tables.
std::array<QPointer<Ergebnisfenster>, kMaxTische + 1>& fensterListe();

} // namespace ergebnis
