/*
 * Checks how the settings record Optionen is read from and written to the 712-byte file
 * Zorbeln.opt in a temporary data folder: first start, clamping, cut or damaged texts, short or
 * missing files, a folder standing in the file's place, and what the start reports. Each test
 * builds a file from firstStartFile and patches 32-bit little-endian fields or length-prefixed
 * text fields at fixed offsets. It writes that file, calls optionen_lesen, optionen_speichern,
 * optionenBeimStartLesen or optionenUngespeichert, and then compares memory and bytes. init clears
 * Optionen before every test so no value carries over from the previous one.
 */
#include "common/testsupport.h"
#include "core/base/optionen.h"

#include <QDir>
#include <QTest>
#include <QtEndian>

namespace
{

// Builds the exact bytes a first start is expected to write; other tests patch copies of it so
// that only the field under test differs from the defaults.
QByteArray firstStartFile()
{
    // Laid out by hand: every default at its offset, zeros elsewhere.
    QByteArray b(712, '\0');
    // Integers are stored little-endian, so the expected bytes are the same whatever the host byte
    // order.
    auto putInt = [&b](int offset, qint32 value) { qToLittleEndian(value, b.data() + offset); };
    putInt(0, 1);          // HauptflaecheZeigen
    putInt(160, 22);       // Frei160
    b[560] = 1;            // Waehrung: length 1 ...
    b[561] = char(0x80);   // ... the euro sign
    putInt(668, 5);        // Frei668
    putInt(700, 0xB3B3FF); // Farbe700
    putInt(704, 0xB3B3FF); // Farbe704
    return b;
}

// Reads the 32-bit little-endian field at offset; the caller must keep offset + 4 within the
// array.
qint32 intAt(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

void resetMemory()
{
    // Replaces the whole record with a value-initialised one, so each test starts from that state
    // and not from the previous test's settings.
    Optionen = TOptionenRec{};
}

} // namespace

class TestOptionen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt runs init before every test function, including once per data row.
    void init() { resetMemory(); }
    void firstStartWritesTheDefaults();
    void clampsOnLoading_data();
    void clampsOnLoading();
    void saveWritesFrei4AsZero();
    void longTextsAreCut();
    void damagedLengthByteStaysInsideItsField();
    void shortFileIsLaidOverTheDefaults();
    void saveWhileFileIsMissingKeepsTheChange();
    void saveThatCannotBeWrittenKeepsValuesAndTellsWhy();
    void unreadableFileRunsWithDefaults();
    void textRoundTrip();
    void startTellsOnceWhatBecameOfTheFile_data();
    void startTellsOnceWhatBecameOfTheFile();
    void unchangedSettingsAreNotSavedAgain();
};

// With no file in the folder, reading succeeds, writes the defaults out byte for byte and leaves
// them in memory.
void TestOptionen::firstStartWritesTheDefaults()
{
    TempDataFolder folder;
    QVERIFY(optionen_lesen());
    QCOMPARE(readFileBytes(folder.file(QStringLiteral("Zorbeln.opt"))), firstStartFile());
    QCOMPARE(Optionen.HauptflaecheZeigen, 1);
    QCOMPARE(Optionen.Spielmodus, 0);
    QCOMPARE(Optionen.Waehrung.bytes(), QByteArray("\x80"));
}

// Values above 30 fall back to the field's first-start default, which is 22 at offset 160 and 5 at
// offset 668; 30 itself and negative values such as -5 pass unchanged.
void TestOptionen::clampsOnLoading_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    QTest::newRow("Frei160 31 -> 22") << 160 << 31 << 22;
    QTest::newRow("Frei160 30 stays") << 160 << 30 << 30;
    QTest::newRow("Frei160 -5 stays") << 160 << -5 << -5;
    QTest::newRow("Frei668 31 -> 5") << 668 << 31 << 5;
    QTest::newRow("Frei668 30 stays") << 668 << 30 << 30;
}

void TestOptionen::clampsOnLoading()
{
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(int, loaded);
    TempDataFolder folder;
    QByteArray file = firstStartFile();
    qToLittleEndian<qint32>(stored, file.data() + offset);
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Zorbeln.opt")), file));
    optionen_lesen();
    QCOMPARE(offset == 160 ? Optionen.Frei160 : Optionen.Frei668, loaded);
}

