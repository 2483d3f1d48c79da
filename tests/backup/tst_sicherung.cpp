/*
 * Table-driven unit tests for the backup logic behind the backup window and the automatic backup.
 * Pure functions turn dates, folder strings, masks and drive probe codes into names, checks and
 * message texts. The copy tests build a DataFixture as a temporary data folder, run
 * Kopierlauf::verz_lesen into a temporary target, and then check the exact listing and bytes, the
 * copies the run reports and its messages. main points HOME at a temporary folder before
 * QApplication, so the default backup folder never touches the real home.
 */
#include "backup/logic/sicherung.h"
#include "backup/logic/sicherungsmeldungen.h"
#include "backup/ui/laufwerkslisten.h"
#include "common/testsupport.h"
#include "platform/base/cp1252.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace
{

// A data folder as the program leaves it, with a few files a backup must leave alone.
struct DataFixture {
    // Removed with the fixture, so each test gets a data folder of its own.
    QTemporaryDir dir;
    QMap<QString, QByteArray> dataFiles; // name -> content of every file a backup must copy

    // Each content is the name, one byte 0x80+i, then i*100 bytes of value i. For example, the
    // third name, Adressen.adr (i = 2), gets byte 0x82 and 200 bytes of value 2, so every file has
    // its own size and holds a byte above ASCII.
    DataFixture()
    {
        const QStringList names = {"Zorbeln.opt",         "Farben.frb",          "Adressen.adr",
                                   "aktuelle_Liste1.akt", "aktuelle_Liste2.akt", "alt.dat",
                                   "Tisch2.ti2",          "Tisch3.ti3",          "Tisch4.ti4",
                                   "Tisch5.ti5",          "Tisch5.ti6",          "Styledat.txt",
                                   "Str_list.txt",        ".versteckt.txt",      "GROSS.TXT"};
        int i = 0;
        for (const QString& name : names) {
            QByteArray content = name.toLatin1() + QByteArray(1, char(0x80 + i));
            content += QByteArray(i * 100, char(i));
            dataFiles.insert(name, content);
            writeFileBytes(dir.filePath(name), content);
            ++i;
        }
        ::chmod(QFile::encodeName(dir.filePath("Tisch5.ti6")).constData(), 0444);
        // The extras below are not in dataFiles: notiz.doc, a longer extension, a folder whose
        // name ends in .txt, and a file in a subfolder. The exact listing checks therefore show
        // that the run skips all four.
        writeFileBytes(dir.filePath("notiz.doc"), "no data file");
        writeFileBytes(dir.filePath("Styledat.txt.bak"), "no data file");
        QDir(dir.path()).mkdir("ordner.txt");
        QDir(dir.path()).mkpath("unter/tiefer");
        writeFileBytes(dir.filePath("unter/Adressen.adr"), "in a subfolder");
    }
    // Ends in a separator because the functions under test are given folder and name joined by
    // plain concatenation.
    QString path() const { return dir.path() + QLatin1Char('/'); }
};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestSicherung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void masksInOrder();
    void listingIsQDirsFilesByNameIgnoringCase();
    void dateSuffix_data();
    void dateSuffix();
    void folderCheck_data();
    void folderCheck();
    void storedFolder_data();
    void storedFolder();
    void dateAppendedByTheButton_data();
    void dateAppendedByTheButton();
    void missingPartOfAFolder_data();
    void missingPartOfAFolder();
    void filesNotSavedByAStoppedRun();
    void confirmationOfABackup_data();
    void confirmationOfABackup();
    void dateFolderOfTheAutomaticBackup_data();
    void dateFolderOfTheAutomaticBackup();
    void maskMatching_data();
    void maskMatching();
    void defaultFolderIsInHome();
    void backupCopiesExactlyTheDataFiles();
    void backingUpTwiceOverwrites();
    void temporaryFilesAreNeitherCopiedNorLeft();
    void failedCopyStopsTheRunAndKeepsEarlierCopies();
    void creatingFolders_data();
    void creatingFolders();
    void driveProbe_data();
    void driveProbe();
    void driveMessages_data();
    void driveMessages();
    void whichFoldersAreProbed_data();
    void whichFoldersAreProbed();
    void folderListShowsPathAndSubfolders();
};

