// The evening of "Neue Partner": its file, the draw that continues it, the check box.
#include "auswahlhilfe.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/logic/spielabend.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ergebnisfenster.h"
#include "platform/base/random.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace
{

// Resets the globals every test leans on: options back to their defaults with doubles as the mode,
// no selected and no pool players, and an empty record for each table count. Without this, values
// left by an earlier test would change the draw. Call it before auswahlVon, which fills the
// selection again.
void vorbereiten()
{
    // Assigning a fresh record before the defaults leaves no field of an earlier test behind.
    Optionen = TOptionenRec{};
    optionenStandardwerte(Optionen);
    Optionen.Spielmodus = kDoppel;
    Auswahlanzahl = 0;
    Poolanzahl = 0;
    for (const Tischanzahl t : kTischanzahlen)
        tischRecordLeeren(t);
}

// Builds a local time with zero seconds on day tag of one fixed month. For example, um(15, 11, 0)
// and um(15, 23, 1) are 12 hours and 1 minute apart, which the midnight test uses to end an
// evening.
QDateTime um(int tag, int stunde, int minute)
{
    return QDateTime(QDate(2025, 3, tag), QTime(stunde, minute));
}

// Builds a doubles round on two tables with only table 1 filled. The names go in the order
// ObenLinks, ObenRechts, UntenLinks, UntenRechts, so entries 0+1 and 2+3 are partners. tisch1 may
// hold at most four names, one for each entry of plaetze.
Runde runde(const QDateTime& zeit, const QStringList& tisch1)
{
    // Two tables; the second stays empty and is written as empty name fields.
    Runde r{zeit, kDoppel, Tischbelegung(2)};
    const Platz plaetze[] = {Platz::ObenLinks, Platz::ObenRechts, Platz::UntenLinks,
                             Platz::UntenRechts};
    for (int i = 0; i < tisch1.size(); ++i)
        r.belegung.setName(1, plaetze[i], tisch1[i]);
    return r;
}

// Turns each partner pair of each table into one key "name+name", with the two names sorted first.
// This way the same two players give the same key whichever side each sat on. Two empty seats also
// give a key, "+". The set collapses duplicates, so its size counts distinct pairs.
QSet<QString> partnerpaare(const Tischbelegung& b)
{
    QSet<QString> paare;
    // Only ObenLinks with ObenRechts and UntenLinks with UntenRechts are taken as partners; other
    // seats such as UntenMitte are not looked at.
    for (int t = 1; t <= b.tische(); ++t)
        for (const auto& [a, c] : {std::pair{Platz::ObenLinks, Platz::ObenRechts},
                                   std::pair{Platz::UntenLinks, Platz::UntenRechts}}) {
            QStringList p{b.name(t, a), b.name(t, c)};
            p.sort();
            paare.insert(p.join(QLatin1Char('+')));
        }
    return paare;
}

// Finds the window's "Neue Partner" box by its object name; both result windows are searched the
// same way.
QCheckBox* neuePartnerBox(QWidget& fenster)
{
    return requireChild<QCheckBox>(&fenster, "CheckBox1");
}

} // namespace

// Qt Test runs each private slot as one test case. A slot ending in _data supplies the rows for
// the slot of the same name, which reads them with QFETCH.
class TestSpielabend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileHoldsOptionAndRoundsInWindows1252();
    void missingOrUnreadableFileIsAnEmptyEvening();
    void damagedOrForeignContentIsSkipped_data();
    void damagedOrForeignContentIsSkipped();
    void writerKeepsTheNewestRoundsWithinTheReadLimit();
    void namesReadBackAsWritten_data();
    void namesReadBackAsWritten();
    void typographicNamesOfAnOlderFileLoadAndStay();
    void badFileNeverSpoilsTheDraw_data();
    void badFileNeverSpoilsTheDraw();
    void ignoredContentIsToldOnceAndThenReplaced();
    void optionOffDrawsAsBeforeAndRecordsTheRound_data();
    void optionOffDrawsAsBeforeAndRecordsTheRound();
    void uncheckedFirstDrawCountsForTickedRedraws_data();
    void uncheckedFirstDrawCountsForTickedRedraws();
    void drawThatIsRefusedOrSeatsNobodyRecordsNothing();
    void eveningGoesOnPastMidnightAndEndsAfterTwelveHours();
    void roundsOfAnEarlierRunCountAndRepeatedPairsAreNamed();
    void newEveningForgetsTheRoundsAndKeepsTheOption();
    void checkBoxStoresTheOptionForEveryWindow();
    void checkBoxThatCannotBeStoredFallsBack();
};

