// The restore runs of the backup and restore window: single files, all files of one name, the
// selected files, and restores that copy nothing.
#include "back5_testhilfe.h"

#include <QFileInfo>
#include <QLabel>

namespace
{

// Expected text after one file is restored. The tests compare the whole message, so the trailing
// blanks and the second line of 42 spaces must match exactly.
QString einzeln()
{
    return QStringLiteral(" Die Datei wurde wieder hergestellt.   \n") + QString(42, ' ');
}
// Expected text after several files are restored, padded the same way as einzeln().
QString mehrere()
{
    return QStringLiteral(" Die Dateien wurden wieder hergestellt.   \n") + QString(42, ' ');
}
// The prompt the window shows when Button1 is pressed and no file is marked to restore.
const QString kMarkieren = QStringLiteral("  Markieren Sie bitte mit der Maus die Datei,     \n"
                                          "      die wieder hergestellt werden soll.         \n");

// Every file of a folder with its content and time of last change.
QMap<QString, QPair<QByteArray, QDateTime>> contentsOf(const QString& folder)
{
    // Keyed by file name, so two snapshots compare equal only if the names, the bytes and the
    // modification times all match; rewriting a file with the same bytes but a new time still
    // shows up.
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    // QDir::Files leaves subfolders out, and QDir::Hidden adds dot files, so a restore that wrote
    // a hidden file into the data folder would still be noticed.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(),
                     {readFileBytes(info.filePath()), info.fileTime(QFile::FileModificationTime)});
    return files;
}

} // namespace

// Each slot builds its own Run and temporary backup folder and opens a fresh Window, so no state
// is carried from one test to the next.
class TestBack5Wiederherstellung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restoreSingleFile_data();
    void restoreSingleFile();
    void restoreSingleFileAfterSelectingSeveral();
    void restoreAllFilesOfOneName();
    void restoreAllFilesOfOneNameNeedsAPickInTheShownFolder();
    void restoreSelection_data();
    void restoreSelection();
    void restoredSettingsBecomeTheSettingsInMemory();
    void restoreNeverReadsFromTheDataFolder_data();
    void restoreNeverReadsFromTheDataFolder();
    void restoreThatCopiedNothingSaysSoAndStaysOpen_data();
    void restoreThatCopiedNothingSaysSoAndStaysOpen();
};

// Three rows: no pick at all, a pick restored under its own name, and a pick whose target field
// Edit4 is edited to another name before copying.
void TestBack5Wiederherstellung::restoreSingleFile_data()
{
    QTest::addColumn<QString>("pick"); // empty: no pick
    QTest::addColumn<QString>("editedTarget");
    QTest::newRow("without a pick") << ""
                                    << "";
    QTest::newRow("picked file") << "Adressen.adr"
                                 << "";
    QTest::newRow("picked file under another name") << "Adressen.adr"
                                                    << "Adressen_alt.adr";
}