void TestSicherung::masksInOrder()
{
    // The order matters: a copy run goes mask by mask in this order, which the stopped-run tests
    // rely on.
    QCOMPARE(datendateiMasken(), (QStringList{"*.opt", "*.frb", "*.adr", "*.akt", "*.dat", "*.ti2",
                                              "*.ti3", "*.ti4", "*.ti5", "*.ti6", "*.txt"}));
}

// The suffix is the day and month with two digits each, then the four-digit year, joined by
// underscores, in every locale.
void TestSicherung::dateSuffix_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("9 December 2023") << QDate(2023, 12, 9) << "de_DE"
                                     << "09_12_2023";
    QTest::newRow("first of January") << QDate(2024, 1, 1) << "de_DE"
                                      << "01_01_2024";
    QTest::newRow("US locale gives the same") << QDate(2023, 12, 9) << "en_US"
                                              << "09_12_2023";
    QTest::newRow("Japanese locale gives the same") << QDate(2023, 3, 31) << "ja_JP"
                                                    << "31_03_2023";
}

void TestSicherung::dateSuffix()
{
    QFETCH(QDate, date);
    QFETCH(QString, locale);
    QFETCH(QString, suffix);
    // The default locale is restored before the comparison, because a failing QCOMPARE returns at
    // once and would otherwise leave the changed locale for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString result = datumsanhang(date);
    QLocale::setDefault(before);
    QCOMPARE(result, suffix);
}

// "=" stands for the home folder. A folder can be usable for this run yet not storable in the
// settings, and the reason names why.
void TestSicherung::folderCheck_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("folder"); // "=" stands for the home folder
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("storable");
    QTest::addColumn<QString>("reason"); // a part of the reason; empty: none
    // "/srv/" is 5 characters, so with 75 'e' the path is exactly 80 characters. One more letter
    // makes 81, which is usable but not storable, while a trailing slash on the 80 is still
    // storable.
    const QString e80 = "/srv/" + QString(75, 'e');
    QTest::newRow("full path") << "/srv/Sicherung"
                               << "/srv/Sicherung" << true << true << "";
    QTest::newRow("80 characters") << e80 << e80 << true << true << "";
    QTest::newRow("80 characters and a slash") << e80 + '/' << e80 + '/' << true << true << "";
    QTest::newRow("81 characters") << e80 + 'x' << e80 + 'x' << true << false << "81 Zeichen";
    QTest::newRow("Windows-1252 letters") << "/srv/Müller €"
                                          << "/srv/Müller €" << true << true << "";
    QTest::newRow("a letter Windows-1252 lacks")
        << "/media/Łódź"
        << "/media/Łódź" << true << false << "das Zeichen „Ł“";
    QTest::newRow("a character beyond 16 bits")
        << "/srv/\U0001F3C6"
        << "/srv/\U0001F3C6" << true << false << "„\U0001F3C6“";
    QTest::newRow("home folder") << "~"
                                 << "=" << true << true << "";
    QTest::newRow("below the home folder") << "~/Sicherung"
                                           << "=/Sicherung" << true << true << "";
    // Only a bare "~" or "~/" is expanded; another user's "~name" stays as written and is refused
    // like a relative path.
    QTest::newRow("another user's home")
        << "~anna/x"
        << "~anna/x" << false << false << "kein vollständiger Ordnerpfad";
    QTest::newRow("relative") << "Sicherung"
                              << "Sicherung" << false << false << "kein vollständiger Ordnerpfad";
    QTest::newRow("Windows drive")
        << "C:\\Zorbel_Master_Backup\\"
        << "C:\\Zorbel_Master_Backup\\" << false << false << "kein vollständiger Ordnerpfad";
    QTest::newRow("backslashes") << "/srv\\Sicherung"
                                 << "/srv\\Sicherung" << false << false
                                 << "kein vollständiger Ordnerpfad";
}

