#pragma once

#include <QString>

// Shared by the files of the backup and restore window (back5*.cpp) only: what the window keeps
// across its openings, and the backup folder as the settings hold it.
namespace back5
{

// What the window remembers for the whole program run, across its openings.
struct Zustand {
    int modus = 0;
    QString quellordner;
    QString zielordner;
    QString zielBeimOeffnen;
    QString namensmaske;
    QString quelldatei;
    QString zieldatei;
    bool dateiGewaehlt = false;
    bool kopiert = false;
    bool zielNichtSpeichern = false;
};

Zustand& zustand();

// The stored backup folder as this machine uses it; empty when none is chosen here.
QString gespeicherterOrdner();
// The folder the settings hold for the user: the stored one or the default folder.
QString bisherigerOrdner();
void sicherungsordnerMerken(const QString& ordner);
// A folder about to be stored: the usable, storable form, or empty after telling the user
// why it cannot be stored and that the earlier folder stays.
QString ordnerZumSpeichern(const QString& eingabe);
bool istDatenordner(const QString& ordner);

} // namespace back5
