/*
 * Tests the automatic backup that runs when the program is left. Each test sets the backup folder
 * and the AutoSicherung flag in the in-memory Optionen, builds a TDatensicherung and calls
 * ausfuehren. It then checks the dated target folder, the copied bytes, the recorded messages,
 * whether the window is visible and whether the program stays open. Run resets the settings and
 * fills a temporary data folder before each test, and its FixedClock pins the day, so the name of
 * the dated folder is known in advance. main points HOME at a temporary folder before anything
 * reads it, so the default backup folder is never the real one.
 */
#include "backup/logic/sicherung.h"
#include "backup/ui/datensicherung.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "core/base/programm.h"
#include "platform/base/datafolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

// The files a backup must copy. Run writes every entry after the first itself, yet the tests still
// expect the first among the copies.
const QStringList kDataFiles = {"Zorbeln.opt", "Adressen.adr", "aktuelle_Liste2.akt", "Tisch3.ti3",
                                "Tisch5.ti5",  "Tisch5.ti6",   "Styledat.txt"};

// Lists folders and hidden entries too, so a stray folder or dot file in a target makes the
// comparison fail. The sort is by name and case-sensitive.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// QStringList::sort is case-sensitive like QDir::Name without IgnoreCase, so a sorted list
// compares in the same order as filesIn.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The members are built before the constructor body runs, so the body already writes into the
// temporary data folder, and the clock is fixed before any test step reads it.
class Run
{
public:
    Run() : clock(QDateTime(QDate(2023, 12, 9), QTime(23, 59)))
    {
        // The settings in memory are reset first, and the default backup folder left by an earlier
        // test is removed, before the settings are read again.
        Optionen = TOptionenRec{};
        QDir(standardSicherungsordner()).removeRecursively();
        optionen_lesen();
        for (const QString& name : kDataFiles.mid(1))
            writeFileBytes(data.file(name), name.toLatin1() + QByteArray(500, char(name.size())));
        // notiz.doc is not in kDataFiles, so the exact listing checks show that the backup skips
        // it.
        writeFileBytes(data.file("notiz.doc"), "no data file");
    }
    TempDataFolder data;
    MessageRecorder messages;
    FixedClock clock;
};

class TestDatensicherung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backupOnLeaving_data();
    void backupOnLeaving();
    void secondRunTheSameDayOverwrites();
    void backupFolderThatCannotBeCreated_data();
    void backupFolderThatCannotBeCreated();
    void datedFolderThatCannotBeCreated();
    void failedCopyKeepsTheProgramOpen();
    void folderFromAnotherSystemMeansTheDefaultFolder_data();
    void folderFromAnotherSystemMeansTheDefaultFolder();
    void window();
};

// "~" is replaced by a temporary folder and "=" by the default backup folder. The rows cover a
// trailing separator, two missing levels, an empty folder, a stored folder that already is today's
// dated folder, another day's dated folder (nested under it), and the flag off.
void TestDatensicherung::backupOnLeaving_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("stored"); // "~" stands for a temporary folder
    QTest::addColumn<QString>("dated");  // where the copies must be; empty: no backup
    QTest::newRow("flag on") << 1 << "~/Sicherung"
                             << "~/Sicherung/09_12_2023";
    QTest::newRow("stored folder ends in a separator") << 1 << "~/Sicherung/"
                                                       << "~/Sicherung/09_12_2023";
    QTest::newRow("folder not there yet, two levels") << 1 << "~/a/b"
                                                      << "~/a/b/09_12_2023";
    QTest::newRow("empty folder: the default folder") << 1 << ""
                                                      << "=/09_12_2023";
    QTest::newRow("stored folder already is today's date folder") << 1 << "~/Sicherung/09_12_2023"
                                                                  << "~/Sicherung/09_12_2023";
    QTest::newRow("stored folder is another day's date folder")
        << 1 << "~/Sicherung/08_12_2023/"
        << "~/Sicherung/08_12_2023/09_12_2023";
    QTest::newRow("flag off") << 0 << "~/Sicherung"
                              << "";
}

