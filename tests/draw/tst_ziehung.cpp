// The seating draw: who sits where, what is stored, what is announced.
#include "auswahlhilfe.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/logic/ziehung.h"
#include "platform/base/cp1252.h"
#include "platform/base/random.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace
{

// "1:TL TR BL BR|2:TC BC": the filled places of every table.
QString belegtePlaetze(const Tischbelegung& belegung)
{
    // Seat indices 0 to 5 map in order to TL, TC, TR, BL, BC, BR, so a table with seats 0, 2, 3
    // and 5 filled reads "TL TR BL BR" and one with seats 1 and 4 filled reads "TC BC".
    static const char* const kuerzel[] = {"TL", "TC", "TR", "BL", "BC", "BR"};
    QStringList tische;
    // Tables count from 1 up to tische(); a seating with no tables gives an empty string.
    for (int t = 1; t <= belegung.tische(); ++t) {
        QStringList plaetze;
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (!belegung.name(t, Platz(p)).isEmpty())
                plaetze << QLatin1String(kuerzel[p]);
        // A table with no filled seat still appears, as "3:", so an empty last table is visible in
        // the expected pattern.
        tische << QString::number(t) + QLatin1Char(':') + plaetze.join(QLatin1Char(' '));
    }
    return tische.join(QLatin1Char('|'));
}

// Collects the names of all filled seats, table by table and seat by seat; an empty name counts as
// an empty seat and is skipped.
QStringList alleNamen(const Tischbelegung& belegung)
{
    QStringList namen;
    for (int t = 1; t <= belegung.tische(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (!belegung.name(t, Platz(p)).isEmpty())
                namen << belegung.name(t, Platz(p));
    return namen;
}

// The text of slot i of a table file.
QByteArray slotText(const QByteArray& datei, int i)
{
    // Each slot takes 51 bytes: one length byte and then up to 50 bytes of text. Slot 8 starts at
    // byte 408, and its text begins at 409. The length is read as quint8 so that a byte above 127
    // does not become a negative length.
    return datei.mid(51 * i + 1, quint8(datei.at(51 * i)));
}

QByteArray poolZeile(int index)
{
    // Drawn numbers count from 0 while player names count from 1, so number 4 gives the pool line
    // " Spieler 005" with its leading blank.
    return " " + spielerName(index + 1).toLatin1();
}

// Resets the global options to their defaults, sets the game mode, zeroes both counts and clears
// the in-memory table record of every table count, so that no test sees what an earlier one drew.
void vorbereiten(std::int32_t spielmodus)
{
    Optionen = TOptionenRec{};
    optionenStandardwerte(Optionen);
    Optionen.Spielmodus = spielmodus;
    Auswahlanzahl = 0;
    Poolanzahl = 0;
    for (const Tischanzahl t : kTischanzahlen)
        tischRecordLeeren(t);
}

} // namespace

class TestZiehung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seatsFollowTheRules_data();
    void seatsFollowTheRules();
    void otherTableCountsDrawNothing_data();
    void otherTableCountsDrawNothing();
    void fixedSeedGivesTheSeatingWorkedOutByHand();
    void twoDrawsInARowAreIndependent();
    void tableFileLayoutAfterDraws_data();
    void tableFileLayoutAfterDraws();
    void longNameLosesItsLastCharacter();
    void settingsSavedAfterTwoToFiveTablesOnly_data();
    void settingsSavedAfterTwoToFiveTablesOnly();
    void missingSelectionDrawsFromTheOldPool();
    void noPoolAtAllTellsAndPlacesNobody();
    void poolThatCannotBeWrittenEndsTheDrawBeforeDrawing();
    void selectionThatCannotBeReadKeepsTheStoredSeating();
    void tableFileThatCannotBeWrittenTellsAndKeepsTheSeating();
    void everyDrawIsAnnounced();
    void namesWithLineBreaksAreSeatedOnceEach();
    void drawThatWouldSeatNobodyKeepsTheStoredSeating_data();
    void drawThatWouldSeatNobodyKeepsTheStoredSeating();
    void settingsThatFailedToSaveAreNotReportedAgain();
};

void TestZiehung::seatsFollowTheRules_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("spielmodus");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<QString>("plaetze");
    QTest::addColumn<int>("sitzend");
    const QString voll2 = QStringLiteral("1:TL TR BL BR|2:TL TR BL BR");
    // Game mode 1 is doubles, with seats TL TR BL BR; mode 0 is singles, with seats TC BC. Two
    // doubles tables hold 8 players, so a ninth player is drawn but does not sit.
    QTest::newRow("doubles, 2 tables, 8 players") << 2 << 1 << 8 << voll2 << 8;
    QTest::newRow("doubles, 2 tables, 9 players: one sits out") << 2 << 1 << 9 << voll2 << 8;
    // With 7 players the last table gets three: two on the left and one at the bottom centre.
    QTest::newRow("doubles, 2 tables, 7 players: one against two")
        << 2 << 1 << 7 << QStringLiteral("1:TL TR BL BR|2:TL BL BC") << 7;
    QTest::newRow("doubles, 2 tables, 6 players: last table plays singles")
        << 2 << 1 << 6 << QStringLiteral("1:TL TR BL BR|2:TC BC") << 6;
    QTest::newRow("doubles, 2 tables, 5 players: one alone in the top centre")
        << 2 << 1 << 5 << QStringLiteral("1:TL TR BL BR|2:TC") << 5;
    // With 6 players on three tables, table 2 keeps two players in its top row and table 3 stays
    // empty; only the last table is rearranged.
    QTest::newRow("doubles, 3 tables, 6 players: no repair before the last table")
        << 3 << 1 << 6 << QStringLiteral("1:TL TR BL BR|2:TL TR|3:") << 6;
    QTest::newRow("singles, 2 tables, 3 players")
        << 2 << 0 << 3 << QStringLiteral("1:TC BC|2:TC") << 3;
    // Six singles tables hold 12 players, so one of the 13 sits out.
    QTest::newRow("singles, 6 tables, 13 players")
        << 6 << 0 << 13 << QStringLiteral("1:TC BC|2:TC BC|3:TC BC|4:TC BC|5:TC BC|6:TC BC") << 12;
    QTest::newRow("doubles, 6 tables, 24 players")
        << 6 << 1 << 24
        << QStringLiteral("1:TL TR BL BR|2:TL TR BL BR|3:TL TR BL BR|4:TL TR BL BR|"
                          "5:TL TR BL BR|6:TL TR BL BR")
        << 24;
    // No matter how many players are selected, two doubles tables seat 8 of them.
    QTest::newRow("doubles, 2 tables, 256 players") << 2 << 1 << 256 << voll2 << 8;
    QTest::newRow("doubles, 2 tables, 257 players: every seat filled")
        << 2 << 1 << 257 << voll2 << 8;
}