// Writes an evening with one doubles and one singles round, then checks the raw bytes. After that
// it reads the file back and checks that the option, times, modes and names return.
void TestSpielabend::fileHoldsOptionAndRoundsInWindows1252()
{
    TempDataFolder folder;
    Spielabend abend;
    abend.neuePartner = true;
    // The second name has 60 characters and reads back as 50, so names longer than a slot are cut
    // on writing.
    abend.runden << runde(um(14, 19, 5), {"Jürgen", QString(60, QLatin1Char('x')), "C", "D"});
    // Singles on three tables with only the very last seat filled, so the last name field of a
    // line also round-trips.
    Runde einzel{um(14, 19, 30), kEinzel, Tischbelegung(3)};
    einzel.belegung.setName(3, Platz::UntenMitte, QStringLiteral("Zoë"));
    abend.runden << einzel;
    QVERIFY(spielabendSpeichern(abend));

    const QByteArray bytes = readFileBytes(folder.file(QStringLiteral("Spielabend.txt")));
    // The option line comes first, then a round line: time, table count and mode, then names
    // separated by tabs. The umlaut is stored as one byte, not as UTF-8.
    QVERIFY(bytes.startsWith("Neue Partner=1\r\n2025-03-14 19:05:00\t2\tDoppel\tJ\xfcrgen\t\t"));
    // Three line ends: the option line and one for each round, each ending in CR LF.
    QCOMPARE(bytes.count("\r\n"), 3);
    // The doubles line has three leading fields plus six name slots for each of its two tables.
    // That is fifteen fields, joined by fourteen tabs.
    QCOMPARE(bytes.split('\n').at(1).count('\t'), 3 + 12 - 1);

    const platform::Read<Spielabend> gelesen = spielabendLesen();
    QVERIFY(gelesen.messages.isEmpty());
    QVERIFY(gelesen.value.neuePartner);
    QCOMPARE(gelesen.value.runden.size(), 2);
    const Runde& erste = gelesen.value.runden.at(0);
    QCOMPARE(erste.zeit, um(14, 19, 5));
    QCOMPARE(erste.spielmodus, kDoppel);
    QCOMPARE(erste.belegung.name(1, Platz::ObenLinks), QStringLiteral("Jürgen"));
    QCOMPARE(erste.belegung.name(1, Platz::ObenRechts), QString(50, QLatin1Char('x')));
    QCOMPARE(gelesen.value.runden.at(1).spielmodus, kEinzel);
    QCOMPARE(gelesen.value.runden.at(1).belegung.name(3, Platz::UntenMitte), QStringLiteral("Zoë"));
}

// A missing file and an unreadable one both give an empty evening with the option off. Only the
// missing one is silent, with missing set and file.ok still true.
void TestSpielabend::missingOrUnreadableFileIsAnEmptyEvening()
{
    TempDataFolder folder;
    const platform::Read<Spielabend> fehlt = spielabendLesen();
    QVERIFY(fehlt.missing);
    QVERIFY(fehlt.file.ok);
    QVERIFY(fehlt.messages.isEmpty());
    QVERIFY(!fehlt.value.neuePartner);
    QVERIFY(fehlt.value.runden.isEmpty());

    // A folder with the file's name exists but cannot be read as a file, so the read fails without
    // the file being absent.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Spielabend.txt")));
    const platform::Read<Spielabend> ordner = spielabendLesen();
    QVERIFY(!ordner.file.ok);
    QVERIFY(!ordner.missing);
    QCOMPARE(ordner.file.path, spielabendPfad());
    QVERIFY(!ordner.value.neuePartner);
    QVERIFY(ordner.value.runden.isEmpty());
    QCOMPARE(ordner.messages.size(), 1);
    QCOMPARE(ordner.messages.first().icon, platform::Icon::Error);
    QVERIFY(ordner.messages.first().text.contains(
        QStringLiteral("Die Runden des Abends werden nicht berücksichtigt.")));
}

