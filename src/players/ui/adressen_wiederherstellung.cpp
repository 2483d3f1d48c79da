// The participant window after a restore: an open window shows the participant file that the
// restore put back, and keeps what was typed but not yet saved.
#include "players/ui/adressen.h"

#include "core/base/datenmelder.h"
#include "platform/ui/messages.h"

#include <QListWidget>

namespace
{

const QString kEingabeBleibt = QStringLiteral(
    "Die Teilnehmerdatei wurde aus der Datensicherung wiederhergestellt; die Liste zeigt "
    "jetzt ihren Stand.\nIhre Eingabe in den Feldern ist noch nicht gespeichert und bleibt "
    "stehen. Mit „Speichern >>“ tragen Sie sie in die wiederhergestellte Datei ein.");

} // namespace

void TAdressen::wiederherstellungVerfolgen()
{
    connect(&Datenmelder::instanz(), &Datenmelder::dateiErsetzt, this, [this](const QString& pfad) {
        // A closed window reads the file when it is opened again.
        if (isVisible() && Datenmelder::betrifft(pfad, adressdateiPfad()))
            dateiWiederhergestellt();
    });
}

// The list and the records in memory become those of the restored file. Fields the window
// filled itself follow the file: they show the restored record of the picked entry, or
// nothing when the restored file does not hold it. Fields the user changed stay as typed,
// and a message says that they are not yet in the restored file.
void TAdressen::dateiWiederhergestellt()
{
    const bool ungespeichert = felder() != m_felderStand;
    const bool gefuellt = m_felderStand != AdressFelder{};
    adresse_laden();
    if (ungespeichert) {
        platform::showMessage(kEingabeBleibt, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    if (!gefuellt)
        return;
    if (const std::optional<TAdressRec> adresse = m_bestand.zumListentext(m_auswahltext))
        felderSetzen(adresseFelder(*adresse));
    else
        felderLeeren();
}