void TestZiehung::seatsFollowTheRules()
{
    QFETCH(int, tische);
    QFETCH(int, spielmodus);
    QFETCH(int, spieler);
    QFETCH(QString, plaetze);
    QFETCH(int, sitzend);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(spielmodus);
    auswahlVon(spieler);
    // The seed depends on the player count, so each row draws its own order yet gives the same
    // result on every run.
    platform::setRandSeed(0x5eed0000u + quint32(spieler));

    const Ziehungsergebnis ergebnis = personen_zuweisen(tische);

    QVERIFY(ergebnis.gezogen);
    QVERIFY(ergebnis.gespeichert);
    QCOMPARE(belegtePlaetze(ergebnis.belegung), plaetze);
    const QStringList namen = alleNamen(ergebnis.belegung);
    QCOMPARE(namen.size(), sitzend);
    // If the set of names is the same size as the list, no name appears twice.
    QCOMPARE(QSet<QString>(namen.begin(), namen.end()).size(), sitzend); // nobody twice
    for (const QString& name : namen)
        QVERIFY2(name.startsWith(QStringLiteral(" Spieler ")), qPrintable(name));

    // Every pass seats the next number not drawn before: N passes draw N distinct numbers.
    const QList<std::int32_t> nummern = ergebnis.nummern;
    // Every number must be distinct and lie in 0 .. spieler-1; a number outside that range would
    // name a player who does not exist.
    QCOMPARE(QSet<std::int32_t>(nummern.begin(), nummern.end()).size(), nummern.size());
    for (std::int32_t x : nummern)
        QVERIFY(x >= 0 && x < spieler);
    // In either mode every player gets a number, including those left without a seat: 257 players
    // give 257 numbers for 8 seats.
    if (spielmodus == kEinzel || spielmodus == kDoppel)
        QCOMPARE(nummern.size(), spieler);
    // The global list of drawn numbers holds those of the latest draw.
    QCOMPARE(gezogeneNummern(), nummern);

    // The file holds what the result shows; an empty draw writes empty slots.
    const Tischanzahl anzahl = Tischanzahl::aus(tische).value();
    const QByteArray datei = readFileBytes(tischdateiPfad(anzahl));
    // Each table takes 306 bytes in the file, six slots of 51 bytes each.
    QCOMPARE(datei.size(), 306 * tische);
    if (sitzend == 0)
        QCOMPARE(datei, QByteArray(306 * tische, '\0'));
    // Clearing the in-memory record makes tischLesen read the file back, so the comparison checks
    // what was written and not a cached copy.
    tischRecordLeeren(anzahl);
    QCOMPARE(tischLesen(anzahl).value, ergebnis.belegung);
    // A successful draw returns no messages.
    QVERIFY(ergebnis.meldungen.isEmpty());
}