// Reading keeps whatever Frei4 holds, yet a save writes 0 there, while other fields, here game
// mode 1 at offset 680, go out as they were read.
void TestOptionen::saveWritesFrei4AsZero()
{
    TempDataFolder folder;
    QByteArray file = firstStartFile();
    qToLittleEndian<qint32>(77, file.data() + 4);
    qToLittleEndian<qint32>(1, file.data() + 680); // doubles
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Zorbeln.opt")), file));
    optionen_lesen();
    QCOMPARE(Optionen.Frei4, 77);
    QVERIFY(optionen_speichern());
    const QByteArray saved = readFileBytes(folder.file(QStringLiteral("Zorbeln.opt")));
    QCOMPARE(intAt(saved, 4), 0);
    QCOMPARE(intAt(saved, 680), 1);
}

// A text longer than its field is cut to the field's width: DruckSchrift has 20 characters at 456
// after its length byte at 455, and SicherungsPfad has 80 at 54 after the byte at 53. The
// 13-character folder plus 100 x therefore keeps 13 + 67 = 80 characters, and the file stays 712
// bytes.
void TestOptionen::longTextsAreCut()
{
    TempDataFolder folder;
    optionen_lesen();
    Optionen.DruckSchrift.set(QStringLiteral("Book Antiqua Extra Bold Condensed"));
    Optionen.SicherungsPfad.set(QStringLiteral("/home/verein/") + QString(100, QLatin1Char('x')));
    QVERIFY(optionen_speichern());
    const QByteArray saved = readFileBytes(folder.file(QStringLiteral("Zorbeln.opt")));
    QCOMPARE(saved.size(), 712);
    QCOMPARE(int(quint8(saved[455])), 20);
    QCOMPARE(saved.mid(456, 20), QByteArray("Book Antiqua Extra B"));
    QCOMPARE(int(quint8(saved[53])), 80);
    QCOMPARE(saved.mid(54, 80), QByteArray("/home/verein/") + QByteArray(67, 'x'));
    QCOMPARE(saved.mid(134, 2), QByteArray(2, '\0')); // padding after the folder untouched
}

// A length byte of 200 is capped at the field's 20 characters, so the read stops at 475, and the
// next field, with its own length byte 4 at 476, still reads as Next.
void TestOptionen::damagedLengthByteStaysInsideItsField()
{
    TempDataFolder folder;
    QByteArray file = firstStartFile();
    file[455] = char(200);
    file.replace(456, 20, QByteArray(20, 'F'));
    file.replace(476, 5, QByteArray("\x04Next", 5));
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Zorbeln.opt")), file));
    optionen_lesen();
    QCOMPARE(Optionen.DruckSchrift.str(), QString(20, QLatin1Char('F')));
    QCOMPARE(Optionen.Frei476.str(), QStringLiteral("Next"));
}

// A 100-byte file supplies only the fields it covers (offsets 0 and 8 here); everything beyond
// keeps the first-start defaults, the currency text included, and reading does not lengthen the
// file.
void TestOptionen::shortFileIsLaidOverTheDefaults()
{
    TempDataFolder folder;
    QByteArray file = firstStartFile().left(100);
    qToLittleEndian<qint32>(1, file.data() + 8); // AutoSicherungRueck
    file[0] = 0;                                 // HauptflaecheZeigen 0 in the bytes present
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Zorbeln.opt")), file));
    optionen_lesen();
    QCOMPARE(Optionen.AutoSicherungRueck, 1);
    QCOMPARE(Optionen.HauptflaecheZeigen, 0);
    QCOMPARE(Optionen.Frei668, 5);                           // beyond the file: default
    QCOMPARE(Optionen.Waehrung.bytes(), QByteArray("\x80")); // not empty
    QCOMPARE(Optionen.Farbe704, kStandardFarbe);
    // not rewritten until the next save
    QCOMPARE(readFileBytes(folder.file(QStringLiteral("Zorbeln.opt"))).size(), 100);
}