// The backup holds two read-only files. After a pick, Edit3 must hold the full source path and
// Edit4 the same name inside the data folder; only then does Button1 copy and close the window.
void TestBack5Wiederherstellung::restoreSingleFile()
{
    QFETCH(QString, pick);
    QFETCH(QString, editedTarget);
    Run run;
    QTemporaryDir backup;
    for (const char* name : {"Adressen.adr", "Tisch2.ti2"}) {
        QVERIFY(writeFileBytes(backup.filePath(name), QByteArray("backup of ") + name));
        // As on a CD or a write-protected stick.
        QVERIFY(QFile::setPermissions(backup.filePath(name), QFile::ReadOwner | QFile::ReadUser));
    }
    // The backup folder is stored before the window opens, so the restore page starts in it; the
    // check on Edit3 below depends on this order.
    run.storeBackupFolder(backup.path());
    // The bytes of the data file before the run, used to show that the run without a pick left the
    // file untouched.
    const QByteArray current = readFileBytes(run.data.file("Adressen.adr"));
    Window win;
    win.restorePage();
    QCOMPARE(win.edit("Edit3")->text(), backup.path());
    QCOMPARE(win.files()->count(), 2);
    if (!pick.isEmpty()) {
        win.clickFile(pick);
        QCOMPARE(win.edit("Edit3")->text(), backup.filePath(pick));
        // Datenordner is joined to the name with no separator, so Datenordner must already end in
        // one.
        QCOMPARE(win.edit("Edit4")->text(), Datenordner + pick);
    }
    // Replacing the target field redirects the copy: in the third row the backup of Adressen.adr
    // is written as Adressen_alt.adr.
    if (!editedTarget.isEmpty())
        win.edit("Edit4")->setText(Datenordner + editedTarget);
    win.click("Button1");
    // Without a pick nothing is copied: the window stays open for the pick.
    QCOMPARE(win.isOpen(), pick.isEmpty());

    if (pick.isEmpty()) {
        QCOMPARE(run.messages.texts(), QStringList{kMarkieren});
        QCOMPARE(readFileBytes(run.data.file("Adressen.adr")), current);
        return;
    }
    QCOMPARE(run.messages.texts(), QStringList{einzeln()});
    // The name the copy must have in the data folder: the edited target if there is one, otherwise
    // the picked name.
    const QString written = editedTarget.isEmpty() ? pick : editedTarget;
    QCOMPARE(readFileBytes(run.data.file(written)), "backup of " + pick.toLatin1());
    // A file restored from read-only media can be saved again.
    QVERIFY(QFileInfo(run.data.file(written)).permissions().testFlag(QFile::WriteOwner));
    // After a copy, the two labels read as the copy's source and target.
    QCOMPARE(win.get<QLabel>("Label5")->text(), QStringLiteral("Kopiere Dateien von:"));
    QCOMPARE(win.get<QLabel>("Label6")->text(), QStringLiteral("Kopiere Dateien nach:"));
    // After a restore, the stored backup folder still names the folder the files came from.
    QCOMPARE(storedSettings().SicherungsPfad.str(), backup.path());
    // A successful restore leaves exactly one true entry in run.panel. The restores that copy
    // nothing, further down, leave it empty.
    QCOMPARE(run.panel, QList<bool>{true});
}

void TestBack5Wiederherstellung::restoreSingleFileAfterSelectingSeveral()
{
    Run run;
    QTemporaryDir backup;
    for (const char* name : {"Adressen.adr", "Tisch2.ti2"})
        QVERIFY(writeFileBytes(backup.filePath(name), QByteArray("backup of ") + name));
    run.storeBackupFolder(backup.path());
    // Bytes of the participant file before the run, kept to prove that the earlier pick of it was
    // not restored.
    const QByteArray participants = readFileBytes(run.data.file("Adressen.adr"));
    Window win;
    win.restorePage();
    win.clickFile("Adressen.adr");
    // In mode three, clicks build a selection. Switching back to mode one below must keep only
    // what the list marks then, not the first pick.
    win.click("RadioButton3");
    win.clickFile("Tisch2.ti2");
    win.click("RadioButton1");
    // The list marks only the seating file now; that is the file restored, not the earlier pick.
    QCOMPARE(win.files()->selectedNames(), QStringList{"Tisch2.ti2"});
    QCOMPARE(win.edit("Edit3")->text(), backup.filePath("Tisch2.ti2"));
    win.click("Button1");
    QCOMPARE(run.messages.texts(), QStringList{einzeln()});
    QCOMPARE(readFileBytes(run.data.file("Tisch2.ti2")), QByteArray("backup of Tisch2.ti2"));
    // Adressen.adr must still hold its own bytes, because only the seating file was marked when
    // Button1 was pressed.
    QCOMPARE(readFileBytes(run.data.file("Adressen.adr")), participants);
}