void TestZiehung::otherTableCountsDrawNothing_data()
{
    QTest::addColumn<int>("tische");
    QTest::newRow("1 table") << 1;
    QTest::newRow("7 tables") << 7;
    // Rows 0, 1 and 7 each fall outside the accepted range of 2 to 6 tables.
    QTest::newRow("0 tables") << 0;
}

// A number of tables outside 2 ... 6 leaves everything of the last draw as it was: the pool,
// the counts, the generator, the table files, the settings, the drawn numbers; nobody hears of
// it.
void TestZiehung::otherTableCountsDrawNothing()
{
    QFETCH(int, tische);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    auswahlVon(8);
    // A first valid draw creates the pool, table and settings files that the rejected call must
    // leave untouched.
    QVERIFY(personen_zuweisen2t().gespeichert);
    const QByteArray pool = readFileBytes(QStringLiteral("Str_list.txt"));
    const QByteArray tischdatei = readFileBytes(tischdateiPfad(2));
    const QByteArray optionen = readFileBytes(optionenDatei());
    const QList<std::int32_t> nummern = gezogeneNummern();
    // A new selection of 5, a seed of 5 and a change to singles are all state a real draw would
    // use or change; each must still be as it was after the rejected call.
    auswahlVon(5);
    platform::setRandSeed(5);
    QList<Ziehungsergebnis> gemeldet;
    // Captures every announcement. The lambda holds a reference to a local list, so it is
    // disconnected before that list goes out of scope.
    const auto verbindung =
        QObject::connect(&Ziehungsmelder::instanz(), &Ziehungsmelder::ziehungBeendet,
                         [&gemeldet](const Ziehungsergebnis& e) { gemeldet.append(e); });
    Optionen.Spielmodus = kEinzel;

    const Ziehungsergebnis ergebnis = personen_zuweisen(tische);
    QObject::disconnect(verbindung);

    QVERIFY(!ergebnis.gezogen);
    QVERIFY(!ergebnis.gespeichert);
    QCOMPARE(ergebnis.tische, tische);
    QCOMPARE(ergebnis.belegung.tische(), 0);
    QVERIFY(ergebnis.nummern.isEmpty());
    QVERIFY(ergebnis.meldungen.isEmpty());
    QVERIFY(gemeldet.isEmpty());
    // An unchanged seed shows that the generator was not called at all.
    QCOMPARE(platform::randSeed(), 5u);
    QCOMPARE(readFileBytes(QStringLiteral("Str_list.txt")), pool);
    // The count is still 8, so the selection of 5 was never read.
    QCOMPARE(Auswahlanzahl, 8);
    QCOMPARE(readFileBytes(tischdateiPfad(2)), tischdatei);
    QCOMPARE(readFileBytes(optionenDatei()), optionen);
    QCOMPARE(gezogeneNummern(), nummern);
    // Only the file for two tables exists; the rejected call created no file for any other count.
    for (const Tischanzahl t : kTischanzahlen)
        QCOMPARE(QFile::exists(tischdateiPfad(t)), t == Tischanzahl(2));
}