// Each row gives the bytes of a file and what the parser should make of them. fremd means the
// whole file is not taken as an evening file; verworfen counts discarded lines; runden counts the
// rounds kept.
void TestSpielabend::damagedOrForeignContentIsSkipped_data()
{
    // One valid doubles round: A to F in the first six name slots and six empty slots after them,
    // twelve name fields in all.
    const QByteArray gut =
        "2025-03-14 19:00:00\t2\tDoppel\tA\tB\tC\tD\tE\tF" + QByteArray(6, '\t') + "\r\n";
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fremd");
    QTest::addColumn<int>("verworfen");
    QTest::addColumn<int>("runden");
    // An empty file is neither foreign nor damaged; it just holds no round.
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    // Lines ending in LF alone are accepted like CR LF.
    QTest::newRow("good, LF only")
        << QByteArray("Neue Partner=0\n") + QByteArray(gut).replace("\r", "") << false << 0 << 1;
    // A first line that is not the option line makes the whole file foreign, so even its valid
    // round is not read.
    QTest::newRow("foreign first line") << "Emerald Light Slate\r\n" + gut << true << 0 << 0;
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\n\n\x7f", 6) << true << 0 << 0;
    // gut.mid(19) is everything after the 19-character time. The first round line therefore
    // differs only by an impossible day: that line is dropped and the second is kept.
    QTest::newRow("bad date") << "Neue Partner=1\r\n2025-02-30 19:00:00" + gut.mid(19) + gut
                              << false << 1 << 1;
    // A table count of 7 discards the line.
    QTest::newRow("seven tables") << "Neue Partner=1\r\n" +
                                         QByteArray(gut).replace("\t2\t", "\t7\t")
                                  << false << 1 << 0;
    // left(size - 3) removes the CR LF and the last tab, leaving one name field too few; that line
    // is dropped and the following full line is kept.
    QTest::newRow("a field short")
        << "Neue Partner=1\r\n" + gut.left(gut.size() - 3) + "\r\n" + gut << false << 1 << 1;
    QTest::newRow("unknown mode") << "Neue Partner=1\r\n" +
                                         QByteArray(gut).replace("Doppel", "Triple")
                                  << false << 1 << 0;
    // A byte below 0x20 inside a name discards the whole line.
    QTest::newRow("control character in a name")
        << "Neue Partner=1\r\n" + QByteArray(gut).replace("\tB\t", "\tB\x01\t") << false << 1 << 0;
    // The reader rejects a 51-character name, while the writer only ever stores up to 50.
    QTest::newRow("name longer than a slot")
        << "Neue Partner=1\r\n" +
               QByteArray(gut).replace("\tB\t", "\t" + QByteArray(51, 'b') + "\t")
        << false << 1 << 0;
    // Each empty line counts as one damaged line: one right after the option line, and one made by
    // the extra CR LF after gut's own line end.
    QTest::newRow("empty lines") << "Neue Partner=1\r\n\r\n" + gut + "\r\n" << false << 2 << 1;
    // Windows-1252 puts letters and typographic marks on 0x80-0x9F; five bytes there stand for
    // no character and read as control characters.
    QTest::newRow("typographic characters in names")
        << "Neue Partner=1\r\n" +
               QByteArray(gut).replace("\tB\t", "\t\x8a\x8e\x8c\x9a\x9e\x9f\x80\x84\x92\x93\t")
        << false << 0 << 1;
    // A byte with no character in Windows-1252 discards the line, unlike the typographic bytes in
    // the row above.
    QTest::newRow("unassigned byte in a name")
        << "Neue Partner=1\r\n" + QByteArray(gut).replace("\tB\t", "\tB\x81\t") << false << 1 << 0;
    QTest::newRow("delete character in a name")
        << "Neue Partner=1\r\n" + QByteArray(gut).replace("\tB\t", "\tB\x7f\t") << false << 1 << 0;
    // An unknown key line counts as one damaged line; the round after it still counts.
    QTest::newRow("line of a later version")
        << "Neue Partner=1\r\nFarbe=rot\r\n" + gut << false << 1 << 1;
}

// Parses bytes without touching the disk.
void TestSpielabend::damagedOrForeignContentIsSkipped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fremd);
    QFETCH(int, verworfen);
    QFETCH(int, runden);
    const Spielabendinhalt inhalt = spielabendAusBytes(bytes);
    QCOMPARE(inhalt.fremd, fremd);
    QCOMPARE(inhalt.verworfeneZeilen, verworfen);
    QCOMPARE(inhalt.abend.runden.size(), runden);
    // The user message is empty exactly when the file is not foreign and no line was dropped.
    QCOMPARE(spielabendInhaltMeldung(inhalt).isEmpty(), !fremd && verworfen == 0);
    // A foreign file also leaves the option off, whatever it contains.
    if (fremd)
        QVERIFY(!inhalt.abend.neuePartner);
}

// However many rounds there are, the file stays within the 4 MB that are read, and the rounds
// that give way are the oldest.
void TestSpielabend::writerKeepsTheNewestRoundsWithinTheReadLimit()
{
    TempDataFolder folder;
    Spielabend abend;
    abend.neuePartner = true;
    // By the line format checked above, each round line here is 28 leading bytes plus 36 names of
    // 50 bytes, 35 tabs and CR LF, which makes 1865 bytes. 2500 lines are about 4.66 MB, over the
    // limit. 2248 lines plus the 16-byte option line make 4,192,536 bytes, which is 1768 under 4
    // MB.
    for (int r = 0; r < 2500; ++r) {
        Runde runde{um(14, 19, 0).addSecs(r), kDoppel, Tischbelegung(6)};
        for (int i = 0; i < 36; ++i)
            runde.belegung.setName(1 + i / 6, Platz(i % 6),
                                   QStringLiteral("%1 Š").arg(r * 36 + i).leftJustified(50, u'x'));
        abend.runden << runde;
    }
    // Builds the bytes without writing, so the size can be checked directly.
    const QByteArray bytes = spielabendBytes(abend);
    QVERIFY(bytes.size() <= 4 * 1024 * 1024);
    // The lower bound shows the writer fills the file to within one line of the limit rather than
    // dropping more rounds than needed.
    QVERIFY(bytes.size() > 4 * 1024 * 1024 - 2000);
    QVERIFY(spielabendSpeichern(abend));
    const platform::Read<Spielabend> lesung = spielabendLesen();
    QVERIFY(lesung.messages.isEmpty());
    const qsizetype n = lesung.value.runden.size();
    QVERIFY(n > 2000 && n < 2500);
    // The first and last kept rounds must equal the rounds at the same place counted from the end,
    // so only the oldest 2500 - n rounds are gone.
    for (const qsizetype i : {qsizetype(0), n - 1}) {
        QCOMPARE(lesung.value.runden.at(i).zeit, abend.runden.at(2500 - n + i).zeit);
        QCOMPARE(lesung.value.runden.at(i).belegung, abend.runden.at(2500 - n + i).belegung);
    }
}