void TestSicherung::folderCheck()
{
    QFETCH(QString, input);
    QFETCH(QString, folder);
    QFETCH(bool, usable);
    QFETCH(bool, storable);
    QFETCH(QString, reason);
    folder.replace('=', QDir::homePath());
    const Ordnerpruefung pruefung = ordnerPruefen(input);
    QCOMPARE(pruefung.ordner, folder);
    QCOMPARE(pruefung.brauchbar, usable);
    QCOMPARE(pruefung.speicherbar, storable);
    // A reason is present exactly when one is expected. With an empty expected part, the contains
    // check below always passes.
    QCOMPARE(pruefung.grund.isEmpty(), reason.isEmpty());
    QVERIFY2(pruefung.grund.contains(reason), qPrintable(pruefung.grund));
    if (!storable)
        return;
    // What is stored comes back from the settings file as the same folder.
    const QString stored = speicherform(pruefung.ordner);
    // The stored form must fit the settings field in Windows-1252 bytes and survive the round trip
    // through that encoding unchanged.
    QVERIFY(platform::toCp1252(stored).size() <= kOrdnerSpeicherBytes);
    QCOMPARE(platform::fromCp1252(platform::toCp1252(stored)), stored);
    // cleanPath drops a trailing slash, so the stored form may differ from the folder only in such
    // a separator.
    QCOMPARE(QDir::cleanPath(stored), QDir::cleanPath(pruefung.ordner));
}

// An empty result means the default folder is used. Windows paths, drive letters and relative
// folders all fall back to it, and "~" expands.
void TestSicherung::storedFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used"); // "=" stands for the home folder; empty: the default
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("full path") << "/srv/Sicherung/"
                               << "/srv/Sicherung/";
    QTest::newRow("~") << "~/Sicherung"
                       << "=/Sicherung";
    QTest::newRow("Windows folder") << "C:\\Zorbel_Master_Backup\\"
                                    << "";
    QTest::newRow("drive letter") << "a:/Sicherung"
                                  << "";
    QTest::newRow("relative") << "Sicherung"
                              << "";
}

void TestSicherung::storedFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    used.replace('=', QDir::homePath());
    QCOMPARE(gespeicherterSicherungsordner(stored), used);
}

// The day's folder is added unless the last part already is today's. The result always ends in a
// separator, and another day's folder gets today's nested below it.
void TestSicherung::dateFolderOfTheAutomaticBackup_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain") << "/srv/S"
                           << "/srv/S/09_12_2023/";
    QTest::newRow("with slash") << "/srv/S/"
                                << "/srv/S/09_12_2023/";
    QTest::newRow("today's date folder") << "/srv/S/09_12_2023"
                                         << "/srv/S/09_12_2023/";
    QTest::newRow("today's date folder, slash") << "/srv/S/09_12_2023/"
                                                << "/srv/S/09_12_2023/";
    QTest::newRow("another day's") << "/srv/S/08_12_2023"
                                   << "/srv/S/08_12_2023/09_12_2023/";
    QTest::newRow("date in the middle") << "/srv/09_12_2023/S"
                                        << "/srv/09_12_2023/S/09_12_2023/";
}

void TestSicherung::dateFolderOfTheAutomaticBackup()
{
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QCOMPARE(datumsordner(folder, QDate(2023, 12, 9)), target);
}

// Unlike the automatic backup's date folder, the button replaces another day's date in the last
// part instead of nesting, and adds no trailing separator. An impossible day, extra letters or
// another date form count as no date, so the date is appended.
void TestSicherung::dateAppendedByTheButton_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << "/srv/S"
                           << "/srv/S/09_12_2023";
    QTest::newRow("with slash") << "/srv/S/"
                                << "/srv/S/09_12_2023";
    QTest::newRow("today's date already there") << "/srv/S/09_12_2023"
                                                << "/srv/S/09_12_2023";
    QTest::newRow("today's date already there, slash") << "/srv/S/09_12_2023/"
                                                       << "/srv/S/09_12_2023";
    QTest::newRow("another day's date is replaced") << "/srv/S/08_12_2023"
                                                    << "/srv/S/09_12_2023";
    QTest::newRow("a date folder right below the root") << "/01_01_2020"
                                                        << "/09_12_2023";
    QTest::newRow("root") << "/"
                          << "/09_12_2023";
    QTest::newRow("date in the middle stays") << "/srv/09_12_2023/S"
                                              << "/srv/09_12_2023/S/09_12_2023";
    QTest::newRow("no such day: not a date") << "/srv/S/31_02_2023"
                                             << "/srv/S/31_02_2023/09_12_2023";
    QTest::newRow("more than a date") << "/srv/S/v08_12_2023"
                                      << "/srv/S/v08_12_2023/09_12_2023";
    QTest::newRow("other date form") << "/srv/S/2023-12-08"
                                     << "/srv/S/2023-12-08/09_12_2023";
}

