/*
 * Keeps one announcer for the run; replacers call dateienErsetzt, which emits per path, and
 * listening windows match paths with betrifft.
 */
#include "core/base/datenmelder.h"

#include <QFileInfo>

Datenmelder& Datenmelder::instanz()
{
    static Datenmelder melder;
    return melder;
}

void Datenmelder::dateienErsetzt(const QStringList& pfade)
{
    for (const QString& pfad : pfade)
        Q_EMIT dateiErsetzt(pfad);
}

bool Datenmelder::betrifft(const QString& pfad, const QString& datei)
{
    return QFileInfo(pfad).absoluteFilePath() == QFileInfo(datei).absoluteFilePath();
}