// gleich adds rows whose name reads back unchanged. The other rows show how the writer cleans a
// name: cut to 50 characters, with control, tab and C1 characters each turned into a space. The CR
// LF pair becomes a single space.
void TestSpielabend::namesReadBackAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gelesen");
    const auto gleich = [](const char* tag, const QString& name) {
        QTest::newRow(tag) << name << name;
    };
    gleich("ASCII", QStringLiteral("Anna Alt"));
    gleich("umlauts", QStringLiteral("Jürgen Öztürk-Weiß"));
    gleich("S caron", QStringLiteral("Šárka Nováková"));
    gleich("Z caron", QStringLiteral("Žofie Malá"));
    gleich("OE ligature", QStringLiteral("Œdipe Roi"));
    gleich("s caron", QStringLiteral("Miloš Kos"));
    gleich("z caron", QStringLiteral("Tomaž Žužek"));
    gleich("Y diaeresis", QStringLiteral("Ÿves L'Haÿ"));
    gleich("euro sign", QStringLiteral("Kasse 5 €"));
    gleich("low quotation mark", QStringLiteral("„Kiki“ Kaiser"));
    gleich("typographic apostrophe", QStringLiteral("Sean O’Brien"));
    gleich("every byte 0x80-0x9F with a character", QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"));
    gleich("50 characters of 0x8A", QString(50, QChar(u'Š')));
    QTest::newRow("60 characters of 0x8A") << QString(60, QChar(u'Š')) << QString(50, QChar(u'Š'));
    QTest::newRow("control character")
        << QStringLiteral("Anna") + QChar(0x01) + QStringLiteral("Alt")
        << QStringLiteral("Anna Alt");
    QTest::newRow("tab and line break")
        << QStringLiteral("Anna\tAlt\r\nBert") << QStringLiteral("Anna Alt Bert");
    QTest::newRow("C1 control character")
        << QStringLiteral("Anna") + QChar(0x81) + QStringLiteral("Alt")
        << QStringLiteral("Anna Alt");
}

// Whatever name a round holds, the file gives it back as the table file stores it, and the
// round is no damaged line.
void TestSpielabend::namesReadBackAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, gelesen);
    TempDataFolder folder;
    Spielabend abend;
    abend.neuePartner = true;
    // The name sits in the first and last doubles seat of table 1, and in the last seat of table 6
    // in a singles round. Start, middle and end of a line are all covered.
    abend.runden << runde(um(14, 19, 5), {name, "B", "C", name});
    Runde einzel{um(14, 19, 30), kEinzel, Tischbelegung(6)};
    einzel.belegung.setName(6, Platz::UntenMitte, name);
    abend.runden << einzel;
    QVERIFY(spielabendSpeichern(abend));
    // The cleaned name is stored in Windows-1252 as a whole field between two tabs.
    QVERIFY(readFileBytes(folder.file(QStringLiteral("Spielabend.txt")))
                .contains("\t" + platform::toCp1252(gelesen) + "\t"));

    const platform::Read<Spielabend> lesung = spielabendLesen();
    QVERIFY(lesung);
    QCOMPARE(lesung.messages.size(), 0);
    QCOMPARE(lesung.value.runden.size(), 2);
    const Tischbelegung& doppel = lesung.value.runden.at(0).belegung;
    QCOMPARE(doppel.name(1, Platz::ObenLinks), gelesen);
    QCOMPARE(doppel.name(1, Platz::UntenRechts), gelesen);
    QCOMPARE(doppel.name(1, Platz::ObenRechts), QStringLiteral("B"));
    QCOMPARE(lesung.value.runden.at(1).belegung.name(6, Platz::UntenMitte), gelesen);
    // Written again, the file is the same to the byte.
    QCOMPARE(spielabendBytes(lesung.value), spielabendBytes(abend));
}

// A file of an earlier run with such names: its rounds count for the draw and stay in the
// file when it is written again.
void TestSpielabend::typographicNamesOfAnOlderFileLoadAndStay()
{
    TempDataFolder folder;
    MessageRecorder messages;
    const QString pfad = folder.file(QStringLiteral("Spielabend.txt"));
    // The literal is split after some escapes because a C++ hex escape goes on over any following
    // hex digit; "\x92B" would be one escape, not \x92 then B.
    const QByteArray runde1 = "2025-03-14 19:00:00\t2\tDoppel\tMilo\x9a\t\tSean O\x92"
                              "Brien\t\x8a\xe1rka\t\t\x8c"
                              "dipe" +
                              QByteArray(6, '\t') + "\r\n";
    QVERIFY(writeFileBytes(pfad, "Neue Partner=0\r\n" + runde1));
    const platform::Read<Spielabend> lesung = spielabendLesen();
    QVERIFY(lesung.messages.isEmpty());
    QCOMPARE(lesung.value.runden.size(), 1);
    // A byte from the typographic range comes back as its character.
    QCOMPARE(lesung.value.runden.first().belegung.name(1, Platz::ObenRechts),
             QStringLiteral("Sean O’Brien"));
    // Switching the option rewrites the file: the first line changes and the old round line stays
    // byte for byte.
    QVERIFY(neuePartnerSetzen(true).isEmpty());
    QCOMPARE(readFileBytes(pfad), "Neue Partner=1\r\n" + runde1);
}

