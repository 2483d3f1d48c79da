// Writes a seed corpus for every fuzz target with the program's own writers:
//   zorbel_fuzz_seeds <folder>   gives <folder>/<target>/<name> for each target.
#include "fuzzsupport.h"

#include "appearance/logic/stile.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/logic/spielabend.h"
#include "draw/logic/tischdatei.h"
#include "grid/logic/filtergridmodel.h"
#include "platform/base/datafolder.h"
#include "platform/base/savefile.h"
#include "platform/base/typedfile.h"
#include "players/logic/adressverwaltung.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

// The absolute seed folder; main sets it before any writer runs, and ablegen builds every seed
// path from it.
QString ziel;

// Makes <ziel>/<target>, with any missing parent folders, and writes the bytes there as the file
// <name>.
void ablegen(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(ziel + QLatin1Char('/') + target);
    platform::writeFileAtomic(ziel + QLatin1Char('/') + target + QLatin1Char('/') + name, bytes);
}

// Reads a file from the data folder, which main points at a temporary folder so that the program's
// writers never touch real data.
QByteArray gelesen(const QString& name)
{
    return platform::readWholeFile(platform::dataFile(name));
}

// Six names: plain ASCII, German letters, letters and a € outside Latin-1, a 60-character name and
// an empty one.
const QStringList kNamen = {
    "Anna Alt", "Bert Bunt", "Jürgen Groß", "Zoë Ærø €uro", QString(60, QLatin1Char('x')), ""};

// Three settings seeds: the defaults as written, the file after a path with umlauts and Frei160
// were changed and saved, and its first 100 bytes as a cut-off file.
void einstellungen()
{
    optionen_anlegen();
    ablegen("settings", "standard", gelesen("Zorbeln.opt"));
    Optionen.SicherungsPfad.set(QStringLiteral("/home/verein/Sicherung ÄÖÜ"));
    Optionen.Frei160 = 31;
    optionen_speichern();
    ablegen("settings", "geaendert", gelesen("Zorbeln.opt"));
    ablegen("settings", "kurz", gelesen("Zorbeln.opt").left(100));
}

// Six address records from kNamen, each with the first five characters of its name as first name,
// written by the program's own writer.
void teilnehmer()
{
    QList<TAdressRec> adressen;
    for (const QString& name : kNamen) {
        AdressFelder f;
        f.name = name;
        f.vorname = name.left(5);
        f.strasse = QStringLiteral("Hauptstraße 1");
        f.email = QStringLiteral("a@b.de");
        adressen.append(adresseAusFeldern(f));
    }
    adressenSchreiben(adressen);
    ablegen("participants", "sechs", gelesen("Adressen.adr"));
    // The first 1500 bytes of the address file, so that its reader gets a file that ends partway
    // through.
    ablegen("participants", "eine_halbe", gelesen("Adressen.adr").left(1500));
}

// The selection file with six names is the seed for both the selection and the pool targets.
void auswahl()
{
    auswahlSchreiben(auswahldatei2(), kNamen);
    const QByteArray bytes = gelesen(kAuswahlDateiGewaehlt);
    ablegen("selection", "sechs", bytes);
    ablegen("pool", "auswahl", bytes);
    auswahlSchreiben(auswahldatei2(), {});
    ablegen("selection", "leer", gelesen(kAuswahlDateiGewaehlt));
    // The six names go back into the selection file before StrList, so the pool file read next
    // comes from them and not from the empty selection.
    auswahlSchreiben(auswahldatei2(), kNamen);
    StrList();
    ablegen("pool", "pool", platform::readWholeFile(kPoolDatei));
    // A pool file made by hand with LF line ends, not by the program's writer.
    ablegen("pool", "lf", QByteArray("Anna Alt\nBert Bunt\n"));
}

// One seed for each table count: the record is cleared, its slots are filled in turn from kNamen
// (slot 7 gets kNamen[0] again), and the table file is saved.
void tische()
{
    for (const Tischanzahl t : kTischanzahlen) {
        tischRecordLeeren(t);
        int i = 0;
        for (TischSlot& slot : tischRecord(t))
            slot.set(kNamen[i++ % kNamen.size()]);
        tischSpeichern(t);
        // The first byte picks the table count.
        ablegen("tables", QStringLiteral("tische%1").arg(t.zahl()),
                QByteArray(1, char(t.zahl() - kMinTische)) + gelesen(tischdateiName(t)));
    }
}

