/*
 * Stores the evening's rounds in a text file in the data folder and reads them back for the fair
 * seating. The file holds an option line for "Neue Partner", then one tab-separated line per
 * round: time, table count, mode and every place's name in Windows-1252, lines ending in CR LF.
 * Reading checks each round line and drops damaged ones, flags a file of another kind and cuts a
 * file beyond 4 MB at its last whole line; writing keeps the newest rounds that fit. abendAendern
 * ties a read, a change and a write together.
 */
#include "draw/logic/spielabend.h"

#include "platform/base/clock.h"
#include "platform/base/cp1252.h"
#include "platform/base/datafolder.h"
#include "platform/base/savefile.h"

#include <QByteArrayList>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <utility>

namespace
{

// The first line must be exactly one of these two, or the file counts as foreign.
const QByteArray kOptionAn = "Neue Partner=1";
const QByteArray kOptionAus = "Neue Partner=0";
const QByteArray kEinzelText = "Einzel";
const QByteArray kDoppelText = "Doppel";
const QString kZeitformat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// More than any evening fills; the rest of a larger file is not read.
constexpr qsizetype kHoechstensBytes = 4 * 1024 * 1024;

// Mode 1 is written as Doppel, any other value as Einzel; names go through spielerName first, so
// the file holds them in the form they are compared in.
QByteArray rundenZeile(const Runde& runde)
{
    QByteArrayList felder;
    felder << runde.zeit.toString(kZeitformat).toLatin1()
           << QByteArray::number(runde.belegung.tische())
           << (runde.spielmodus == 1 ? kDoppelText : kEinzelText);
    for (int t = 1; t <= runde.belegung.tische(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            felder << platform::toCp1252(spielerName(runde.belegung.name(t, Platz(p))));
    return felder.join('\t');
}

// Checked on the decoded text: in Windows-1252 the bytes 0x80-0x9F are letters and marks
// (Š, Œ, €, „, ’ …); only the five bytes without a character decode to control characters.
bool enthaeltSteuerzeichen(const QString& text)
{
    for (const QChar c : text)
        if (platform::isControlCharacter(c.unicode()))
            return true;
    return false;
}

// One round line, or nothing when any field is not as written.
std::optional<Runde> rundeAusZeile(const QByteArray& zeile)
{
    const QByteArrayList felder = zeile.split('\t');
    // Fewer than three fields cannot hold time, table count and mode.
    if (felder.size() < 3)
        return std::nullopt;
    Runde runde;
    runde.zeit = QDateTime::fromString(QString::fromLatin1(felder.at(0)), kZeitformat);
    // A field that is no number reads as 0, which is no table count either.
    const std::optional<Tischanzahl> tische = Tischanzahl::aus(felder.at(1).toInt());
    // The field count must match the tables exactly: with 2 tables, 3 + 2 × kPlaetzeJeTisch
    // fields.
    if (!runde.zeit.isValid() || !tische || felder.size() != 3 + kPlaetzeJeTisch * tische->zahl())
        return std::nullopt;
    if (felder.at(2) == kDoppelText)
        runde.spielmodus = 1;
    else if (felder.at(2) != kEinzelText)
        return std::nullopt;
    runde.belegung = Tischbelegung(*tische);
    for (int i = 0; i < kPlaetzeJeTisch * tische->zahl(); ++i) {
        const QByteArray& bytes = felder.at(3 + i);
        const QString name = platform::fromCp1252(bytes);
        // A name longer in bytes than a slot holds, or with a control character, rejects the whole
        // line rather than being shortened.
        if (bytes.size() > TischSlot::capacity || enthaeltSteuerzeichen(name))
            return std::nullopt;
        runde.belegung.setName(1 + i / kPlaetzeJeTisch, Platz(i % kPlaetzeJeTisch), name);
    }
    return runde;
}

// Example: a count of 1 gives "1 beschädigte Zeile", 3 gives "3 beschädigte Zeilen".
QString anzahlText(int n, const char* einzahl, const char* mehrzahl)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}

platform::Message hinweis(const QString& text)
{
    return {text, platform::Buttons::Ok, platform::Icon::Warning, {}, {}};
}

// Reads the file, adds what it has to say to `meldungen`, and writes back the evening as
// changed by `aendern`.
template <class Aenderung> QList<platform::Message> abendAendern(Aenderung aendern)
{
    platform::Read<Spielabend> lesung = spielabendLesen();
    QList<platform::Message> meldungen = lesung.messages;
    if (!lesung)
        return meldungen; // an unreadable file is left as it is
    aendern(lesung.value);
    // A failed write keeps the read messages and adds its own error.
    if (const platform::WriteResult geschrieben = spielabendSpeichern(lesung.value); !geschrieben)
        meldungen.append(platform::errorMessage(spielabendSpeicherMeldung(geschrieben)));
    return meldungen;
}

} // namespace

QByteArray spielabendBytes(const Spielabend& abend)
{
    // The option line is always written, even when no round fits.
    QByteArray bytes = (abend.neuePartner ? kOptionAn : kOptionAus) + "\r\n";
    QByteArrayList zeilen;
    qsizetype groesse = bytes.size();
    // From the newest round back, as many as the limit holds.
    for (qsizetype i = abend.runden.size() - 1; i >= 0; --i) {
        QByteArray zeile = rundenZeile(abend.runden.at(i)) + "\r\n";
        if (groesse + zeile.size() > kHoechstensBytes)
            break;
        groesse += zeile.size();
        zeilen.append(std::move(zeile));
    }
    bytes.reserve(groesse);
    // Lines were collected newest first; appended in reverse, the file keeps its oldest-first
    // order. Example: rounds 1 to 5 with room for three writes rounds 3, 4 and 5.
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i)
        bytes += zeilen.at(i);
    return bytes;
}