// A damaged, foreign, oversized or later file never stops the draw, and the draw seats every
// drawn player once; what was wrong with the file is said in one line.
void TestSpielabend::badFileNeverSpoilsTheDraw_data()
{
    // Player names carry a leading space, matching the names the check below builds as " " +
    // spielerName(i).
    const QByteArray gut = "2025-03-14 19:00:00\t2\tDoppel\t Spieler 001\t\t Spieler 002\t"
                           " Spieler 003\t\t Spieler 004" +
                           QByteArray(6, '\t') + "\r\n";
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("meldung"); // a part of the one message
    // The line with NUL and control bytes and the line cut off after 30 bytes are the two damaged
    // lines; the length 18 keeps the NUL in the array.
    QTest::newRow("damaged") << "Neue Partner=1\r\n" + gut +
                                    QByteArray("2025-03-14 19:\x00\x01\r\n", 18) + gut.left(30)
                             << QStringLiteral("2 beschädigte Zeilen");
    const QString fremd = QStringLiteral("ist keine Spielabend-Datei dieses Programms.");
    // The explicit length keeps the NUL and the bytes after it.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\n\n\x7f\x81", 7) << fremd;
    QTest::newRow("foreign") << QByteArray("[Einstellungen]\r\nFarbe=rot\r\n") << fremd;
    // The "Fassung=2" line and the round with an unknown mode are the two damaged lines; the first
    // round still counts.
    QTest::newRow("later version")
        << "Neue Partner=1\r\nFassung=2\r\n" + gut + QByteArray(gut).replace("Doppel", "Trio")
        << QStringLiteral("2 beschädigte Zeilen");
    // Valid rounds are appended until the file passes 4 MB, so its tail is never read.
    QByteArray gross = "Neue Partner=1\r\n";
    while (gross.size() <= 4 * 1024 * 1024)
        gross += gut;
    QTest::newRow("larger than 4 MB")
        << gross
        << QStringLiteral("ist größer als 4 MB; nur die Runden ihrer ersten 4 MB werden "
                          "berücksichtigt.");
    // Position 16 is right after "Neue Partner=1\r\n", so the damaged line comes first. The size
    // note and the damaged-line note share one message.
    QTest::newRow("larger than 4 MB, a line damaged")
        << QByteArray(gross).insert(16, "kaputt\r\n")
        << QStringLiteral("werden berücksichtigt. Sie enthält 1 beschädigte Zeile. Sie wird "
                          "nicht berücksichtigt.");
    // A single line over 4 MB with no line end is taken as foreign.
    QTest::newRow("4 MB in one line") << QByteArray(4 * 1024 * 1024 + 10, 'x') << fremd;
}

// Whatever the file holds, the two-table draw with seed 11 must seat each of the eight players
// exactly once and save its round. It must also give one message on one line that names the file.
void TestSpielabend::badFileNeverSpoilsTheDraw()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, meldung);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten();
    auswahlVon(8);
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Spielabend.txt")), bytes));
    platform::setRandSeed(11);
    const Ziehungsergebnis ergebnis = personen_zuweisen2t();
    QVERIFY(ergebnis.gezogen);
    QVERIFY(ergebnis.gespeichert);
    QStringList gesetzt;
    // Every seat of both tables is checked; empty ones are skipped, and the sorted names must
    // equal the sorted selection.
    for (int t = 1; t <= 2; ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (const QString n = ergebnis.belegung.name(t, Platz(p)); !n.isEmpty())
                gesetzt << n;
    gesetzt.sort();
    QStringList alle;
    for (int i = 1; i <= 8; ++i)
        alle << " " + spielerName(i);
    QCOMPARE(gesetzt, alle);
    QCOMPARE(ergebnis.meldungen.size(), 1);
    const QString text = ergebnis.meldungen.first().text;
    QVERIFY2(text.contains(meldung), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Spielabend.txt")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // The file the draw wrote is one the reader takes as a whole, and ends in this draw.
    const platform::Read<Spielabend> danach = spielabendLesen();
    QVERIFY(danach.messages.isEmpty());
    QCOMPARE(danach.value.runden.last().belegung, ergebnis.belegung);
}

// The first store reports the damaged line once and rewrites the file with only the option line.
// The damaged line is then gone, so the next store has nothing to report.
void TestSpielabend::ignoredContentIsToldOnceAndThenReplaced()
{
    TempDataFolder folder;
    MessageRecorder messages;
    const QString pfad = folder.file(QStringLiteral("Spielabend.txt"));
    QVERIFY(writeFileBytes(pfad, "Neue Partner=0\r\nkaputt\r\n"));
    const QList<platform::Message> erste = neuePartnerSetzen(true);
    QCOMPARE(erste.size(), 1);
    QVERIFY(erste.first().text.contains(QStringLiteral("1 beschädigte Zeile.")));
    QCOMPARE(readFileBytes(pfad), QByteArray("Neue Partner=1\r\n"));
    QVERIFY(neuePartnerSetzen(false).isEmpty());
    QVERIFY(!neuePartnerGespeichert());
}

// Each row: table count, game mode, number of selected players and generator seed.
void TestSpielabend::optionOffDrawsAsBeforeAndRecordsTheRound_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("2 tables doubles 8") << 2 << int(kDoppel) << 8 << quint32(2024);
    QTest::newRow("3 tables doubles 12") << 3 << int(kDoppel) << 12 << quint32(7);
    QTest::newRow("3 tables singles 5") << 3 << int(kEinzel) << 5 << quint32(99);
}