void TestDatensicherung::backupOnLeaving()
{
    QFETCH(int, flag);
    QFETCH(QString, stored);
    QFETCH(QString, dated);
    Run run;
    QTemporaryDir elsewhere;
    stored.replace('~', elsewhere.path());
    dated.replace('~', elsewhere.path()).replace('=', standardSicherungsordner());
    Optionen.SicherungsPfad.set(stored);
    Optionen.AutoSicherung = flag; // in memory only: the flag in memory counts
    // Taken before the run, to show that the run never rewrites the settings file.
    const QByteArray settingsBefore = readFileBytes(optionenDatei());

    TDatensicherung sicherung;
    // ausfuehren returns true even when the flag is off and nothing is copied; the window is never
    // shown and no message appears.
    QVERIFY(sicherung.ausfuehren());
    QVERIFY(!sicherung.isVisible());
    QVERIFY(run.messages.texts().isEmpty());
    QCOMPARE(readFileBytes(optionenDatei()), settingsBefore);
    // Flag off: nothing in the temporary folder, and no default folder created either.
    if (dated.isEmpty()) {
        QCOMPARE(filesIn(elsewhere.path()), QStringList{});
        QVERIFY(!QFileInfo::exists(standardSicherungsordner()));
        return;
    }
    // zielordner always ends in a separator, whether the stored folder did or not.
    QCOMPARE(sicherung.zielordner(), dated + '/');
    QCOMPARE(filesIn(dated), sorted(kDataFiles));
    for (const QString& name : kDataFiles)
        QCOMPARE(readFileBytes(dated + '/' + name), readFileBytes(run.data.file(name)));
    // Falling back to the default folder or nesting the date never changes the folder stored in
    // memory.
    QCOMPARE(Optionen.SicherungsPfad.str(), stored);
}

void TestDatensicherung::secondRunTheSameDayOverwrites()
{
    Run run;
    QTemporaryDir elsewhere;
    Optionen.SicherungsPfad.set(elsewhere.path());
    Optionen.AutoSicherung = 1;
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    // The second run on the same day writes into the same dated folder and overwrites the earlier
    // copy without a message.
    QVERIFY(writeFileBytes(run.data.file("Adressen.adr"), "changed"));
    QVERIFY(sicherung.ausfuehren());
    QCOMPARE(readFileBytes(elsewhere.filePath("09_12_2023/Adressen.adr")), QByteArray("changed"));
    QVERIFY(run.messages.texts().isEmpty());
}

// "~" stands for a temporary folder holding a file named "datei". The second row's stored path
// runs through that file.
void TestDatensicherung::backupFolderThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("stored"); // "~" stands for a temporary folder
    QTest::addColumn<QString>("advice"); // "~" likewise
    // A stick that is pulled out takes its mount folder with it, and that folder cannot be
    // made again: no folder can be made in /proc either.
    QTest::newRow("stick pulled out")
        << "/proc/zorbel-stick/Zorbel"
        << "Prüfen Sie, ob der Datenträger „/proc/zorbel-stick“ eingesteckt ist.";
    QTest::newRow("a file in the way")
        << "~/datei/Sicherung"
        << "„~/datei“ ist eine Datei und kein Ordner. Wählen Sie unter „Backup“ einen anderen "
           "Zielordner.";
}

// No backup is possible: the program ends as always, and the message says plainly that there
// is no backup and what to check.
void TestDatensicherung::backupFolderThatCannotBeCreated()
{
    QFETCH(QString, stored);
    QFETCH(QString, advice);
    Run run;
    QTemporaryDir elsewhere;
    // The file that stands in the way in the second row.
    QVERIFY(writeFileBytes(elsewhere.filePath("datei"), "x"));
    stored.replace('~', elsewhere.path());
    advice.replace('~', elsewhere.path());
    Optionen.SicherungsPfad.set(stored);
    Optionen.AutoSicherung = 1;
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    // Shown as the only message: the stored folder with a separator added, the advice for the row,
    // and the notice that the program now ends.
    QCOMPARE(run.messages.texts(),
             QStringList{"Beim Anlegen von " + stored +
                         "/ ist ein Fehler aufgetreten!\n\nEs wurde keine Sicherung angelegt. " +
                         advice +
                         "\nDas Programm wird jetzt beendet; Ihre Daten im Programmordner "
                         "bleiben unverändert."});
    QVERIFY(!sicherung.isVisible());
    // Nothing was created beside the blocking file.
    QCOMPARE(filesIn(elsewhere.path()), QStringList{"datei"});
}