void TestSicherung::dateAppendedByTheButton()
{
    QFETCH(QString, folder);
    QFETCH(QString, result);
    const QDate day(2023, 12, 9);
    QCOMPARE(mitDatumsanhang(folder, day), result);
    // Pressed again on its own result, nothing changes.
    QCOMPARE(mitDatumsanhang(result, day), result);
}

// Relative rows lie below a temporary folder holding "da" and a file "datei"; /proc rows are used
// as they stand. An empty "existing" means the temporary folder itself, and an empty "missing"
// means nothing is missing.
void TestSicherung::missingPartOfAFolder_data()
{
    QTest::addColumn<QString>("folder"); // below a temporary folder; "/proc/…" as it stands
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("missing");
    QTest::newRow("exists") << "da"
                            << "da"
                            << "";
    QTest::newRow("exists, slash") << "da/"
                                   << "da"
                                   << "";
    QTest::newRow("stick not plugged in") << "stick/Zorbel/"
                                          << ""
                                          << "stick";
    QTest::newRow("two levels missing below an existing one") << "da/neu/tiefer"
                                                              << "da"
                                                              << "da/neu";
    QTest::newRow("a file in the way") << "datei/Zorbel"
                                       << ""
                                       << "datei";
    QTest::newRow("no folder can be made there") << "/proc/zorbel-stick/Zorbel"
                                                 << "/proc"
                                                 << "/proc/zorbel-stick";
}

void TestSicherung::missingPartOfAFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, existing);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("da"));
    QVERIFY(writeFileBytes(dir.filePath("datei"), "x"));
    // Resolves a row's relative path below the temporary folder and leaves an absolute one as it
    // is.
    const auto inDir = [&dir](const QString& relative) {
        return relative.startsWith('/') ? relative : dir.filePath(relative);
    };
    const QString path = inDir(folder);
    QCOMPARE(vorhandenerOrdner(path),
             existing.isEmpty() && !folder.startsWith('/') ? dir.path() : inDir(existing));
    QCOMPARE(ersterFehlenderOrdner(path), missing.isEmpty() ? QString() : inDir(missing));
    // A relative path yields an empty result from both functions.
    QCOMPARE(vorhandenerOrdner("relativ/ordner"), QString());
    QCOMPARE(ersterFehlenderOrdner("relativ/ordner"), QString());
}

// The run stops at the participant file: it and every later data file have no copy; the
// settings file, copied before, is not named.
void TestSicherung::filesNotSavedByAStoppedRun()
{
    DataFixture data;
    QTemporaryDir targetDir;
    const QString target = targetDir.path() + QLatin1Char('/');
    // A folder with the participant file's name makes that copy fail.
    QVERIFY(QDir(target).mkdir("Adressen.adr"));
    Kopierlauf lauf;
    QVERIFY(!lauf.verz_lesen(data.path(), target));
    // Works out the unsaved files from the data folder and the copies the run reports.
    const QStringList missing = nichtGesicherteDateien(data.path(), lauf.kopien());
    QCOMPARE(missing.first(), QStringLiteral("Adressen.adr"));
    // Zorbeln.opt and Farben.frb are copied before Adressen.adr, because their masks come earlier
    // in the list, so they are not among the unsaved files.
    QVERIFY(!missing.contains("Zorbeln.opt") && !missing.contains("Farben.frb"));
    QStringList expected = data.dataFiles.keys();
    expected.removeAll("Zorbeln.opt");
    expected.removeAll("Farben.frb");
    QStringList sortedMissing = missing;
    expected.sort();
    sortedMissing.sort();
    QCOMPARE(sortedMissing, expected);
    // Mask order, as the run goes: the seating files before the text files.
    QVERIFY(missing.indexOf("Tisch5.ti6") < missing.indexOf("Styledat.txt"));
    // A complete run leaves nothing unsaved.
    Kopierlauf ganz;
    QVERIFY(QDir(target).rmdir("Adressen.adr"));
    QVERIFY(ganz.verz_lesen(data.path(), target));
    QCOMPARE(nichtGesicherteDateien(data.path(), ganz.kopien()), QStringList());
}