void TestZiehung::fixedSeedGivesTheSeatingWorkedOutByHand()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    auswahlVon(8);
    // With s0 = 2024, s1 = 2024 * 134775813 + 1 mod 2^32 = 2203305865 and Random(8) =
    // (s1 * 8) >> 32 = 4. The first 22 calls of Random(8) give
    //   4 2 0 4 2 2 6 0 4 6 0 2 1 6 6 1 7 5 4 5 1 3,
    // whose first occurrences in order are 4 2 0 6 1 7 5 3 (22 calls in all).
    platform::setRandSeed(2024);
    const Ziehungsergebnis ergebnis = personen_zuweisen2t();

    // Seats fill in draw order, table 1 TL TR BL BR and then table 2. So number 4 becomes "
    // Spieler 005" at table 1 top left, 2 becomes " Spieler 003", 0 becomes " Spieler 001", and so
    // on down to 3, which becomes " Spieler 004" at table 2 bottom right.
    QCOMPARE(ergebnis.nummern, QList<std::int32_t>({4, 2, 0, 6, 1, 7, 5, 3}));
    const Tischbelegung& b = ergebnis.belegung;
    QCOMPARE(b.name(1, Platz::ObenLinks), QStringLiteral(" Spieler 005"));
    QCOMPARE(b.name(1, Platz::ObenRechts), QStringLiteral(" Spieler 003"));
    QCOMPARE(b.name(1, Platz::UntenLinks), QStringLiteral(" Spieler 001"));
    QCOMPARE(b.name(1, Platz::UntenRechts), QStringLiteral(" Spieler 007"));
    QCOMPARE(b.name(2, Platz::ObenLinks), QStringLiteral(" Spieler 002"));
    QCOMPARE(b.name(2, Platz::ObenRechts), QStringLiteral(" Spieler 008"));
    QCOMPARE(b.name(2, Platz::UntenLinks), QStringLiteral(" Spieler 006"));
    QCOMPARE(b.name(2, Platz::UntenRechts), QStringLiteral(" Spieler 004"));
    // The generator stands after exactly those 22 calls, so the next draw continues from there.
    QCOMPARE(platform::randSeed(), 1887345626u);
}

void TestZiehung::twoDrawsInARowAreIndependent()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    auswahlVon(24);
    platform::setRandSeed(99);
    // No reseed between the two draws: the second continues from where the generator stood after
    // the first, so it must give a different order and seating.
    const Ziehungsergebnis erste = personen_zuweisen6t();
    const Ziehungsergebnis zweite = personen_zuweisen6t();
    QVERIFY(erste.nummern != zweite.nummern);
    QVERIFY(!(erste.belegung == zweite.belegung));
    // The global list of drawn numbers follows the later of the two draws.
    QCOMPARE(gezogeneNummern(), zweite.nummern);
    QCOMPARE(zweite.nummern.size(), 24);
}

void TestZiehung::tableFileLayoutAfterDraws_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("spielmodus");
    // For each seat in draw order, the file slot its name must land in. With 2 and 3 tables a
    // seat's slot equals its draw position. With 4 doubles tables, the first four drawn go to
    // slots 9, 10, 8, 11, and slots 0 to 7 stay empty.
    QTest::addColumn<QList<int>>("slotsInSitzfolge"); // slot of seat 0, 1, 2, ...
    // The file size is 306 bytes per table: 612, 918 and 1224.
    QTest::addColumn<int>("erwarteteGroesse");
    QTest::newRow("doubles, 2 tables, 8 players")
        << 2 << 1 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7}) << 612;
    QTest::newRow("singles, 3 tables, 6 players")
        << 3 << 0 << QList<int>({0, 1, 2, 3, 4, 5}) << 918;
    QTest::newRow("doubles, 4 tables, 16 players")
        << 4 << 1 << QList<int>({9, 10, 8, 11, 12, 13, 14, 15, 18, 17, 19, 16, 23, 22, 21, 20})
        << 1224;
}