void TestBack5Wiederherstellung::restoreAllFilesOfOneName()
{
    Run run;
    QTemporaryDir backup;
    // Three names that share the stem Adressen, one of them with no extension. Adressen2.adr and
    // Tisch2.ti2 are also written to the backup but must not be restored.
    const QStringList sameName = {"Adressen.adr", "Adressen.bak", "Adressen"};
    for (const QString& name : sameName + QStringList{"Adressen2.adr", "Tisch2.ti2"})
        QVERIFY(writeFileBytes(backup.filePath(name), "backup of " + name.toLatin1()));
    run.storeBackupFolder(backup.path());
    // Bytes of the seating file before the runs, to prove that restoring one name leaves other
    // names alone.
    const QByteArray table = readFileBytes(run.data.file("Tisch2.ti2"));
    {
        // This window picks Adressen.adr and is closed with Button2. It is destroyed at the end of
        // the block, before the next window opens.
        Window earlier;
        earlier.restorePage();
        earlier.click("RadioButton2");
        earlier.clickFile("Adressen.adr");
        earlier.click("Button2");
    }
    // Without a pick in this opening nothing is restored, whatever an earlier one picked.
    Window win;
    win.restorePage();
    win.click("RadioButton2");
    win.click("Button1");
    QCOMPARE(run.messages.texts(), QStringList{kMarkieren});
    // Adressen.bak exists only in the backup, so its absence in the data folder shows that nothing
    // was copied.
    QVERIFY(!QFileInfo::exists(run.data.file("Adressen.bak")));

    // A pick made in mode 1 before switching counts.
    run.messages.clear();
    Window again;
    again.restorePage();
    again.clickFile("Adressen.adr");
    again.click("RadioButton2");
    again.click("Button1");
    QCOMPARE(run.messages.texts(), QStringList{mehrere()});
    // Every name with the stem Adressen is restored, including the one with no extension.
    for (const QString& name : sameName)
        QCOMPARE(readFileBytes(run.data.file(name)), "backup of " + name.toLatin1());
    // Adressen2.adr shares the first letters but not the stem, so it must not be copied.
    QVERIFY(!QFileInfo::exists(run.data.file("Adressen2.adr")));
    QCOMPARE(readFileBytes(run.data.file("Tisch2.ti2")), table);
    // A restore that copied files closes the window.
    QVERIFY(!again.isOpen());
}

// In mode two, a pick followed by opening another folder must not restore the picked name from the
// folder now shown. The run must show the prompt and copy nothing.
void TestBack5Wiederherstellung::restoreAllFilesOfOneNameNeedsAPickInTheShownFolder()
{
    Run run;
    QTemporaryDir backup;
    for (const char* name : {"Adressen.adr", "Adressen.bak"})
        QVERIFY(writeFileBytes(backup.filePath(name), QByteArray("backup of ") + name));
    // An empty subfolder of the backup, opened after the pick so that the source field moves away
    // from the picked file.
    QVERIFY(QDir(backup.path()).mkdir("anderer"));
    run.storeBackupFolder(backup.path());
    const QByteArray current = readFileBytes(run.data.file("Adressen.adr"));
    Window win;
    win.restorePage();
    win.click("RadioButton2");
    win.clickFile("Adressen.adr");
    QCOMPARE(win.edit("Edit3")->text(), backup.filePath("Adressen.adr"));

    // Another folder opened after the pick: the source field names that folder now, so the
    // name picked in the folder before must not be restored from there.
    auto* folders = win.get<DirectoryListBox>("DirectoryListBox2");
    // The item is matched by its ending, so it is found whatever precedes the folder name in its
    // text. value(0) gives null when nothing matches, and the QVERIFY below catches that.
    QListWidgetItem* line = folders->findItems("anderer", Qt::MatchEndsWith).value(0);
    QVERIFY(line);
    // The click goes to the viewport at the centre of the item, as a user's click would, so the
    // window's own handling of the folder change runs.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {},
                      folders->visualItemRect(line).center());
    QCOMPARE(win.edit("Edit3")->text(), backup.filePath("anderer"));
    win.click("Button1");
    QCOMPARE(run.messages.texts(), QStringList{kMarkieren});
    QCOMPARE(readFileBytes(run.data.file("Adressen.adr")), current);
    QVERIFY(!QFileInfo::exists(run.data.file("Adressen.bak")));
}

