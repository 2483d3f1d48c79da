/*
 * Holds the program-wide values set at start and the lock that keeps two running copies off one
 * data folder. The lock lives in a single function-local pointer: datenordnerSperren replaces it,
 * datenordnerFreigeben drops it, and datenordnerInhaber and datenordnerUebernehmen only read it,
 * so they tell something only after datenordnerSperren. The other functions build the texts the
 * start shows when the folder is taken by another copy or the help file is missing.
 */
#include "core/base/programm.h"

#include "platform/base/datafolder.h"

#include <QDir>
#include <memory>

QString Programmversion = QStringLiteral("1.06");
QString Hilfedatei;
// Stays 0 until measured; with 0 the backup window sees no sensible height and sits 50 pixels
// below centre, while a fixed 40-pixel taskbar gives 80 - 40 = 40.
std::int32_t TaskleistenHoehe = 0;
std::int32_t TaskleisteFest = 1;

namespace
{

std::unique_ptr<platform::InstanceLock>& datenordnerSperre()
{
    // Static, so the lock outlives every caller and is held until the program ends unless
    // datenordnerFreigeben drops it.
    static std::unique_ptr<platform::InstanceLock> sperre;
    return sperre;
}

} // namespace

QString sperrdatei()
{
    return platform::dataFile(QStringLiteral("Zorbeln.lock"));
}

platform::InstanceLockState datenordnerSperren()
{
    auto& sperre = datenordnerSperre();
    // The earlier lock of this run is released first, so a repeated call never meets its own lock
    // as a holder.
    sperre.reset();
    sperre = std::make_unique<platform::InstanceLock>(sperrdatei());
    return sperre->state();
}

void datenordnerFreigeben()
{
    datenordnerSperre().reset();
}

platform::LockHolder datenordnerInhaber()
{
    const auto& sperre = datenordnerSperre();
    // Without a lock, never taken or already freed, the holder is empty.
    return sperre ? sperre->holder() : platform::LockHolder{};
}

bool datenordnerUebernehmen()
{
    const auto& sperre = datenordnerSperre();
    // False with no lock, so a takeover needs datenordnerSperren first.
    return sperre && sperre->takeOver();
}

platform::Message fremderRechnerFrage(const QString& rechner)
{
    // No is the default answer, so merely confirming the box ends the start.
    platform::Message frage{
        QStringLiteral("Das Datenverzeichnis\n%1\nist laut der Sperrdatei\n%2\nvon Zorbel-Master "
                       "auf dem Computer \"%3\" belegt.\n\n"
                       "Läuft Zorbel-Master dort noch, würden sich die beiden Programme "
                       "gegenseitig die Einstellungen überschreiben: dann bitte dort "
                       "weiterarbeiten. Wurde es dort beendet oder ist es abgestürzt (etwa beim "
                       "Start von einem USB-Stick oder aus einem Netzwerkordner), können Sie hier "
                       "trotzdem starten.")
            .arg(QDir::toNativeSeparators(Datenordner), QDir::toNativeSeparators(sperrdatei()),
                 rechner),
        platform::Buttons::YesNo,
        platform::Icon::Warning,
        {},
        platform::Answer::No};
    frage.yesText = QStringLiteral("Trotzdem starten");
    return frage;
}

QString zweiterStartMeldung()
{
    return QStringLiteral("Zorbel-Master läuft bereits mit dem Datenverzeichnis\n%1\n\n"
                          "Zwei laufende Programme würden sich gegenseitig die Einstellungen "
                          "überschreiben. Bitte benutzen Sie das Fenster, das schon geöffnet "
                          "ist.")
        .arg(QDir::toNativeSeparators(Datenordner));
}

QString hilfeFehltMeldung(const QString& hilfedatei)
{
    // A message box on this platform breaks a line only at a line feed: the carriage return
    // alone would glue the path to the text.
    return QStringLiteral("Hilfe-Datei nicht gefunden\r\n") + hilfedatei;
}