// One file takes the singular wording. Zero files gives a warning that names the source folder
// instead of the target.
void TestSicherung::confirmationOfABackup_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("several files")
        << 8
        << "Die Datensicherung ist fertig.\n\n8 Dateien wurden nach „/srv/S/09_12_2023“ kopiert."
        << int(platform::Icon::Information);
    QTest::newRow("one file")
        << 1 << "Die Datensicherung ist fertig.\n\n1 Datei wurde nach „/srv/S/09_12_2023“ kopiert."
        << int(platform::Icon::Information);
    QTest::newRow("nothing to copy")
        << 0
        << "Es wurde keine Datei gesichert: im Programmordner „/opt/zorbel“ liegt keine Datendatei."
        << int(platform::Icon::Warning);
}

void TestSicherung::confirmationOfABackup()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(int, icon);
    // Both folders are passed with a trailing separator, and the texts above show them without it.
    const platform::Message message =
        sicherungsbestaetigung("/opt/zorbel/", "/srv/S/09_12_2023/", count);
    QCOMPARE(message.text, text);
    QCOMPARE(int(message.icon), icon);
    QCOMPARE(message.buttons, platform::Buttons::Ok);
}

// The rows fix the mask rules. Case is ignored, an extension must match in full, and dot files
// match. A name mask like "Tisch2.*" also matches a name with no extension. Brackets are plain
// characters, "?" matches one character, and "*.*" matches a name with no dot.
void TestSicherung::maskMatching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("matches");
    QTest::newRow("extension") << "Zorbeln.opt"
                               << "*.opt" << true;
    QTest::newRow("case does not count") << "ADRESSEN.ADR"
                                         << "*.adr" << true;
    QTest::newRow("six-table file") << "Tisch5.ti6"
                                    << "*.ti6" << true;
    QTest::newRow("longer extension") << "Styledat.txt.bak"
                                      << "*.txt" << false;
    QTest::newRow("hidden file") << ".versteckt.txt"
                                 << "*.txt" << true;
    QTest::newRow("the extension alone") << ".adr"
                                         << "*.adr" << true;
    QTest::newRow("the letters without the dot") << "Xadr"
                                                 << "*.adr" << false;
    QTest::newRow("umlauts before the extension") << "Übersicht.TXT"
                                                  << "*.txt" << true;
    QTest::newRow("a star alone") << "README"
                                  << "*" << true;
    QTest::newRow("name mask") << "Tisch2.ti2"
                               << "Tisch2.*" << true;
    QTest::newRow("name mask, no extension") << "Tisch2"
                                             << "Tisch2.*" << true;
    QTest::newRow("name mask, longer name") << "Tisch20.ti2"
                                            << "Tisch2.*" << false;
    QTest::newRow("brackets are plain characters") << "x[1].txt"
                                                   << "x[1].*" << true;
    QTest::newRow("brackets are no class") << "x1.txt"
                                           << "x[1].*" << false;
    QTest::newRow("question mark") << "a.b"
                                   << "?.b" << true;
    QTest::newRow("all files") << "README"
                               << "*.*" << true;
}

void TestSicherung::maskMatching()
{
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(bool, matches);
    QCOMPARE(passtZurMaske(name, mask), matches);
}

void TestSicherung::defaultFolderIsInHome()
{
    // HOME is read as main set it, so the default folder lies in the temporary home.
    QCOMPARE(standardSicherungsordner(),
             QString::fromLocal8Bit(qgetenv("HOME")) + QStringLiteral("/Zorbel_Master_Backup"));
}