void TestDatensicherung::datedFolderThatCannotBeCreated()
{
    Run run;
    QTemporaryDir elsewhere;
    // A file with the dated folder's name stands in the way.
    QVERIFY(writeFileBytes(elsewhere.filePath("09_12_2023"), "x"));
    Optionen.SicherungsPfad.set(elsewhere.path() + '/');
    Optionen.AutoSicherung = 1;
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    QCOMPARE(run.messages.texts(),
             QStringList{"Verzeichnis " + elsewhere.filePath("09_12_2023") +
                         "/ kann nicht erstellt werden. \n\nLesen Sie bitte die Hilfedatei über "
                         "Datensicherung.\n\nEs wurde keine Sicherung angelegt.\nDas Programm "
                         "wird jetzt beendet; Ihre Daten im Programmordner bleiben "
                         "unverändert."});
    // This case is shown with the information icon, unlike a failed copy, which uses the error
    // icon.
    QCOMPARE(run.messages.messages().first().icon, platform::Icon::Information);
}

// The run stops at the file that cannot be written: one message names that file and every
// later one as not saved, gives the system's reason, and the program stays open.
void TestDatensicherung::failedCopyKeepsTheProgramOpen()
{
    Run run;
    QTemporaryDir elsewhere;
    // A folder named like a data file inside the dated folder makes that file's copy fail. Copying
    // goes mask by mask (.opt, .adr, .akt, then .ti3), so the run stops at Tisch3.ti3, and the
    // .ti5, .ti6 and .txt files are never reached.
    QVERIFY(QDir().mkpath(elsewhere.filePath("09_12_2023/Tisch3.ti3")));
    Optionen.SicherungsPfad.set(elsewhere.path());
    Optionen.AutoSicherung = 1;
    TDatensicherung sicherung;
    // A failed copy makes ausfuehren return false, which keeps the program open. The window still
    // stays hidden.
    QVERIFY(!sicherung.ausfuehren());
    QVERIFY(!sicherung.isVisible());
    QCOMPARE(run.messages.texts().size(), 1);
    QCOMPARE(run.messages.messages().first().icon, platform::Icon::Error);
    const QString text = run.messages.lastText();
    const QString start = "Die automatische Datensicherung nach „" +
                          elsewhere.filePath("09_12_2023") +
                          "“ ist nicht vollständig.\nNicht gesichert wurden:\n    Tisch3.ti3\n"
                          "    Tisch5.ti5\n    Tisch5.ti6\n    Styledat.txt\n\n"
                          "Systemfehler.  Code: 21.\n";
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // The message also names the source path of the file that failed.
    QVERIFY2(text.contains(Datenordner + "Tisch3.ti3"), qPrintable(text));
    QVERIFY2(text.endsWith("Das Programm bleibt offen. Beheben Sie die Ursache und wählen Sie "
                           "noch einmal „Beenden“: dann wird alles von vorn gesichert."),
             qPrintable(text));
    // What the first run left behind: the three earlier copies and the blocking folder.
    QCOMPARE(filesIn(elsewhere.filePath("09_12_2023")),
             (QStringList{"Adressen.adr", "Tisch3.ti3", "Zorbeln.opt", "aktuelle_Liste2.akt"}));

    // The next "Beenden" starts again from the first mask.
    QVERIFY(QDir().rmdir(elsewhere.filePath("09_12_2023/Tisch3.ti3")));
    // Once the blocker is gone, the same object copies every data file. The count stays at one, so
    // the successful run adds no message.
    QVERIFY(sicherung.ausfuehren());
    QCOMPARE(filesIn(elsewhere.filePath("09_12_2023")), sorted(kDataFiles));
    QCOMPARE(run.messages.texts().size(), 1);
}