// Deleting the file after reading does not stop a save: the whole 712-byte record is written
// again, carrying the changes made in memory.
void TestOptionen::saveWhileFileIsMissingKeepsTheChange()
{
    TempDataFolder folder;
    optionen_lesen();
    QVERIFY(QFile::remove(folder.file(QStringLiteral("Zorbeln.opt"))));
    Optionen.Spielmodus = 1;
    Optionen.AutoSicherung = 1;
    QVERIFY(optionen_speichern());
    const QByteArray saved = readFileBytes(folder.file(QStringLiteral("Zorbeln.opt")));
    QCOMPARE(saved.size(), 712);
    QCOMPARE(intAt(saved, 680), 1);
    QCOMPARE(intAt(saved, 672), 1);
    QCOMPARE(Optionen.Spielmodus, 1);
}

// Root may write into a read-only folder, so a folder standing where the file belongs
// provokes the failure.
void TestOptionen::saveThatCannotBeWrittenKeepsValuesAndTellsWhy()
{
    TempDataFolder folder;
    optionen_lesen();
    QVERIFY(QFile::remove(folder.file(QStringLiteral("Zorbeln.opt"))));
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Zorbeln.opt"))));
    Optionen.Spielmodus = 1;
    // The WriteResult tests false on failure and also feeds fileErrorMessage; memory keeps the
    // unsaved change.
    const platform::WriteResult geschrieben = optionen_speichern();
    QVERIFY(!geschrieben);
    QCOMPARE(Optionen.Spielmodus, 1);
    const QString meldung = platform::fileErrorMessage(geschrieben);
    QVERIFY(meldung.contains(folder.file(QStringLiteral("Zorbeln.opt"))));
    QVERIFY(meldung.contains(QStringLiteral("konnte nicht gespeichert werden")));
    QVERIFY(meldung.contains(QStringLiteral("Ordner")));
}

// A folder named like the file makes reading fail; the defaults apply in memory and the folder is
// left where it is.
void TestOptionen::unreadableFileRunsWithDefaults()
{
    TempDataFolder folder;
    MessageRecorder messages;
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Zorbeln.opt"))));
    optionen_lesen();
    QCOMPARE(Optionen.HauptflaecheZeigen, 1);
    QCOMPARE(Optionen.Frei160, 22);
    QVERIFY(QFileInfo(folder.file(QStringLiteral("Zorbeln.opt"))).isDir());
}

// Text goes to disk one byte per character (Ü as 0xDC, ö 0xF6, ß 0xDF, € 0x80), so the
// 27-character path fills 27 bytes from offset 54. It reads back identical after the record has
// been cleared.
void TestOptionen::textRoundTrip()
{
    TempDataFolder folder;
    optionen_lesen();
    Optionen.SicherungsPfad.set(QStringLiteral("/media/Übungsabende/Größe €"));
    QVERIFY(optionen_speichern());
    resetMemory();
    optionen_lesen();
    QCOMPARE(Optionen.SicherungsPfad.str(), QStringLiteral("/media/Übungsabende/Größe €"));
    const QByteArray saved = readFileBytes(folder.file(QStringLiteral("Zorbeln.opt")));
    QCOMPARE(saved.mid(54, 27), QByteArray("/media/\xDC"
                                           "bungsabende/Gr\xF6\xDF"
                                           "e \x80"));
}

// Each row names what stands at the file path, the game mode expected after the start, and a
// fragment of the single expected message; an empty fragment means no message at all.
void TestOptionen::startTellsOnceWhatBecameOfTheFile_data()
{
    QTest::addColumn<QString>("datei"); // "folder", "missing" or the game mode stored
    QTest::addColumn<int>("spielmodus");
    QTest::addColumn<QString>("meldung"); // empty: nothing to tell
    QTest::newRow("a folder in its place") << "folder" << 0 << "konnte nicht gelesen werden";
    QTest::newRow("first start") << "missing" << 0 << "";
    QTest::newRow("game mode 2") << "2" << 0 << "unbekannte Spielmodus 2.";
    QTest::newRow("game mode -1") << "-1" << 0 << "unbekannte Spielmodus -1.";
    QTest::newRow("doubles") << "1" << 1 << "";
    QTest::newRow("singles") << "0" << 0 << "";
}