// A style file holding one style name, and a two-line file with one CRLF and one LF line end.
void stil()
{
    platform::writeFileAtomic(platform::dataFile("Styledat.txt"),
                              QByteArray("Emerald Light Slate"));
    ablegen("style", "name", gelesen("Styledat.txt"));
    ablegen("style", "zeilen", QByteArray("Windows\r\nzweite Zeile\n"));
}

// An evening with "Neue Partner" on and one round for each table count, in mode t % 2. Name i goes
// to table 1 + i / 4 and place i % 6; for 2 tables, names 4 to 7 sit at table 2 on places 4, 5, 0,
// 1.
void abend()
{
    Spielabend abend;
    abend.neuePartner = true;
    for (const Tischanzahl anzahl : kTischanzahlen) {
        const int t = anzahl.zahl();
        Runde runde{QDateTime(QDate(2025, 3, 14), QTime(18 + t, 30)), t % 2, Tischbelegung(anzahl)};
        for (int i = 0; i < 4 * t; ++i)
            runde.belegung.setName(1 + i / 4, Platz(i % 6), kNamen[i % kNamen.size()]);
        abend.runden.append(runde);
    }
    ablegen("evening", "runden", spielabendBytes(abend));

    // Names with the letters and marks Windows-1252 keeps on the bytes 0x80-0x9F.
    Spielabend typografisch;
    // One two-table round in mode 1: names 0 to 3 take the four corners of table 1, and names 4
    // and 5 take the upper left and upper right corners of table 2.
    Runde runde{QDateTime(QDate(2025, 3, 14), QTime(19, 5)), 1, Tischbelegung(2)};
    const QStringList namen = {"Šárka Žák",    "Œdipe Ÿves", "Miloš Kož",
                               "Sean O’Brien", "„Kiki“ 5 €", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"};
    const Platz ecken[] = {Platz::ObenLinks, Platz::ObenRechts, Platz::UntenLinks,
                           Platz::UntenRechts};
    for (int i = 0; i < namen.size(); ++i)
        runde.belegung.setName(1 + i / 4, ecken[i % 4], namen[i]);
    typografisch.runden.append(runde);
    ablegen("evening", "typografisch", spielabendBytes(typografisch));
}

// A grid of 3 columns and 4 rows: a header, two full rows and a row with only a key.
void gitter()
{
    grid::FilterGridModel g;
    g.SetColCount(3);
    g.SetRowCount(4);
    const QStringList zeilen = {"Key|Name|Zeit", "K1|Anna|10", "K2|Jürgen|20", "K3||"};
    for (int r = 0; r < zeilen.size(); ++r) {
        const QStringList teile = zeilen[r].split(QLatin1Char('|'));
        for (int c = 0; c < teile.size(); ++c)
            g.SetCells(c, r, teile[c]);
    }
    g.SetFileName(platform::dataFile("g.grd"));
    g.SaveToFile(true, 0);
    // The first byte picks the reader: 0 load, 1 import, 2 merge.
    ablegen("grid", "laden", QByteArray(1, '\0') + gelesen("g.grd"));
    ablegen("grid", "zusammenfuehren", QByteArray(1, '\2') + gelesen("g.grd"));
    // The same grid saved with false as the first argument, stored as a second load seed.
    g.SaveToFile(false, 0);
    ablegen("grid", "laden_ohne_spalten", QByteArray(1, '\0') + gelesen("g.grd"));
    QStringList liste;
    g.ExportToList(liste, {}, 0, 0);
    // The exported lines are joined with LF; toLatin1 keeps the ü of Jürgen as one byte.
    ablegen("grid", "import", QByteArray(1, '\1') + liste.join(QLatin1Char('\n')).toLatin1());
}

} // namespace

// Exactly one argument is accepted; anything else prints the usage and ends with 2.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorbel_fuzz_seeds <folder>\n");
        return 2;
    }
    // The seed folder is made absolute before the working folder changes to the temporary one;
    // otherwise a relative argument would resolve inside that folder.
    ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    fuzzGuiAnwendung();
    QTemporaryDir daten;
    platform::setDataFolder(daten.path());
    QDir::setCurrent(daten.path());
    einstellungen();
    teilnehmer();
    auswahl();
    tische();
    stil();
    abend();
    gitter();
    return 0;
}
