/*
 * Builds the German texts that report how a backup ended. Folders are shown without their final
 * "/" through ordnerText, except the target named in the first sentence of zielordnerGrundText,
 * which is shown as passed. When a folder cannot be created, ersterFehlenderOrdner tells a file in
 * the way from a missing part such as an unplugged stick. The automatic-backup texts add that the
 * program ends, or, after a stopped copy run, that it stays open.
 */
#include "backup/logic/sicherungsmeldungen.h"

#include "backup/logic/sicherung.h"

#include <QFileInfo>

namespace
{

const QString kKeineSicherung = QStringLiteral("Es wurde keine Sicherung angelegt.");
const QString kProgrammEndet =
    QStringLiteral("Das Programm wird jetzt beendet; Ihre Daten im Programmordner bleiben "
                   "unverändert.");

// A folder as the messages show it: without the "/" at its end.
QString ordnerText(const QString& ordner)
{
    // The root "/" is shown as it is.
    return ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')) ? ordner.chopped(1) : ordner;
}

} // namespace

platform::Message sicherungsbestaetigung(const QString& quellordner, const QString& zielordner,
                                         qsizetype anzahl)
{
    // No data file found is a warning, not a success.
    if (anzahl == 0)
        return {QStringLiteral("Es wurde keine Datei gesichert: im Programmordner „%1“ liegt "
                               "keine Datendatei.")
                    .arg(ordnerText(quellordner)),
                platform::Buttons::Ok,
                platform::Icon::Warning,
                {},
                {}};
    // One file gets the singular wording; any other count the plural with its number.
    const QString dateien = anzahl == 1 ? QStringLiteral("1 Datei wurde")
                                        : QStringLiteral("%1 Dateien wurden").arg(anzahl);
    return {QStringLiteral("Die Datensicherung ist fertig.\n\n%1 nach „%2“ kopiert.")
                .arg(dateien, ordnerText(zielordner)),
            platform::Buttons::Ok,
            platform::Icon::Information,
            {},
            {}};
}

QString zielordnerGrundText(const QString& zielordner)
{
    QString text = QStringLiteral("Beim Anlegen von ") + zielordner +
                   QStringLiteral(" ist ein Fehler aufgetreten!\n\n") + kKeineSicherung;
    const QString fehlt = ersterFehlenderOrdner(zielordner);
    // The first non-folder part still existing can only be a file in the way; otherwise it is
    // missing, and when nothing is missing at all the whole target is named.
    if (!fehlt.isEmpty() && QFileInfo::exists(fehlt))
        text += QStringLiteral(" „%1“ ist eine Datei und kein Ordner. Wählen Sie unter „Backup“ "
                               "einen anderen Zielordner.")
                    .arg(fehlt);
    else
        text += QStringLiteral(" Prüfen Sie, ob der Datenträger „%1“ eingesteckt ist.")
                    .arg(ordnerText(fehlt.isEmpty() ? zielordner : fehlt));
    return text;
}

QString zielordnerFehlerText(const QString& zielordner)
{
    return zielordnerGrundText(zielordner) + QStringLiteral("\n") + kProgrammEndet;
}

QString datumsordnerFehlerText(const QString& datumsordner)
{
    return QStringLiteral("Verzeichnis ") + datumsordner +
           QStringLiteral(" kann nicht erstellt werden. \n\nLesen Sie bitte die Hilfedatei über "
                          "Datensicherung.\n\n") +
           kKeineSicherung + QStringLiteral("\n") + kProgrammEndet;
}

platform::Message unvollstaendigeSicherung(const QString& zielordner,
                                           const QStringList& nichtGesichert,
                                           const QString& bericht)
{
    QString text = QStringLiteral("Die automatische Datensicherung nach „%1“ ist nicht "
                                  "vollständig.\nNicht gesichert wurden:\n")
                       .arg(ordnerText(zielordner));
    for (const QString& name : nichtGesichert)
        text += QStringLiteral("    ") + name + QLatin1Char('\n');
    text += QStringLiteral("\n") + bericht +
            QStringLiteral("\n\nDas Programm bleibt offen. Beheben Sie die Ursache und wählen Sie "
                           "noch einmal „Beenden“: dann wird alles von vorn gesichert.");
    return platform::errorMessage(text);
}