void TestZiehung::tableFileLayoutAfterDraws()
{
    QFETCH(int, tische);
    QFETCH(int, spielmodus);
    QFETCH(QList<int>, slotsInSitzfolge);
    QFETCH(int, erwarteteGroesse);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(spielmodus);
    // The selection has exactly as many players as there are listed seats, so every seat is
    // filled.
    auswahlVon(int(slotsInSitzfolge.size()));
    platform::setRandSeed(4711);
    const Ziehungsergebnis ergebnis = personen_zuweisen(tische);

    const QByteArray datei = readFileBytes(tischdateiPfad(Tischanzahl::aus(tische).value()));
    QCOMPARE(datei.size(), erwarteteGroesse);
    QSet<int> belegt;
    for (int sitz = 0; sitz < slotsInSitzfolge.size(); ++sitz) {
        const int slot = slotsInSitzfolge.at(sitz);
        // The text in a slot is the pool line of the number drawn for that seat.
        QCOMPARE(slotText(datei, slot), poolZeile(ergebnis.nummern.at(sitz)));
        belegt.insert(slot);
    }
    // Every slot not named in the list must have a length byte of 0, meaning empty.
    for (int slot = 0; slot < 6 * tische; ++slot)
        if (!belegt.contains(slot))
            QCOMPARE(datei.at(51 * slot), '\0');
}

void TestZiehung::longNameLosesItsLastCharacter()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kEinzel);
    const QString ohneLetztes = QStringLiteral("Maximilian-Alexander von und zu Kickerhausen-Weiß");
    // Checking for 49 characters makes sure the cut falls on the X. The ß counts as a single
    // character.
    QCOMPARE(ohneLetztes.size(), 49);
    const QString name = ohneLetztes + QLatin1Char('X'); // 50 characters
    QVERIFY(auswahlSchreiben(auswahldatei2(), {name}));
    // A single player in singles sits at table 1 top centre, a seat the test expects in slot 8 of
    // the two-table file.
    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    QCOMPARE(ergebnis.belegung.name(1, Platz::ObenMitte), QLatin1Char(' ') + ohneLetztes);
    const QByteArray datei = readFileBytes(tischdateiPfad(2));
    // The file holds the Windows-1252 bytes of the shortened name plus the leading blank, 50 bytes
    // in all.
    QCOMPARE(slotText(datei, 8), QByteArray(" ") + platform::toCp1252(ohneLetztes));
}

void TestZiehung::settingsSavedAfterTwoToFiveTablesOnly_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<bool>("gespeichert");
    for (int t = kMinTische; t <= kMaxTische; ++t)
        QTest::addRow("%d tables", t) << t << (t <= 5);
}

void TestZiehung::settingsSavedAfterTwoToFiveTablesOnly()
{
    QFETCH(int, tische);
    QFETCH(bool, gespeichert);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    auswahlVon(4);
    // The settings file is absent beforehand, so its presence afterwards shows the draw wrote it.
    QVERIFY(!QFile::exists(optionenDatei()));
    personen_zuweisen(tische);
    QCOMPARE(QFile::exists(optionenDatei()), gespeichert);
    if (gespeichert)
        QCOMPARE(readFileBytes(optionenDatei()).at(680), char(kDoppel));
}

void TestZiehung::missingSelectionDrawsFromTheOldPool()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kEinzel);
    // The first draw builds the pool from Anna and Berta. Once the selection file is removed, the
    // next draw must use that pool as it stands.
    QVERIFY(auswahlSchreiben(auswahldatei2(), {QStringLiteral("Anna"), QStringLiteral("Berta")}));
    personen_zuweisen2t();
    QVERIFY(QFile::remove(auswahldatei2()));
    const QByteArray pool = readFileBytes(QStringLiteral("Str_list.txt"));

    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    // Drawing from the old pool does not rewrite it.
    QCOMPARE(readFileBytes(QStringLiteral("Str_list.txt")), pool);
    QStringList namen = alleNamen(ergebnis.belegung);
    namen.sort();
    QCOMPARE(namen, QStringList({QStringLiteral(" Anna"), QStringLiteral(" Berta")}));
    QVERIFY(ergebnis.meldungen.isEmpty());
}