// Folders written in another system's form or as relative paths. Each row must lead to the default
// folder.
void TestDatensicherung::folderFromAnotherSystemMeansTheDefaultFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("Windows folder") << "C:\\Zorbel_Master_Backup\\";
    QTest::newRow("floppy drive A:") << "A:\\Sicherung";
    QTest::newRow("drive letter with slashes") << "a:/Sicherung";
    QTest::newRow("relative folder") << "Sicherung";
}

// Such a folder names no folder here: taken as it stands it would be created below the working
// folder (the data folder), under a name like "C:\Zorbel_Master_Backup\".
void TestDatensicherung::folderFromAnotherSystemMeansTheDefaultFolder()
{
    QFETCH(QString, stored);
    Run run;
    const QStringList dataFolder = filesIn(Datenordner);
    // Precondition: the working folder is the data folder, so a relative folder taken as it stands
    // would land there; the check on the data folder below relies on this.
    QCOMPARE(QDir::currentPath() + '/', Datenordner);
    Optionen.SicherungsPfad.set(stored);
    Optionen.AutoSicherung = 1;
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    QVERIFY(run.messages.texts().isEmpty());
    // Each such stored folder leads to the default folder with the day's folder below it, without
    // a message.
    QCOMPARE(sicherung.zielordner(), standardSicherungsordner() + "/09_12_2023/");
    QCOMPARE(filesIn(sicherung.zielordner()), sorted(kDataFiles));
    QCOMPARE(filesIn(Datenordner), dataFolder);
    // The odd folder stays stored as it was; it is only ignored for this run.
    QCOMPARE(Optionen.SicherungsPfad.str(), stored);
}

void TestDatensicherung::window()
{
    Run run;
    TDatensicherung sicherung;
    // The window's title, its label texts and the accessible names of the two path fields, checked
    // before any run.
    QCOMPARE(sicherung.windowTitle(), QStringLiteral("Automatische Datensicherung"));
    const QList<std::pair<const char*, const char*>> labels = {
        {"Label1", "Die automatische Datensicherung wird ausgeführt."},
        {"Label2", "Quellverzeichnis"},
        {"Label4", "Zielverzeichnis"},
        {"Label3", "Bitte warten . . ."}};
    for (const auto& [name, text] : labels) {
        auto* label = sicherung.findChild<QLabel*>(name);
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString::fromUtf8(text));
    }
    QVERIFY(sicherung.findChild<QFrame*>("Panel1"));
    QCOMPARE(sicherung.findChild<QLineEdit*>("Edit1")->accessibleName(), "Quellverzeichnis");
    QCOMPARE(sicherung.findChild<QLineEdit*>("Edit2")->accessibleName(), "Zielverzeichnis");

    // While it runs, the window shows the file being copied and its copy.
    QTemporaryDir elsewhere;
    Optionen.SicherungsPfad.set(elsewhere.path());
    Optionen.AutoSicherung = 1;
    QVERIFY(sicherung.ausfuehren());
    // After the run, the fields show the last file copied. Styledat.txt is copied last because its
    // mask comes last.
    QCOMPARE(sicherung.findChild<QLineEdit*>("Edit1")->text(), Datenordner + "Styledat.txt");
    QCOMPARE(sicherung.findChild<QLineEdit*>("Edit2")->text(),
             elsewhere.filePath("09_12_2023/Styledat.txt"));
}

int main(int argc, char** argv)
{
    // The default backup folder lies in the home folder: never the real one in a test.
    QTemporaryDir home;
    // HOME is set before QApplication is built, so every later call that looks up the home folder
    // finds the temporary one.
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestDatensicherung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datensicherung.moc"