void TestSicherung::backupCopiesExactlyTheDataFiles()
{
    DataFixture data;
    QTemporaryDir targetDir;
    const QString target = targetDir.path() + QStringLiteral("/neu/");
    // verz_anl first creates the new target folder the run copies into.
    QVERIFY(verz_anl(target));
    MessageRecorder messages;
    QStringList shown;
    // The callback gets each source and target as a file is copied; the test records the order and
    // checks that the copy keeps the name.
    Kopierlauf lauf([&shown](const QString& from, const QString& to) {
        shown << QFileInfo(from).fileName();
        QCOMPARE(QFileInfo(to).fileName(), QFileInfo(from).fileName());
    });
    QVERIFY(lauf.verz_lesen(data.path(), target));
    QVERIFY(lauf.kopiert());
    // A successful run shows no message through the recorder.
    QVERIFY(messages.texts().isEmpty());

    QStringList expected = data.dataFiles.keys();
    expected.sort();
    // The exact listing shows that hidden and upper-case data files are copied and that the
    // fixture's extras are not.
    QCOMPARE(filesIn(target), expected);
    for (auto it = data.dataFiles.cbegin(); it != data.dataFiles.cend(); ++it)
        QCOMPARE(readFileBytes(target + it.key()), it.value());
    // Mask by mask: the settings first, the seating files before the text files.
    QCOMPARE(shown.first(), QStringLiteral("Zorbeln.opt"));
    QVERIFY(shown.indexOf("Tisch4.ti4") < shown.indexOf("Tisch5.ti5"));
    QVERIFY(shown.indexOf("Tisch5.ti5") < shown.indexOf("Tisch5.ti6"));
    QVERIFY(shown.indexOf("Tisch5.ti6") < shown.indexOf("Styledat.txt"));
    // The run reports one copy for each file written.
    QCOMPARE(lauf.kopien().size(), expected.size());
}

// The listing is what QDir lists as files (links to files too; no folders, broken links or
// pipes) without the program's temporary files, sorted as QDir sorts by name ignoring case.
void TestSicherung::listingIsQDirsFilesByNameIgnoringCase()
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    // The expected listing comes from QDir itself, filtered to files and hidden files and sorted
    // by name ignoring case. Only the two names of temporary files are then removed from it.
    QVERIFY(makeMixedFolderEntries(ordner));

    QStringList erwartet =
        QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    erwartet.removeAll(QStringLiteral("Adressen.adr.XyZaBc"));
    erwartet.removeAll(QStringLiteral(".~Tisch2.ti2.aBcDeF"));
    QCOMPARE(dateienDerMaske(ordner, QStringLiteral("*")), erwartet);
    // Ignoring case puts "A.adr" before "b.adr".
    QCOMPARE(dateienDerMaske(ordner, QStringLiteral("*.adr")),
             QStringList(
                 {QStringLiteral("A.adr"), QStringLiteral("b.adr"), QStringLiteral("link.adr")}));
}

void TestSicherung::temporaryFilesAreNeitherCopiedNorLeft()
{
    DataFixture data;
    // A data file with an extra suffix beside the data files; it must not be copied.
    QVERIFY(writeFileBytes(data.path() + QStringLiteral("/Zorbeln.opt.ErFiLC"), "halb"));
    QTemporaryDir targetDir;
    const QString target = targetDir.path() + QLatin1Char('/');
    // A leftover in the target with a temporary name. The final listing does not contain it, so
    // the run leaves it neither copied nor standing.
    QVERIFY(writeFileBytes(target + QStringLiteral(".~Adressen.adr.XyZaBc"), "halb"));
    // A file of the user's own in the target must stay after the run.
    QVERIFY(writeFileBytes(target + QStringLiteral("Adressen.adr.alt"), "eigene Kopie"));

    // Neither the restore's list of a name nor the backup's own masks offer them.
    QVERIFY(!dateienDerMaske(data.path(), QStringLiteral("Zorbeln.*"))
                 .contains(QStringLiteral("Zorbeln.opt.ErFiLC")));
    QVERIFY(dateienDerMaske(target, QStringLiteral("*")).contains("Adressen.adr.alt"));
    QVERIFY(!dateienDerMaske(target, QStringLiteral("*")).contains(".~Adressen.adr.XyZaBc"));

    Kopierlauf lauf;
    QVERIFY(lauf.verz_lesen(data.path(), target));
    QStringList expected = data.dataFiles.keys();
    expected << QStringLiteral("Adressen.adr.alt");
    expected.sort();
    QCOMPARE(filesIn(target), expected);
}