// One row marks two of the three backup files; the other marks none.
void TestBack5Wiederherstellung::restoreSelection_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("two of three") << QStringList{"Tisch2.ti2", "Tisch5.ti6"};
    QTest::newRow("nothing selected") << QStringList{};
}

void TestBack5Wiederherstellung::restoreSelection()
{
    QFETCH(QStringList, selected);
    Run run;
    QTemporaryDir backup;
    const QStringList all = {"Tisch2.ti2", "Tisch4.ti4", "Tisch5.ti6"};
    for (const QString& name : all)
        QVERIFY(writeFileBytes(backup.filePath(name), "backup of " + name.toLatin1()));
    run.storeBackupFolder(backup.path());
    Window win;
    win.restorePage();
    // Mode three; Control-clicks add each name to the selection instead of replacing it.
    win.click("RadioButton3");
    for (const QString& name : selected)
        win.clickFile(name, Qt::ControlModifier);
    QCOMPARE(win.files()->selectedNames(), selected);
    win.click("Button1");
    // The window stays open only when nothing was selected. Each run shows exactly one message,
    // the success text or the notice that no file was restored.
    QCOMPARE(win.isOpen(), selected.isEmpty());
    QCOMPARE(run.messages.texts().size(), 1);
    if (selected.isEmpty())
        QVERIFY2(run.messages.lastText().contains("Es wurde keine Datei wieder hergestellt."),
                 qPrintable(run.messages.lastText()));
    else
        QCOMPARE(run.messages.lastText(), mehrere());
    // For each backup file, the data folder holds the backup's bytes exactly when that file was
    // selected.
    for (const QString& name : all) {
        const bool restored = selected.contains(name);
        QCOMPARE(readFileBytes(run.data.file(name)) == "backup of " + name.toLatin1(), restored);
    }
}

void TestBack5Wiederherstellung::restoredSettingsBecomeTheSettingsInMemory()
{
    Run run;
    QTemporaryDir backup;
    // Starts from a copy of the current settings, so only the three changed fields differ from
    // what is in memory.
    TOptionenRec older = Optionen;
    older.Spielmodus = 1;
    older.AutoSicherung = 1;
    older.SicherungsPfad.set("/srv/alt");
    // The changed record is written as the backup's settings file in the record format that
    // platform::saveRecords produces.
    QVERIFY(platform::saveRecords(backup.filePath("Zorbeln.opt"), QList{older}));
    run.storeBackupFolder(backup.path());
    // Precondition: the mode in memory differs from the one in the backup, so the check after the
    // restore is meaningful.
    QCOMPARE(Optionen.Spielmodus, 0);
    Window win;
    win.restorePage();
    win.clickFile("Zorbeln.opt");
    win.click("Button1");
    QCOMPARE(run.messages.texts(), QStringList{einzeln()});
    // Restoring the settings file also replaces the settings held in memory, not just the file on
    // disk; the stored folder comes across with them.
    QCOMPARE(Optionen.Spielmodus, 1);
    QCOMPARE(Optionen.SicherungsPfad.str(), QStringLiteral("/srv/alt"));
    // The program's own settings file then matches the backup byte for byte.
    QCOMPARE(readFileBytes(optionenDatei()), readFileBytes(backup.filePath("Zorbeln.opt")));
}

// One row for each restore mode, chosen by its radio button.
void TestBack5Wiederherstellung::restoreNeverReadsFromTheDataFolder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("single file") << "RadioButton1";
    QTest::newRow("all files of one name") << "RadioButton2";
    QTest::newRow("selected files") << "RadioButton3";
}

