#include "core/base/optionen.h"

#include "platform/base/datafolder.h"
#include "platform/base/typedfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <optional>

TOptionenRec Optionen{};

QString optionenDatei()
{
    return platform::dataFile(QStringLiteral("Zorbeln.opt"));
}

void optionenStandardwerte(TOptionenRec& rec)
{
    rec.HauptflaecheZeigen = 1;
    rec.Frei4 = 0;
    rec.AutoSicherungRueck = 0;
    rec.Frei12.clear();
    rec.SicherungsPfad.clear();
    rec.DruckGroesse = 0;
    rec.Frei140 = rec.Frei144 = rec.Frei148 = rec.Frei152 = rec.Frei156 = 0;
    rec.Frei160 = 22;
    std::memset(rec.Frei168, 0, sizeof rec.Frei168);
    std::memset(rec.Frei176, 0, sizeof rec.Frei176);
    std::memset(rec.Frei184, 0, sizeof rec.Frei184);
    std::memset(rec.Frei192, 0, sizeof rec.Frei192);
    for (auto* field : {&rec.Frei200, &rec.Frei251, &rec.Frei302, &rec.Frei353, &rec.Frei404})
        field->clear();
    for (auto* field : {&rec.DruckSchrift, &rec.Frei476, &rec.Frei497, &rec.Frei518, &rec.Frei539})
        field->clear();
    rec.Waehrung.setBytes(QByteArray(1, '\x80'));
    rec.Frei668 = 5;
    rec.AutoSicherung = 0;
    rec.Auswahlquelle = 0;
    rec.Spielmodus = 0;
    rec.Frei684 = rec.Frei688 = rec.Frei692 = rec.Frei696 = 0;
    rec.Farbe700 = kStandardFarbe;
    rec.Farbe704 = kStandardFarbe;
}

namespace
{

// The record the file holds as far as this run knows: what was read at start, or what the last
// save wrote or tried to write. Empty while the file could not be read.
struct AufDatei {
    QString pfad;
    std::optional<TOptionenRec> rec;
    void merken(const TOptionenRec& r)
    {
        pfad = optionenDatei();
        rec = r;
    }
    void reset() { rec.reset(); }
    // The record of the file the settings are kept in now (the data folder may have changed).
    const TOptionenRec* zuletzt() const { return rec && pfad == optionenDatei() ? &*rec : nullptr; }
};

AufDatei& zuletztAufDatei()
{
    static AufDatei aufDatei;
    return aufDatei;
}

bool gleich(const TOptionenRec& a, const TOptionenRec& b)
{
    return std::memcmp(&a, &b, sizeof(TOptionenRec)) == 0;
}

platform::WriteResult schreiben()
{
    zuletztAufDatei().merken(Optionen);
    return platform::writeFileAtomic(optionenDatei(), platform::recordsToBytes(QList{Optionen}));
}

const QString kMitStandardwerten =
    QStringLiteral("Das Programm arbeitet mit den Standard-Einstellungen (Einzelspiele, keine "
                   "automatische Datensicherung). Die Datei bleibt, wie sie ist, bis eine "
                   "Einstellung gespeichert wird.");

platform::Message spielmodusMeldung(std::int32_t gelesen)
{
    return {QStringLiteral("In der Datei \"%1\" steht der unbekannte Spielmodus %2.\n"
                           "Es gilt der Spielmodus \"Einzelspiele\"; er wird beim nächsten "
                           "Speichern der Einstellungen in die Datei geschrieben.")
                .arg(QDir::toNativeSeparators(optionenDatei()))
                .arg(gelesen),
            platform::Buttons::Ok,
            platform::Icon::Warning,
            {},
            {}};
}

// Loads the settings (see optionenBeimStartLesen); `angelegt` is the write of the defaults when
// the file was missing.
platform::Read<TOptionenRec> laden(platform::WriteResult& angelegt)
{
    platform::Read<TOptionenRec> lesung;
    if (!QFileInfo::exists(optionenDatei())) {
        lesung.missing = true;
        angelegt = optionen_anlegen();
        if (!angelegt)
            lesung.messages.append(
                platform::errorMessage(platform::fileErrorMessage(angelegt, kMitStandardwerten)));
        lesung.value = Optionen;
        return lesung;
    }
    // A short or damaged file must never leave the record with zeros where the program
    // expects its defaults, so the bytes present are laid over the defaults.
    TOptionenRec gelesen = Optionen;
    optionenStandardwerte(gelesen);
    const platform::Read<QByteArray> bytes =
        platform::readFile(optionenDatei(), qsizetype(sizeof(TOptionenRec)));
    lesung.file = bytes.file;
    if (!bytes) {
        // Unreadable (a folder in its place, no permission): run with the defaults and leave
        // the file alone until the next save.
        optionenStandardwerte(Optionen);
        zuletztAufDatei().reset();
        lesung.messages.append(
            platform::errorMessage(platform::fileErrorMessage(bytes.file, kMitStandardwerten)));
        lesung.value = Optionen;
        return lesung;
    }
    std::memcpy(static_cast<void*>(&gelesen), bytes.value.constData(),
                std::min(size_t(bytes.value.size()), sizeof(TOptionenRec)));
    zuletztAufDatei().merken(gelesen);
    Optionen = gelesen;
    if (Optionen.Frei160 > 30)
        Optionen.Frei160 = 22;
    if (Optionen.Frei668 > 30)
        Optionen.Frei668 = 5;
    // Any other game mode would seat nobody at all.
    if (Optionen.Spielmodus != 0 && Optionen.Spielmodus != 1) {
        lesung.messages.append(spielmodusMeldung(Optionen.Spielmodus));
        Optionen.Spielmodus = 0;
    }
    lesung.value = Optionen;
    return lesung;
}

} // namespace

platform::WriteResult optionen_anlegen()
{
    optionenStandardwerte(Optionen);
    return schreiben();
}

platform::Read<TOptionenRec> optionenBeimStartLesen()
{
    platform::WriteResult angelegt;
    return laden(angelegt);
}

platform::WriteResult optionen_lesen()
{
    platform::WriteResult angelegt;
    laden(angelegt);
    return angelegt;
}

platform::WriteResult optionen_speichern()
{
    Optionen.Frei4 = 0;
    return schreiben();
}

bool optionenUngespeichert()
{
    TOptionenRec zuSpeichern = Optionen;
    zuSpeichern.Frei4 = 0;
    const TOptionenRec* zuletzt = zuletztAufDatei().zuletzt();
    return !zuletzt || !gleich(zuSpeichern, *zuletzt);
}