void TestSicherung::backingUpTwiceOverwrites()
{
    DataFixture data;
    QTemporaryDir targetDir;
    const QString target = targetDir.path() + QLatin1Char('/');
    // A first run fills the target. The data files are then changed: one is rewritten, one is
    // emptied, and the earlier copy of the read-only file is made read-only in the target too.
    QVERIFY(Kopierlauf().verz_lesen(data.path(), target));
    QVERIFY(writeFileBytes(data.dir.filePath("Adressen.adr"), "changed"));
    QVERIFY(writeFileBytes(data.dir.filePath("Tisch5.ti5"), QByteArray()));
    ::chmod(QFile::encodeName(target + "Tisch5.ti6").constData(), 0444);
    Kopierlauf lauf;
    QVERIFY(lauf.verz_lesen(data.path(), target));
    // The second run overwrites each copy, even an empty one and a read-only one, without a
    // message.
    QVERIFY(lauf.meldungen().isEmpty());
    QCOMPARE(readFileBytes(target + "Adressen.adr"), QByteArray("changed"));
    QCOMPARE(readFileBytes(target + "Tisch5.ti5"), QByteArray());
    QCOMPARE(readFileBytes(target + "Tisch5.ti6"), data.dataFiles.value("Tisch5.ti6"));
}

void TestSicherung::failedCopyStopsTheRunAndKeepsEarlierCopies()
{
    DataFixture data;
    QTemporaryDir targetDir;
    const QString target = targetDir.path() + QLatin1Char('/');
    // A folder where the participant file's copy must go fails for root too.
    QVERIFY(QDir(target).mkdir("Adressen.adr"));
    Kopierlauf lauf;
    QVERIFY(!lauf.verz_lesen(data.path(), target));

    // A failed copy yields one error message that names the source and the target.
    QCOMPARE(lauf.meldungen().size(), 1);
    QCOMPARE(lauf.meldungen().last().icon, platform::Icon::Error);
    const QString text = lauf.meldungen().last().text;
    QVERIFY2(text.startsWith(QStringLiteral("Systemfehler.  Code: 21.\n"
                                            "An dieser Stelle steht ein Ordner.")),
             qPrintable(text));
    QVERIFY2(text.contains(data.path() + "Adressen.adr") && text.contains(target + "Adressen.adr"),
             qPrintable(text));
    // The two files whose masks come first were copied before the failure, and nothing after it
    // was written.
    QCOMPARE(filesIn(target), (QStringList{"Adressen.adr", "Farben.frb", "Zorbeln.opt"}));
    QCOMPARE(readFileBytes(target + "Zorbeln.opt"), data.dataFiles.value("Zorbeln.opt"));
    QVERIFY(QFileInfo(target + "Adressen.adr").isDir());
    // kopiert stays true because copies were made before the run stopped.
    QVERIFY(lauf.kopiert());
}

// A folder that already exists counts as created. A file anywhere in the path makes creation fail.
void TestSicherung::creatingFolders_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("created");
    QTest::newRow("one level") << "Sicherung" << true;
    QTest::newRow("several levels, trailing separator") << "a/b/09_12_2023/" << true;
    QTest::newRow("already there") << "." << true;
    QTest::newRow("a file stands in the path") << "datei.txt/unter" << false;
    QTest::newRow("the path is a file") << "datei.txt" << false;
}

void TestSicherung::creatingFolders()
{
    QFETCH(QString, relative);
    QFETCH(bool, created);
    QTemporaryDir dir;
    QVERIFY(writeFileBytes(dir.filePath("datei.txt"), "x"));
    QCOMPARE(verz_anl(dir.filePath(relative)), created);
    QCOMPARE(QFileInfo(dir.filePath(relative)).isDir(), created);
    // An empty path is never created.
    QVERIFY(!verz_anl(QString()));
}

void TestSicherung::driveProbe_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("code");
    QTest::newRow("a file on the disk") << "file" << 0;
    QTest::newRow("only a folder on the disk") << "folder" << 0;
    QTest::newRow("empty disk") << "empty" << 18;
    QTest::newRow("no such drive") << "missing" << 3;
    QTest::newRow("a file instead of a drive") << "plainFile" << 3;
}

void TestSicherung::driveProbe()
{
    QFETCH(QString, situation);
    QFETCH(int, code);
    QTemporaryDir dir;
    // A folder named "A:" below the temporary folder plays the drive, or a plain file in the
    // plainFile row.
    QString root = dir.filePath("A:");
    if (situation == QLatin1String("plainFile"))
        QVERIFY(writeFileBytes(root, "x"));
    else if (situation != QLatin1String("missing"))
        QVERIFY(QDir().mkdir(root));
    // A disk holding only a folder gives 0 like one holding a file. Only an empty disk gives 18,
    // and a missing drive or a file in its place gives 3.
    if (situation == QLatin1String("file"))
        QVERIFY(writeFileBytes(root + "/.opt", "x"));
    if (situation == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(root + "/backup"));
    QCOMPARE(laufwerkPruefen(root + "/"), code);
}