// With the option off the draw is the plain draw: the same seating and the same use of the
// generator as the drawing alone, whatever rounds the evening holds. The seating is still a
// round of the evening, for a later draw with the option on.
void TestSpielabend::optionOffDrawsAsBeforeAndRecordsTheRound()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, spieler);
    QFETCH(quint32, seed);
    const Tischanzahl anzahl = Tischanzahl::aus(tische).value();
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten();
    Optionen.Spielmodus = modus;
    auswahlVon(spieler);

    // The drawing alone, without the evening: the seating and generator state to expect.
    QVERIFY(StrList());
    const platform::Read<Poolzeilen> pool = poolLaden();
    QVERIFY(pool);
    platform::setRandSeed(seed);
    const Ziehungsergebnis ohneAbend =
        ziehungBerechnen(anzahl, modus, Auswahlanzahl, Poolanzahl, pool.value);
    // Generator state after the plain draw. The real draw must leave the same state, so it used
    // exactly the same random numbers.
    const std::uint32_t nachher = platform::randSeed();
    QVERIFY(!ohneAbend.belegung.istLeer());

    // An evening whose earlier round is exactly that seating: with the option on, the draw
    // would avoid its pairs.
    Spielabend frueher;
    // The evening file keeps the option off; its only round is the seating just computed.
    frueher.runden << Runde{um(14, 19, 0), modus, ohneAbend.belegung};
    QVERIFY(spielabendSpeichern(frueher));

    // 25 minutes after the earlier round, so it is the same evening: the earlier round is kept and
    // the new one appended, giving two rounds.
    FixedClock uhr(um(14, 19, 25));
    platform::setRandSeed(seed);
    const Ziehungsergebnis ergebnis = personen_zuweisen(tische);
    QVERIFY(ergebnis.gezogen);
    QVERIFY(!ergebnis.neuePartner);
    QCOMPARE(ergebnis.belegung, ohneAbend.belegung);
    QCOMPARE(platform::randSeed(), nachher);
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(ergebnis.meldungen.isEmpty());

    const platform::Read<Spielabend> abend = spielabendLesen();
    QVERIFY(abend.messages.isEmpty());
    QVERIFY(!abend.value.neuePartner);
    QCOMPARE(abend.value.runden.size(), 2);
    const Runde& neu = abend.value.runden.last();
    QCOMPARE(neu.zeit, um(14, 19, 25));
    QCOMPARE(neu.spielmodus, modus);
    QCOMPARE(neu.belegung, ergebnis.belegung);
    // The option line still says off and the earlier round stays first.
    QVERIFY(readFileBytes(folder.file(QStringLiteral("Spielabend.txt")))
                .startsWith("Neue Partner=0\r\n2025-03-14 19:00:00\t"));
}