void TestZiehung::noPoolAtAllTellsAndPlacesNobody()
{
    TempDataFolder folder;
    vorbereiten(kDoppel);
    // There is neither a selection nor a pool file, so the only result is one message, with no
    // MessageRecorder in place.
    const Ziehungsergebnis ergebnis = personen_zuweisen3t();
    QVERIFY(!ergebnis.gezogen);
    QVERIFY(ergebnis.belegung.istLeer());
    QCOMPARE(ergebnis.meldungen.size(), 1);
    QVERIFY(ergebnis.meldungen.last().text.contains(QStringLiteral("konnte nicht gelesen werden")));
    // A draw that ends early creates no table file.
    QVERIFY(!QFile::exists(tischdateiPfad(3)));
}

void TestZiehung::poolThatCannotBeWrittenEndsTheDrawBeforeDrawing()
{
    TempDataFolder folder;
    vorbereiten(kDoppel);
    auswahlVon(8);
    // An earlier table file of 612 bytes that must survive the failed draw unchanged.
    const QByteArray alteDatei(612, 'a');
    QVERIFY(writeFileBytes(tischdateiPfad(2), alteDatei));
    // A directory under the pool's name cannot be opened as a file, so writing the pool fails.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Str_list.txt")));
    platform::setRandSeed(1);

    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    QVERIFY(!ergebnis.gezogen);
    QVERIFY(ergebnis.belegung.istLeer());
    QVERIFY(ergebnis.nummern.isEmpty());
    // The pool is written before any number is drawn, so the failure leaves the seed as it was.
    QCOMPARE(platform::randSeed(), 1u); // nothing drawn
    QCOMPARE(readFileBytes(tischdateiPfad(2)), alteDatei);
    // The in-memory record stays empty as well; the old file is not loaded into it.
    QVERIFY(tischbelegungAusRecord(2).istLeer());
    QCOMPARE(ergebnis.meldungen.size(), 1);
    QVERIFY(ergebnis.meldungen.last().text.contains(QStringLiteral("Str_list.txt")));
}

void TestZiehung::selectionThatCannotBeReadKeepsTheStoredSeating()
{
    TempDataFolder folder;
    vorbereiten(kDoppel);
    auswahlVon(8);
    QVERIFY(personen_zuweisen2t().gespeichert);
    const QByteArray gespeichert = readFileBytes(tischdateiPfad(2));
    QVERIFY(QFile::remove(auswahldatei2()));
    // The selection path becomes a directory, so reading it as a file fails.
    QVERIFY(QDir().mkpath(auswahldatei2() + QStringLiteral("/inhalt")));

    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    QVERIFY(!ergebnis.gezogen);
    QVERIFY(ergebnis.belegung.istLeer());
    // The seating stored by the first draw stays in the file.
    QCOMPARE(readFileBytes(tischdateiPfad(2)), gespeichert);
    QCOMPARE(ergebnis.meldungen.size(), 1);
    QVERIFY(ergebnis.meldungen.last().text.contains(
        QStringLiteral("Es wurden keine Spieler ausgelost.")));
}

void TestZiehung::tableFileThatCannotBeWrittenTellsAndKeepsTheSeating()
{
    TempDataFolder folder;
    vorbereiten(kDoppel);
    auswahlVon(8);
    // A directory occupies the name the six-table file would be written under, so writing it fails
    // after the draw.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Tisch5.ti6")));
    const Ziehungsergebnis ergebnis = personen_zuweisen6t();
    QVERIFY(ergebnis.gezogen);
    QVERIFY(!ergebnis.gespeichert);
    QCOMPARE(alleNamen(ergebnis.belegung).size(), 8);
    // The in-memory record still gets the new seating even though the file was not saved.
    QCOMPARE(tischbelegungAusRecord(6), ergebnis.belegung);
    QCOMPARE(ergebnis.meldungen.size(), 1);
    QVERIFY(ergebnis.meldungen.last().text.contains(
        QStringLiteral("Tisch5.ti6\" konnte nicht gespeichert werden.")));
    QVERIFY(ergebnis.meldungen.last().text.endsWith(
        QStringLiteral("\nDie neue Tischbelegung wird nur angezeigt.")));
}