Spielabendinhalt spielabendAusBytes(const QByteArray& bytes)
{
    Spielabendinhalt inhalt;
    // An empty file is a fresh evening, not a foreign one.
    if (bytes.isEmpty())
        return inhalt;
    // Splitting at LF and dropping a trailing CR reads both CR LF and LF lines.
    QByteArrayList zeilen = bytes.split('\n');
    for (QByteArray& zeile : zeilen)
        if (zeile.endsWith('\r'))
            zeile.chop(1);
    // The final line break leaves an empty last piece, which is no round.
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    const QByteArray erste = zeilen.value(0);
    // Any other first line marks the file foreign; none of its rounds are read.
    if (erste != kOptionAn && erste != kOptionAus) {
        inhalt.fremd = true;
        return inhalt;
    }
    inhalt.abend.neuePartner = erste == kOptionAn;
    // A damaged line, a blank one included, is counted and skipped; the rounds around it still
    // count.
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        if (std::optional<Runde> runde = rundeAusZeile(zeilen.at(i)))
            inhalt.abend.runden.append(*runde);
        else
            ++inhalt.verworfeneZeilen;
    }
    return inhalt;
}

QString spielerName(const QString& name)
{
    // Names are compared and stored in the form a table slot gives them, after control characters
    // became blanks.
    TischSlot slot;
    slot.set(platform::controlCharactersAsBlanks(name));
    return slot.str();
}

QString spielabendPfad()
{
    return platform::dataFile(kSpielabendDatei);
}

QString spielabendInhaltMeldung(const Spielabendinhalt& inhalt)
{
    const QString datei = QStringLiteral("\"") + spielabendPfad() + QStringLiteral("\"");
    if (inhalt.fremd)
        return QStringLiteral("Die Datei %1 ist keine Spielabend-Datei dieses Programms. Ihr "
                              "Inhalt wird nicht berücksichtigt; die bisherigen Runden des "
                              "Abends zählen nicht.")
            .arg(datei);
    QStringList saetze;
    if (inhalt.abgeschnitten)
        saetze << QStringLiteral("Die Datei %1 ist größer als 4 MB; nur die Runden ihrer ersten "
                                 "4 MB werden berücksichtigt.")
                      .arg(datei);
    // After the size sentence, which already names the file, this one begins with "Sie enthält".
    if (inhalt.verworfeneZeilen > 0)
        saetze << QStringLiteral("%1 %2. %3 nicht berücksichtigt.")
                      .arg(inhalt.abgeschnitten ? QStringLiteral("Sie enthält")
                                                : QStringLiteral("Die Datei %1 enthält").arg(datei),
                           anzahlText(inhalt.verworfeneZeilen, "beschädigte Zeile",
                                      "beschädigte Zeilen"),
                           inhalt.verworfeneZeilen == 1 ? QStringLiteral("Sie wird")
                                                        : QStringLiteral("Sie werden"));
    return saetze.join(QLatin1Char(' '));
}

platform::Read<Spielabend> spielabendLesen()
{
    platform::Read<Spielabend> lesung;
    // One byte beyond the limit is read so a larger file can be told apart from one exactly at it.
    const platform::Read<QByteArray> gelesen =
        platform::readFile(spielabendPfad(), kHoechstensBytes + 1);
    lesung.file = gelesen.file;
    lesung.missing = gelesen.missing;
    if (!gelesen) {
        lesung.messages.append(platform::errorMessage(platform::fileErrorMessage(
            gelesen.file, QStringLiteral("Die Runden des Abends werden nicht berücksichtigt."))));
        return lesung;
    }
    // Of a file beyond the limit only the lines that end within it are read.
    const bool abgeschnitten = gelesen.value.size() > kHoechstensBytes;
    QByteArray bytes = gelesen.value.left(kHoechstensBytes);
    // Cutting after the last line break inside the limit drops a line that crosses the 4 MB mark
    // whole, so it is not counted as damaged.
    if (const qsizetype ende = bytes.lastIndexOf('\n'); abgeschnitten && ende >= 0)
        bytes.truncate(ende + 1);
    Spielabendinhalt inhalt = spielabendAusBytes(bytes);
    // A foreign file gets only the foreign message, not the size one.
    inhalt.abgeschnitten = abgeschnitten && !inhalt.fremd;
    lesung.value = std::move(inhalt.abend);
    if (const QString text = spielabendInhaltMeldung(inhalt); !text.isEmpty())
        lesung.messages.append(hinweis(text));
    return lesung;
}

platform::WriteResult spielabendSpeichern(const Spielabend& abend)
{
    return platform::writeFileAtomic(spielabendPfad(), spielabendBytes(abend));
}

QString spielabendSpeicherMeldung(const platform::WriteResult& geschrieben)
{
    return platform::fileErrorMessage(
        geschrieben, QStringLiteral("Die Runden des Abends sind nicht gespeichert."));
}

bool neuerAbendFaellig(const Spielabend& abend, const QDateTime& jetzt)
{
    if (abend.runden.isEmpty())
        return false;
    // The absolute gap counts, so a clock set back by more than the pause also starts a new
    // evening.
    return std::llabs(abend.runden.last().zeit.secsTo(jetzt)) > kAbendPauseSekunden;
}

bool neuePartnerGespeichert()
{
    // Reads the file anew on every call.
    return spielabendLesen().value.neuePartner;
}

QList<platform::Message> neuePartnerSetzen(bool an)
{
    return abendAendern([an](Spielabend& abend) { abend.neuePartner = an; });
}

QList<platform::Message> neuenAbendBeginnen()
{
    // Only the rounds are cleared; the option stays as stored.
    return abendAendern([](Spielabend& abend) { abend.runden.clear(); });
}