void TestSpielabend::uncheckedFirstDrawCountsForTickedRedraws_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 4; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// The first draw of the evening comes from "Auswahl speichern" with the box unticked (the draw
// the selection dialog starts); then the box is ticked in the result window and "Spieler neu
// mischen." pressed again and again. No pair of any earlier round, the unticked one included,
// plays together again while the twelve players still have new partners.
void TestSpielabend::uncheckedFirstDrawCountsForTickedRedraws()
{
    QFETCH(quint32, seed);
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten();
    auswahlVon(12);
    FixedClock uhr(um(14, 19, 0));
    platform::setRandSeed(seed);
    // Before the window exists, the stored option is off, so the first draw ignores the evening.
    QVERIFY(!neuePartnerGespeichert());
    // Twelve players on three doubles tables make six pairs.
    const Ziehungsergebnis erste = personen_zuweisen(3);
    QVERIFY(erste.gezogen);
    QVERIFY(!erste.neuePartner);

    TForm7 fenster;
    fenster.zeigen();
    QCheckBox* box = neuePartnerBox(fenster);
    QVERIFY(!box->isChecked());
    // Clicks inside the box near its left edge, halfway down.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(neuePartnerGespeichert());

    // Every redraw must avoid all pairs seen so far. Each player has 11 possible partners, and
    // after the first draw and five redraws has used only six, so a new partner is always there.
    QSet<QString> paare = partnerpaare(erste.belegung);
    QCOMPARE(paare.size(), 6);
    constexpr int kNeuGemischt = 5;
    for (int r = 1; r <= kNeuGemischt; ++r) {
        QTest::mouseClick(requireChild<QPushButton>(&fenster, "Button2"), Qt::LeftButton);
        const QSet<QString> neu = partnerpaare(fenster.angezeigteBelegung());
        QCOMPARE(neu.size(), 6);
        QVERIFY2(!paare.intersects(neu), qPrintable(QStringLiteral("round %1").arg(r)));
        paare.unite(neu);
    }
    QVERIFY(messages.messages().isEmpty());

    const Spielabend abend = spielabendLesen().value;
    // The unticked first draw and each of the five redraws are recorded as rounds.
    QCOMPARE(abend.runden.size(), 1 + kNeuGemischt);
    QCOMPARE(abend.runden.first().belegung, erste.belegung);
    QCOMPARE(abend.runden.last().belegung, fenster.angezeigteBelegung());
}

// A draw the user declines, and one that seats nobody, are no round of the evening.
void TestSpielabend::drawThatIsRefusedOrSeatsNobodyRecordsNothing()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten();
    auswahlVon(8);
    FixedClock uhr(um(14, 19, 0));
    // The first draw writes one round; the snapshot shows later refused draws leave the file as it
    // was.
    QVERIFY(personen_zuweisen2t().gezogen);
    const QString pfad = folder.file(QStringLiteral("Spielabend.txt"));
    const QByteArray eineRunde = readFileBytes(pfad);
    QCOMPARE(spielabendLesen().value.runden.size(), 1);

    TForm8 fenster;
    fenster.zeigen();
    // Seven players leave a table short: "Nein" to the question draws nothing.
    auswahlVon(7);
    // Seven players leave a table short, and the yes/no question comes first; "Nein" ends the
    // draw.
    messages.answerNext(platform::Answer::No);
    QTest::mouseClick(requireChild<QPushButton>(&fenster, "Button2"), Qt::LeftButton);
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages().first().buttons, platform::Buttons::YesNo);
    QCOMPARE(readFileBytes(pfad), eineRunde);

    // Nobody selected: the draw seats nobody.
    messages.clear();
    // An empty selection file makes the next draw seat nobody.
    QVERIFY(auswahlSchreiben(auswahldatei2(), {}));
    QTest::mouseClick(requireChild<QPushButton>(&fenster, "Button2"), Qt::LeftButton);
    QVERIFY2(messages.lastText().contains(QStringLiteral("keine Spieler ausgewählt")),
             qPrintable(messages.lastText()));
    QCOMPARE(readFileBytes(pfad), eineRunde);
}

// Four draws span midnight with gaps of 30 minutes, 40 minutes and 10 hours 40 minutes. Each is
// within twelve hours of the previous round, so all four stay in one evening.
void TestSpielabend::eveningGoesOnPastMidnightAndEndsAfterTwelveHours()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten();
    auswahlVon(8);
    // The option is stored before any draw, so each draw avoids earlier pairs.
    QVERIFY(neuePartnerSetzen(true).isEmpty());
    platform::setRandSeed(5);
    QSet<QString> paare;
    int runden = 0;
    for (const QDateTime& zeit : {um(14, 23, 10), um(14, 23, 40), um(15, 0, 20), um(15, 11, 0)}) {
        FixedClock uhr(zeit);
        const Ziehungsergebnis ergebnis = personen_zuweisen2t();
        QVERIFY(ergebnis.neuePartner);
        // Eight players on two doubles tables make four pairs a round. Four rounds use four of
        // each player's seven partners, so no pair has to repeat.
        QCOMPARE(ergebnis.wiederholtePaare, 0);
        const QSet<QString> neu = partnerpaare(ergebnis.belegung);
        QVERIFY(!paare.intersects(neu));
        paare.unite(neu);
        QCOMPARE(spielabendLesen().value.runden.size(), ++runden);
    }
    // 12 hours and 1 minute after the last round: a new evening with one round.
    FixedClock spaeter(um(15, 23, 1));
    // The draw still runs with the option on; the file now holds just this round.
    QVERIFY(personen_zuweisen2t().neuePartner);
    const Spielabend abend = spielabendLesen().value;
    QCOMPARE(abend.runden.size(), 1);
    QCOMPARE(abend.runden.first().zeit, um(15, 23, 1));
    QVERIFY(messages.messages().isEmpty());
}