void TestZiehung::everyDrawIsAnnounced()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kEinzel);
    auswahlVon(5);
    QList<Ziehungsergebnis> gemeldet;
    const auto verbindung =
        QObject::connect(&Ziehungsmelder::instanz(), &Ziehungsmelder::ziehungBeendet,
                         [&gemeldet](const Ziehungsergebnis& e) { gemeldet.append(e); });
    const Ziehungsergebnis ergebnis = personen_zuweisen5t();
    // Removing both the pool and the selection makes the second draw stop before drawing.
    QVERIFY(QFile::remove(QStringLiteral("Str_list.txt")));
    QVERIFY(QFile::remove(auswahldatei2()));
    personen_zuweisen5t(); // ends early: no pool
    QObject::disconnect(verbindung);

    // Both draws are announced, the failed one too, with an empty seating.
    QCOMPARE(gemeldet.size(), 2);
    QCOMPARE(gemeldet.at(0).tische, 5);
    QVERIFY(gemeldet.at(0).gezogen);
    QCOMPARE(gemeldet.at(0).belegung, ergebnis.belegung);
    QCOMPARE(gemeldet.at(0).nummern, ergebnis.nummern);
    QVERIFY(!gemeldet.at(1).gezogen);
    QVERIFY(gemeldet.at(1).belegung.istLeer());
    // The failed draw also clears the global list of drawn numbers.
    QVERIFY(gezogeneNummern().isEmpty());
}

// One selection record is one pool line and one seat, whatever its name holds.
void TestZiehung::namesWithLineBreaksAreSeatedOnceEach()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    // These names hold CR, LF, CR LF, LF CR and tab, at the start, in the middle and at the end.
    const QStringList namen = {QStringLiteral("Anna\nMann"),   QStringLiteral("Bernd\rOtto"),
                               QStringLiteral("Carl\r\nYork"), QStringLiteral("Dora\n"),
                               QStringLiteral("\r\nEmil"),     QStringLiteral("Gerd\n\rHahn"),
                               QStringLiteral("Ida\tIrre"),    QStringLiteral("Zeno")};
    QVERIFY(auswahlSchreiben(auswahldatei2(), namen));
    QStringList erwartet;
    QByteArray pool;
    for (const QString& name : namen) {
        // The checks below show the expected results: "\r\nEmil" becomes "  Emil" and
        // "Gerd\n\rHahn" becomes " Gerd  Hahn". So CR LF together turn into one blank, while LF
        // followed by CR turn into two.
        erwartet.append(QLatin1Char(' ') + platform::controlCharactersAsBlanks(name));
        // Each pool line is the Windows-1252 form of the blanked name, ended by CR LF, so a break
        // inside a name cannot split it across pool lines.
        pool += platform::toCp1252(erwartet.last()) + "\r\n";
    }
    erwartet.sort();
    QCOMPARE(erwartet.at(0), QStringLiteral("  Emil"));
    QVERIFY(erwartet.contains(QStringLiteral(" Gerd  Hahn")));

    platform::setRandSeed(30);
    // Forty draws in a row, each from a different generator state, must each seat all 8 names
    // exactly once.
    for (int runde = 1; runde <= 40; ++runde) {
        const Ziehungsergebnis ergebnis = personen_zuweisen2t();
        QVERIFY(ergebnis.gezogen);
        QStringList gesetzt = alleNamen(ergebnis.belegung);
        gesetzt.sort();
        QVERIFY2(gesetzt == erwartet, qPrintable(QStringLiteral("draw %1: ").arg(runde) +
                                                 gesetzt.join(QLatin1Char('|'))));
    }
    QCOMPARE(readFileBytes(QStringLiteral("Str_list.txt")), pool);
    // Both counts stay at 8, so no name was split into more records.
    QCOMPARE(Auswahlanzahl, 8);
    QCOMPARE(Poolanzahl, 8);
    QVERIFY(messages.messages().isEmpty());
}

