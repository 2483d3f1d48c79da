/*
 * Turns the participant window's eight entry texts into stored address records and back, and
 * finds, names, reads and writes those records. Entered texts pass through adresseBereinigt (one
 * line, ends trimmed) and then adresseSpeicherbar (Windows-1252) before adresseAusFeldern fills a
 * record; adresseErsatzMeldung compares the cleaned input with the converted texts to tell the
 * user what was replaced. Names are matched in a comparison form built from the bytes a record
 * holds, so adresse_pruefen searches by what is stored, not by what was typed. File access goes
 * through adressdateiPfad and the platform record-file routines.
 */
#include "players/logic/adressverwaltung.h"

#include "draw/logic/auswahldatei.h"
#include "platform/base/cp1252.h"
#include "platform/base/fileresult.h"
#include "platform/base/typedfile.h"
#include "players/logic/auswahlregeln.h"

#include <QStringList>

namespace
{

// Gives the bytes a ShortString of capacity N holds for `text`, so a searched name goes through
// the same cutting and conversion as a stored one.
template <int N> QByteArray alsGespeichert(const QString& text)
{
    platform::ShortString<N> feld;
    feld.set(text);
    return feld.bytes();
}

bool istRandzeichen(char c)
{
    // The unsigned cast keeps bytes 0x80 and above out: as a signed char they would be negative
    // and pass as edge bytes, and umlauts would be cut off.
    return static_cast<unsigned char>(c) <= ' ';
}

// What of `text` its comparison form is made of: without blanks and control bytes at the ends.
QByteArrayView vergleichsbereich(QByteArrayView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    // Both ends move inward; an all-blank text leaves anfang == ende and gives an empty view.
    while (anfang < ende && istRandzeichen(text.at(anfang)))
        ++anfang;
    while (ende > anfang && istRandzeichen(text.at(ende - 1)))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

char grossbuchstabe(char c)
{
    // Only ASCII letters change, so 'ä' and 'Ä' stay different bytes in the comparison form.
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether `text` in its comparison form (adresseVergleichsform) is `form`, without building it.
bool gleicheVergleichsform(QByteArrayView text, QByteArrayView form)
{
    // Avoids a copy per record while scanning: sizes first, then byte by byte, raising only the
    // stored side, because `form` must already be in comparison form.
    const QByteArrayView bereich = vergleichsbereich(text);
    if (bereich.size() != form.size())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i)
        if (grossbuchstabe(bereich.at(i)) != form.at(i))
            return false;
    return true;
}

template <int N> QByteArrayView feldansicht(const platform::ShortString<N>& feld)
{
    // Only the used bytes of the fixed field are viewed, so bytes past usedLength never enter a
    // comparison.
    return QByteArrayView(feld.text, feld.usedLength());
}

} // namespace

TAdressRec adresseAusFeldern(const AdressFelder& felder)
{
    // Starting from leereAdresse leaves every byte the eight set calls do not write as the empty
    // record has it.
    TAdressRec adresse = leereAdresse();
    adresse.Name.set(felder.name);
    adresse.Vorname.set(felder.vorname);
    adresse.Strasse.set(felder.strasse);
    adresse.PlzOrt.set(felder.plzOrt);
    adresse.Telefon.set(felder.telefon);
    adresse.Fax.set(felder.fax);
    adresse.Mobil.set(felder.mobil);
    adresse.Email.set(felder.email);
    return adresse;
}

AdressFelder adresseFelder(const TAdressRec& adresse)
{
    // Aggregate initialisation: the order must follow AdressFelder's member order.
    return {adresse.Name.str(),   adresse.Vorname.str(), adresse.Strasse.str(),
            adresse.PlzOrt.str(), adresse.Telefon.str(), adresse.Fax.str(),
            adresse.Mobil.str(),  adresse.Email.str()};
}

bool adresseHatNamen(const AdressFelder& felder)
{
    // Control characters count as blanks here, so a name of only tabs is no name.
    return !platform::controlCharactersAsBlanks(felder.name).trimmed().isEmpty() ||
           !platform::controlCharactersAsBlanks(felder.vorname).trimmed().isEmpty();
}

namespace
{

template <typename Umwandlung> AdressFelder jedesFeld(const AdressFelder& f, Umwandlung umwandeln)
{
    // Applies one conversion to all eight fields in member order.
    return {umwandeln(f.name),    umwandeln(f.vorname), umwandeln(f.strasse), umwandeln(f.plzOrt),
            umwandeln(f.telefon), umwandeln(f.fax),     umwandeln(f.mobil),   umwandeln(f.email)};
}

} // namespace

AdressFelder adresseBereinigt(const AdressFelder& felder)
{
    return jedesFeld(felder, [](const QString& text) {
        return platform::controlCharactersAsBlanks(text).trimmed();
    });
}

AdressFelder adresseSpeicherbar(const AdressFelder& felder)
{
    // Cleaning first means nearestCp1252Text never sees control characters or edge blanks.
    return jedesFeld(adresseBereinigt(felder),
                     [](const QString& text) { return platform::nearestCp1252Text(text); });
}

QString adresseErsatzMeldung(const AdressFelder& eingabe, const AdressFelder& gespeichert)
{
    // Labels and member pointers in one table let the loop compare and word every field the same
    // way.
    const struct {
        const char* beschriftung;
        QString AdressFelder::*feld;
    } felder[] = {{"Name", &AdressFelder::name},       {"Vorname", &AdressFelder::vorname},
                  {"Strasse", &AdressFelder::strasse}, {"Plz/Ort", &AdressFelder::plzOrt},
                  {"Telefon", &AdressFelder::telefon}, {"Fax", &AdressFelder::fax},
                  {"Mobil", &AdressFelder::mobil},     {"Email", &AdressFelder::email}};
    // The input is cleaned before comparing, so only replaced letters give a line: " Müller "
    // stored as "Müller" gives none.
    const AdressFelder bereinigt = adresseBereinigt(eingabe);
    QStringList zeilen;
    for (const auto& f : felder) {
        if (bereinigt.*f.feld != gespeichert.*f.feld)
            zeilen.append(QString::fromLatin1(f.beschriftung) + QStringLiteral(": ") +
                          gespeichert.*f.feld);
    }
    if (zeilen.isEmpty())
        return {};
    return QStringLiteral("Einige Buchstaben kann die Teilnehmerdatei nicht speichern; sie "
                          "werden durch die nächstliegenden ersetzt.\nGespeichert wird:\n") +
           zeilen.join(QLatin1Char('\n'));
}

QString adresseAuswahlGekuerzt(const AdressFelder& felder)
{
    // Builds the record exactly as saving would, so the check sees the same bytes the selection
    // later reads back.
    const TAdressRec adresse = adresseAusFeldern(adresseSpeicherbar(felder));
    const QString eintrag = auswahlTeilnehmertext(adresse.Vorname.str(), adresse.Name.str());
    const QString gekuerzt = auswahlDateiform(eintrag);
    // An unchanged entry returns empty, so the caller shows the hint only when something was cut.
    return gekuerzt == eintrag ? QString() : gekuerzt;
}

QString adresseLoeschFrage(const TAdressRec& adresse)
{
    // auswahlTeilnehmertext trims the surname and the joined text, so a record with both names
    // blank gives an empty person.
    const QString person =
        auswahlTeilnehmertext(auswahlTrimmen(adresse.Vorname.str()), adresse.Name.str());
    // A record without names, as an older file may hold one, is still named as what it is.
    if (person.isEmpty())
        return QStringLiteral("Diesen Eintrag ohne Namen löschen?");
    return person + QStringLiteral(" löschen?");
}

QByteArray adresseVergleichsform(QByteArrayView text)
{
    QByteArray form = vergleichsbereich(text).toByteArray();
    for (char& c : form)
        c = grossbuchstabe(c);
    return form;
}

bool adresseOhneNamen(const TAdressRec& adresse)
{
    // Tests the comparison range, not the used length, so a field of only blanks counts as empty.
    return vergleichsbereich(feldansicht(adresse.Name)).isEmpty() &&
           vergleichsbereich(feldansicht(adresse.Vorname)).isEmpty();
}

AdressFund adresse_pruefen(const QList<TAdressRec>& adressen, const QString& name,
                           const QString& vorname)
{
    // Both searched names take the stored form first, so a typed name longer than its field still
    // matches its cut record.
    const QByteArray gesuchterName = adresseVergleichsform(alsGespeichert<60>(name));
    const QByteArray gesuchterVorname = adresseVergleichsform(alsGespeichert<60>(vorname));
    // The first match wins: of two records with equal names only the earlier one is found, at
    // position i + 1.
    for (qsizetype i = 0; i < adressen.size(); ++i) {
        const TAdressRec& adresse = adressen.at(i);
        if (gleicheVergleichsform(feldansicht(adresse.Name), gesuchterName) &&
            gleicheVergleichsform(feldansicht(adresse.Vorname), gesuchterVorname))
            return {true, int(i) + 1};
    }
    return {};
}

platform::Read<QList<TAdressRec>> adressenPruefendLesen()
{
    return platform::readRecordFile<TAdressRec>(adressdateiPfad());
}

QString adressFehlermeldung(const platform::FileResult& fehler)
{
    // Only a failed read gets the added sentence that the file stays unchanged; other failures get
    // the platform's plain wording.
    if (fehler.action == platform::FileAction::Read)
        return platform::fileErrorMessage(fehler, QStringLiteral("Die Datei bleibt unverändert."));
    return platform::fileErrorMessage(fehler);
}

platform::WriteResult adressenSchreiben(const QList<TAdressRec>& adressen)
{
    return platform::saveRecords(adressdateiPfad(), adressen);
}