// Four players on one table: the rounds written by an earlier run have used up all three
// pairings, so "Spieler neu mischen." repeats both pairs and names them in one message.
void TestSpielabend::roundsOfAnEarlierRunCountAndRepeatedPairsAreNamed()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten();
    auswahlVon(4);
    const QString a = " " + spielerName(1), b = " " + spielerName(2), c = " " + spielerName(3),
                  d = " " + spielerName(4);
    Spielabend frueher;
    frueher.neuePartner = true;
    // a is paired with b, then c, then d, so each of the three ways to split four players into two
    // pairs has been used.
    frueher.runden << runde(um(14, 19, 0), {a, b, c, d}) << runde(um(14, 19, 20), {a, c, b, d})
                   << runde(um(14, 19, 40), {a, d, b, c});
    QVERIFY(spielabendSpeichern(frueher));

    FixedClock uhr(um(14, 20, 0));
    platform::setRandSeed(77);
    TForm8 fenster;
    fenster.zeigen();
    // The box shows the stored option of the file just written.
    QVERIFY(neuePartnerBox(fenster)->isChecked());
    // Four players fill one of the two tables: "Ja" to drawing all the same.
    messages.answerNext(platform::Answer::Yes);
    QTest::mouseClick(requireChild<QPushButton>(&fenster, "Button2"), Qt::LeftButton);
    // Two messages: the yes/no question, then the note naming both repeated pairs.
    QCOMPARE(messages.messages().size(), 2);
    QCOMPARE(messages.messages().first().buttons, platform::Buttons::YesNo);
    const Tischbelegung b1 = fenster.angezeigteBelegung();
    // Joins the two trimmed names of a pair the way the message is expected to show them.
    auto paar = [&](Platz links, Platz rechts) {
        return b1.name(1, links).trimmed() + " + " + b1.name(1, rechts).trimmed();
    };
    QCOMPARE(messages.lastText(),
             QString{"Neue Partner: Ohne Wiederholung ging es nicht mehr.\nHeute schon "
                     "zusammen: " +
                     paar(Platz::ObenLinks, Platz::ObenRechts) + ", " +
                     paar(Platz::UntenLinks, Platz::UntenRechts) + "."});
    QCOMPARE(messages.messages().last().icon, platform::Icon::Information);
    // The three earlier rounds plus this draw.
    QCOMPARE(spielabendLesen().value.runden.size(), 4);
}

void TestSpielabend::newEveningForgetsTheRoundsAndKeepsTheOption()
{
    TempDataFolder folder;
    Spielabend abend;
    abend.neuePartner = true;
    abend.runden << runde(um(14, 19, 0), {"A", "B", "C", "D"});
    QVERIFY(spielabendSpeichern(abend));
    // Starting a new evening drops the rounds but keeps the option on.
    QVERIFY(neuenAbendBeginnen().isEmpty());
    const Spielabend danach = spielabendLesen().value;
    QVERIFY(danach.neuePartner);
    QVERIFY(danach.runden.isEmpty());
}

void TestSpielabend::checkBoxStoresTheOptionForEveryWindow()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    TForm8 zwei;
    TForm7 drei;
    zwei.show();
    // Sizes the window to the smallest screen named below, so the layout check holds there.
    zwei.resize(1024, 738);
    QCheckBox* box = neuePartnerBox(zwei);
    QCOMPARE(box->text(), QStringLiteral("Neue Partner"));
    QCOMPARE(box->accessibleName(), QStringLiteral("Neue Partner"));
    QVERIFY(!box->isChecked());
    // Right of the three centred buttons on the smallest screen, in the bar, inside the window.
    const QRect loeschen = requireChild<QPushButton>(&zwei, "Button3")->geometry();
    // The box sits in the same bar as the buttons.
    QCOMPARE(box->parentWidget(), requireChild<QPushButton>(&zwei, "Button3")->parentWidget());
    QVERIFY(box->x() > loeschen.right());
    QVERIFY(box->geometry().right() < zwei.width());
    // The box overlaps the horizontal band of the button row.
    QVERIFY(box->geometry().intersects(QRect(0, loeschen.top(), zwei.width(), loeschen.height())));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    // Ticking in one window stores the option. The second window, shown after, reads it ticked,
    // and unticking there stores it as off.
    QVERIFY(neuePartnerGespeichert());
    drei.zeigen();
    QVERIFY(neuePartnerBox(drei)->isChecked());
    QTest::mouseClick(neuePartnerBox(drei), Qt::LeftButton, {},
                      QPoint(8, neuePartnerBox(drei)->height() / 2));
    QVERIFY(!neuePartnerGespeichert());
    QVERIFY(messages.messages().isEmpty());
}

void TestSpielabend::checkBoxThatCannotBeStoredFallsBack()
{
    TempDataFolder folder;
    MessageRecorder messages;
    // A folder in the file's place makes storing fail.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Spielabend.txt")));
    TForm8 fenster;
    fenster.show();
    QCheckBox* box = neuePartnerBox(fenster);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // The box falls back to unticked, and one message names the file.
    QVERIFY(!box->isChecked());
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY(messages.lastText().contains(QStringLiteral("Spielabend.txt")));
}

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSpielabend)
#include "tst_spielabend.moc"