void TestZiehung::drawThatWouldSeatNobodyKeepsTheStoredSeating_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    // Each row gives the case to set up and a part of the warning text it must produce.
    QTest::newRow("no selection file after a restart") << "no selection"
                                                       << "keine Spieler ausgewählt";
    QTest::newRow("empty selection file") << "empty selection"
                                          << "keine Spieler ausgewählt";
    QTest::newRow("game mode 2") << "mode 2"
                                 << "Spielmodus 2 ist weder";
    QTest::newRow("game mode -1") << "mode -1"
                                  << "Spielmodus -1 ist weder";
}

void TestZiehung::drawThatWouldSeatNobodyKeepsTheStoredSeating()
{
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    TempDataFolder folder;
    vorbereiten(kEinzel);
    auswahlVon(6);
    QVERIFY(personen_zuweisen3t().gespeichert);
    const QByteArray gespeichert = readFileBytes(tischdateiPfad(3));
    QVERIFY(!alleNamen(tischLesen(3).value).isEmpty());
    // The program starts again: the pool file of the last evening is still there.
    vorbereiten(kEinzel);
    // "mode 2" and "mode -1" become game modes 2 and -1 through mid(5).
    if (fall == "empty selection")
        QVERIFY(auswahlSchreiben(auswahldatei2(), {}));
    else if (fall == "no selection")
        QVERIFY(QFile::remove(auswahldatei2()));
    else
        Optionen.Spielmodus = fall.mid(5).toInt();
    // The pool is still on disk, so only the missing or empty selection, or the bad mode, keeps
    // the draw from seating anyone.
    QVERIFY(QFile::exists(QStringLiteral("Str_list.txt")));

    const Ziehungsergebnis ergebnis = personen_zuweisen3t();
    QVERIFY(!ergebnis.gezogen);
    QVERIFY(!ergebnis.gespeichert);
    QCOMPARE(readFileBytes(tischdateiPfad(3)), gespeichert);
    QCOMPARE(ergebnis.meldungen.size(), 1);
    // The reason comes as a single warning, which also says the stored seating is kept.
    QCOMPARE(ergebnis.meldungen.first().icon, platform::Icon::Warning);
    const QString text = ergebnis.meldungen.first().text;
    QVERIFY2(text.contains(grund), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Die gespeicherte Tischbelegung bleibt unverändert.")),
             qPrintable(text));
}

// "Auswahl speichern" saves the settings and then draws; a settings file that cannot be
// written has been reported by the save, and the draw does not say it a second time.
void TestZiehung::settingsThatFailedToSaveAreNotReportedAgain()
{
    TempDataFolder folder;
    vorbereiten(kDoppel);
    auswahlVon(8);
    // A directory in place of the settings file makes optionen_speichern fail and return false.
    QVERIFY(QDir().mkdir(optionenDatei()));
    QVERIFY(!optionen_speichern());

    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    // The table file is still written although the settings could not be saved.
    QVERIFY(ergebnis.gespeichert);
    QVERIFY2(
        ergebnis.meldungen.isEmpty(),
        qPrintable(ergebnis.meldungen.isEmpty() ? QString() : ergebnis.meldungen.first().text));

    // A setting changed since is saved by the draw, and its failure told.
    Optionen.Spielmodus = kEinzel;
    // Changing the mode makes the settings differ from the last save attempt, so this draw tries
    // to save them again and reports the failure once, naming the settings file.
    const Ziehungsergebnis danach = personen_zuweisen2t();
    QCOMPARE(danach.meldungen.size(), 1);
    QVERIFY2(danach.meldungen.first().text.contains(QStringLiteral("Zorbeln.opt")),
             qPrintable(danach.meldungen.first().text));
}

QTEST_GUILESS_MAIN(TestZiehung)
#include "tst_ziehung.moc"