// The start reads the settings once and says, once, what it could not use; a game mode other
// than singles or doubles would seat nobody, so it is read as singles.
void TestOptionen::startTellsOnceWhatBecameOfTheFile()
{
    QFETCH(QString, datei);
    QFETCH(int, spielmodus);
    QFETCH(QString, meldung);
    TempDataFolder folder;
    const QString pfad = folder.file(QStringLiteral("Zorbeln.opt"));
    if (datei == "folder") {
        QVERIFY(QDir().mkdir(pfad));
    } else if (datei != "missing") {
        QByteArray file = firstStartFile();
        qToLittleEndian<qint32>(datei.toInt(), file.data() + 680);
        qToLittleEndian<qint32>(1, file.data() + 672); // AutoSicherung
        QVERIFY(writeFileBytes(pfad, file));
    }
    Optionen.AutoSicherung = 1; // left over in memory: a start must not keep it

    // The result carries the record that was also put into Optionen, whether the file was missing,
    // the status of the file access and the messages to show.
    const platform::Read<TOptionenRec> gelesen = optionenBeimStartLesen();

    QCOMPARE(Optionen.Spielmodus, spielmodus);
    QCOMPARE(gelesen.value.Spielmodus, spielmodus);
    // With a folder or no file the start gives the defaults, so the leftover 1 becomes 0; a
    // readable file brings its own 1 from offset 672.
    QCOMPARE(Optionen.AutoSicherung, datei == "folder" || datei == "missing" ? 0 : 1);
    QCOMPARE(gelesen.missing, datei == "missing");
    QCOMPARE(gelesen.file.ok, datei != "folder");
    if (meldung.isEmpty()) {
        QVERIFY(gelesen.messages.isEmpty());
        return;
    }
    QCOMPARE(gelesen.messages.size(), 1);
    const QString text = gelesen.messages.first().text;
    QVERIFY2(text.contains(meldung), qPrintable(text));
    // The path must appear with the platform's own separators.
    QVERIFY2(text.contains(QDir::toNativeSeparators(pfad)), qPrintable(text));
    if (datei == "folder")
        QVERIFY2(text.contains(QStringLiteral("Standard-Einstellungen")), qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("Einzelspiele")), qPrintable(text));
    // The file stays as it is until a setting is saved.
    if (datei == "folder")
        QVERIFY(QFileInfo(pfad).isDir());
    else
        QCOMPARE(intAt(readFileBytes(pfad), 680), datei.toInt());
}

// What the file holds as far as the run knows: read at start, written or tried by a save. A
// save that failed has told so; the same record is not saved (and reported) a second time.
void TestOptionen::unchangedSettingsAreNotSavedAgain()
{
    TempDataFolder folder;
    QByteArray file = firstStartFile();
    qToLittleEndian<qint32>(2, file.data() + 680);
    QVERIFY(writeFileBytes(folder.file(QStringLiteral("Zorbeln.opt")), file));
    optionen_lesen();
    QVERIFY(optionenUngespeichert()); // game mode 2 read as 0: the file still holds 2
    QVERIFY(optionen_speichern());
    QVERIFY(!optionenUngespeichert());
    QCOMPARE(intAt(readFileBytes(folder.file(QStringLiteral("Zorbeln.opt"))), 680), 0);

    // Any change in memory after a save makes the record differ from what the file is known to
    // hold.
    Optionen.Spielmodus = 1;
    QVERIFY(optionenUngespeichert());
    QVERIFY(QFile::remove(folder.file(QStringLiteral("Zorbeln.opt"))));
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Zorbeln.opt"))));
    // The folder in the file's place makes this save fail, yet the attempt still counts as the
    // file's known state.
    QVERIFY(!optionen_speichern());
    QVERIFY(!optionenUngespeichert()); // tried and reported
    Optionen.AutoSicherung = 1;
    QVERIFY(optionenUngespeichert());

    // Settings of another data folder say nothing about this one.
    optionen_lesen();
    QVERIFY(optionenUngespeichert()); // unreadable: nothing is known of the file
    // A fresh data folder with no file: reading writes the defaults there, so memory and file
    // agree again.
    TempDataFolder anderer;
    optionen_lesen();
    QVERIFY(!optionenUngespeichert());
    // Merely switching to a third folder drops what was known, so the same record counts as
    // unsaved there.
    TempDataFolder dritter;
    QVERIFY(optionenUngespeichert());
}

QTEST_GUILESS_MAIN(TestOptionen)
#include "tst_optionen.moc"