void TestSicherung::driveMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::newRow("0: a file found") << 0 << "" << true;
    QTest::newRow("2: no file") << 2 << "Diskette im Laufwerk A ist leer !" << true;
    QTest::newRow("18: no more files") << 18 << "Diskette im Laufwerk A ist leer !" << true;
    QTest::newRow("3: path not found") << 3 << "Keine Diskette im Laufwerk A" << false;
    QTest::newRow("21: not ready") << 21 << "Keine Diskette im Laufwerk A" << false;
    QTest::newRow("5: other failure") << 5 << "Diskette nicht formatiert!5" << false;
    QTest::newRow("1005: other failure") << 1005 << "Diskette nicht formatiert!1005" << false;
}

void TestSicherung::driveMessages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, usable);
    // The rows map each code to a text and to whether the drive is usable. Codes without a text of
    // their own get the code appended, for example 1005 gives "Diskette nicht formatiert!1005".
    const Laufwerksmeldung m = laufwerksmeldung(QLatin1Char('A'), code);
    QCOMPARE(m.text, text);
    QCOMPARE(m.brauchbar, usable);
}

// Only a path that starts with the drive letter A, in either case and with either separator, is
// probed; C:, a folder name starting with A, "A:" inside an absolute path and an empty path are
// not.
void TestSicherung::whichFoldersAreProbed_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("probed");
    QTest::newRow("A:") << "A:\\Sicherung" << true;
    QTest::newRow("a: lower case") << "a:/Sicherung" << true;
    QTest::newRow("C:") << "C:\\Zorbel_Master_Backup" << false;
    QTest::newRow("a folder starting with A") << "Archiv/Sicherung" << false;
    QTest::newRow("absolute path") << "/media/A:/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSicherung::whichFoldersAreProbed()
{
    QFETCH(QString, folder);
    QFETCH(bool, probed);
    QCOMPARE(brauchtLaufwerkspruefung(folder), probed);
}

void TestSicherung::folderListShowsPathAndSubfolders()
{
    QTemporaryDir dir;
    // Three visible subfolders, one with a nested folder, plus a hidden folder and a file; the
    // listing must show only the three.
    QDir base(dir.path());
    for (const char* sub : {"b", "A", "c/tiefer", ".versteckt"})
        QVERIFY(base.mkpath(sub));
    QVERIFY(writeFileBytes(dir.filePath("datei.txt"), "x"));
    const QList<Ordnereintrag> entries = ordnerlisteEintraege(dir.path());

    const QStringList parts = dir.path().split('/', Qt::SkipEmptyParts);
    // The list holds "/", then one open entry for each part of the temporary path at depth equal
    // to its index, then the three subfolders. For a path of two parts that makes 1 + 2 + 3 = 6
    // entries.
    QCOMPARE(entries.size(), 1 + parts.size() + 3);
    QCOMPARE(entries.first().pfad, QStringLiteral("/"));
    for (int i = 0; i <= parts.size(); ++i) {
        QVERIFY(entries[i].offen);
        QCOMPARE(entries[i].tiefe, i);
    }
    QCOMPARE(entries[parts.size()].pfad, dir.path());
    QStringList subfolders;
    // The subfolders are closed entries one level deeper than the shown folder. They are sorted
    // ignoring case and leave out the hidden folder and the nested one.
    for (qsizetype i = parts.size() + 1; i < entries.size(); ++i) {
        QVERIFY(!entries[i].offen);
        QCOMPARE(entries[i].tiefe, int(parts.size()) + 1);
        subfolders << entries[i].anzeige;
        QCOMPARE(entries[i].pfad, dir.path() + '/' + entries[i].anzeige);
    }
    QCOMPARE(subfolders, (QStringList{"A", "b", "c"}));
}

int main(int argc, char** argv)
{
    // The default backup folder lies in the home folder: never the real one in a test.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestSicherung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sicherung.moc"
