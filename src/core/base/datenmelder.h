#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Announces data files that were replaced from outside the windows that show them: a restore
// copies files from a backup back into the data folder, "Auswahl speichern" writes the
// selection anew. Every open window that shows one of them listens and shows it anew; whoever
// replaces the files needs to know no window.
class Datenmelder : public QObject
{
    Q_OBJECT
public:
    static Datenmelder& instanz();

    // The files were replaced; announces each, in the given order.
    void dateienErsetzt(const QStringList& pfade);

    // Whether `pfad` names the same file as `datei` (both made absolute first).
    static bool betrifft(const QString& pfad, const QString& datei);

Q_SIGNALS:
    void dateiErsetzt(const QString& pfad);

private:
    Datenmelder() = default;
};
