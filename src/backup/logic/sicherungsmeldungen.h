#pragma once

#include "platform/base/message.h"

#include <QString>
#include <QStringList>

// The messages that tell the user how a backup ended: done, not made at all, or stopped
// part-way. Each says plainly whether the data are saved and what to do next.

// "Daten sichern >>" has copied `anzahl` files from `quellordner` into `zielordner`.
platform::Message sicherungsbestaetigung(const QString& quellordner, const QString& zielordner,
                                         qsizetype anzahl);

// A backup could not create its folder `zielordner` (a USB stick pulled out, a file in the way):
// no backup was made. Names the part of the path that is missing and what to do.
QString zielordnerGrundText(const QString& zielordner);

// The same for the automatic backup, which ends the program all the same.
QString zielordnerFehlerText(const QString& zielordner);

// The automatic backup could not create the date folder `datumsordner` below its folder.
QString datumsordnerFehlerText(const QString& datumsordner);

// The automatic backup into `zielordner` stopped at a failed copy: the files not saved, the
// system's report of the failure (`bericht`) and that the program stays open.
platform::Message unvollstaendigeSicherung(const QString& zielordner,
                                           const QStringList& nichtGesichert,
                                           const QString& bericht);