void TestBack5Wiederherstellung::restoreNeverReadsFromTheDataFolder()
{
    QFETCH(QString, mode);
    Run run;
    QTemporaryDir elsewhere;
    // The USB stick that holds the backup folder is not plugged in.
    run.storeBackupFolder(elsewhere.filePath("USB-Stick/Sicherung"));
    Window win;
    win.restorePage();
    auto* folders = win.get<DirectoryListBox>("DirectoryListBox2");
    QCOMPARE(folders->directory(), QDir::homePath());
    QCOMPARE(win.edit("Edit3")->text(), QDir::homePath());

    // The user opens the data folder in the list and restores from it.
    const auto before = contentsOf(Datenordner);
    // The user opens the data folder itself as the source.
    QVERIFY(folders->setDirectory(Datenordner));
    win.click(mode.toLatin1().constData());
    // In selection mode the file is added with a Control-click; the other modes take a plain
    // click.
    win.clickFile("Adressen.adr", mode == "RadioButton3" ? Qt::ControlModifier : Qt::NoModifier);
    win.click("Button1");
    QCOMPARE(run.messages.texts().size(), 1);
    // Every mode refuses to restore from the data folder with the same opening sentence, shown as
    // the only message.
    QVERIFY2(run.messages.lastText().startsWith(
                 "Das Quellverzeichnis ist das Datenverzeichnis des Programms selbst."),
             qPrintable(run.messages.lastText()));
    QVERIFY(win.isOpen());
    // The snapshot includes modification times, so any write into the data folder fails this
    // check.
    QCOMPARE(contentsOf(Datenordner), before);
    // Nothing was restored, so run.panel stays empty.
    QCOMPARE(run.panel, QList<bool>{});
}

// Three runs that copy nothing: a four-letter extension in mode two, and no pick in modes three
// and one.
void TestBack5Wiederherstellung::restoreThatCopiedNothingSaysSoAndStaysOpen_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("pick");
    // Checked with QString::contains as a literal substring, not as a pattern.
    QTest::addColumn<QString>("message"); // a part of the message
    QTest::newRow("all files of a name with a four-letter extension") << "RadioButton2"
                                                                      << "Spielerliste.xlsx"
                                                                      << "„Spielerliste..*“";
    QTest::newRow("selected files, none selected") << "RadioButton3"
                                                   << ""
                                                   << "Markieren Sie";
    QTest::newRow("single file, none picked") << "RadioButton1"
                                              << ""
                                              << "Markieren Sie";
}

void TestBack5Wiederherstellung::restoreThatCopiedNothingSaysSoAndStaysOpen()
{
    QFETCH(QString, mode);
    QFETCH(QString, pick);
    QFETCH(QString, message);
    Run run;
    QTemporaryDir backup;
    // Spielerliste.xlsx is the only file in the backup with a four-letter extension; Tisch2.ti2 is
    // there so that the list is not empty.
    for (const char* name : {"Spielerliste.xlsx", "Tisch2.ti2"})
        QVERIFY(writeFileBytes(backup.filePath(name), QByteArray("backup of ") + name));
    run.storeBackupFolder(backup.path());
    const auto before = contentsOf(Datenordner);
    Window win;
    win.restorePage();
    win.click(mode.toLatin1().constData());
    if (!pick.isEmpty())
        win.clickFile(pick);
    win.click("Button1");
    QCOMPARE(run.messages.texts().size(), 1);
    const QString text = run.messages.lastText();
    QVERIFY2(text.contains(message), qPrintable(text));
    // In single-file mode the message is only the prompt; the other modes add the sentence saying
    // that no file was restored.
    if (mode != "RadioButton1")
        QVERIFY2(text.contains("Es wurde keine Datei wieder hergestellt."), qPrintable(text));
    // No wording of success may appear, whatever the mode.
    QVERIFY(!text.contains("wurden wieder hergestellt"));
    QVERIFY(win.isOpen());
    QCOMPARE(contentsOf(Datenordner), before);
    QCOMPARE(run.panel, QList<bool>{});
}

int main(int argc, char** argv)
{
    return back5TestsAusfuehren<TestBack5Wiederherstellung>(argc, argv);
}

#include "tst_back5_wiederherstellung.moc"
