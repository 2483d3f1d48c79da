#pragma once

#include "platform/base/fileresult.h"

#include <QString>
#include <QStringList>

// Picked players for the draw benchmarks: `anzahl` distinct names with letters outside ASCII,
// so that the selection file's encoding has work to do.
inline QStringList gezogeneNamen(int anzahl)
{
    QStringList liste;
    liste.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        liste << QStringLiteral("Spielerin Nummer %1 Weiß").arg(i);
    return liste;
}

// The floors' plain read: the file's bytes, nothing decoded.
inline bool bytesGelesen(const QString& pfad)
{
    return platform::readFile(pfad).file.ok;
}
