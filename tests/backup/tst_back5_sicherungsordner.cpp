// The backup folder and the automatic backup flag of the backup and restore window: when they
// are stored, folders the settings cannot hold or that would mean another folder later.
#include "back5_testhilfe.h"

#include "backup/ui/datensicherung.h"

#include <QFileInfo>

namespace
{

// A folder of `length` characters below /srv.
QString folderOfLength(int length,
                       const QString& end = QStringLiteral("/Zorbel-Master Datensicherung"))
{
    // "/srv/Verein/" has 12 characters and the default end 29, so folderOfLength(97) puts 56
    // letters between them.
    const QString start = QStringLiteral("/srv/Verein/");
    return start + QString(length - start.size() - end.size(), QLatin1Char('v')) + end;
}

} // namespace

// Test functions for when the target folder and the tick reach the settings, and for folders that
// are refused. restart stands for a new program run between windows.
class TestBack5Sicherungsordner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keepTargetUnstoredAfterLeavingTheRestorePage_data();
    void keepTargetUnstoredAfterLeavingTheRestorePage();
    void whenFolderAndFlagAreStored();
    void folderTheSettingsCannotHoldIsRefused_data();
    void folderTheSettingsCannotHoldIsRefused();
    void foldersThatMeanAnotherFolderLater_data();
    void foldersThatMeanAnotherFolderLater();
    void folderFromAWindowsSettingsFile();
    void tickIsKeptAfterClosingByTheFrame_data();
    void tickIsKeptAfterClosingByTheFrame();
    void automaticBackupAfterDateSuffixAndTick();
};

// The next program run: the settings come from the file again, the window forgets its state.
void restart()
{
    // Clearing the settings first means a value left in memory cannot pass for one read from the
    // file. The window's static state is reset before the file is read.
    Optionen = TOptionenRec{};
    TBack5::zustandZuruecksetzen();
    optionen_lesen();
}

void TestBack5Sicherungsordner::keepTargetUnstoredAfterLeavingTheRestorePage_data()
{
    // true: a window is opened, switched to the restore page and closed with Beenden before the
    // window under test opens.
    QTest::addColumn<bool>("leftFromRestorePage");
    QTest::newRow("left from the restore page before") << true;
    QTest::newRow("never on the restore page") << false;
}

// The state left by a visit to the restore page outlasts that window. A later window's Beenden
// then keeps the stored folder although the field was changed.
void TestBack5Sicherungsordner::keepTargetUnstoredAfterLeavingTheRestorePage()
{
    QFETCH(bool, leftFromRestorePage);
    Run run;
    run.storeBackupFolder("/srv/erst");
    if (leftFromRestorePage) {
        Window win;
        win.restorePage();
        win.click("Button2");
        QVERIFY(!win.isOpen());
        QVERIFY(TBack5::zielNichtSpeichern());
        QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/erst"));
    }
    Window win;
    QCOMPARE(win.edit("Edit2")->text(), QStringLiteral("/srv/erst"));
    win.edit("Edit2")->setText("/srv/neu");
    win.click("Button2");
    QCOMPARE(storedSettings().SicherungsPfad.str(),
             leftFromRestorePage ? QStringLiteral("/srv/erst") : QStringLiteral("/srv/neu"));
}

// Ticks, unticks, a drive change and a click in the folder list are each written to the settings
// file at once, not only on Beenden.
void TestBack5Sicherungsordner::whenFolderAndFlagAreStored()
{
    Run run;
    QTemporaryDir elsewhere;
    QVERIFY(QDir(elsewhere.path()).mkdir("Ziel"));
    Window win;
    win.edit("Edit2")->clear();

    // A tick is stored at once, with the default folder for the emptied field.
    win.click("CheckBox1");
    QCOMPARE(Optionen.AutoSicherung, 1);
    QCOMPARE(win.edit("Edit2")->text(), standardSicherungsordner());
    QCOMPARE(storedSettings().SicherungsPfad.str(), standardSicherungsordner());
    QCOMPARE(storedSettings().AutoSicherung, 1);

    // So is an untick, with or without a drive box change.
    win.click("CheckBox1");
    QCOMPARE(Optionen.AutoSicherung, 0);
    QCOMPARE(storedSettings().AutoSicherung, 0);
    // The drive change is made by calling its handler with the temporary folder; the folder list
    // then shows that folder.
    win.w->DriveComboBox1Change(elsewhere.path());
    win.click("CheckBox1");
    QCOMPARE(storedSettings().AutoSicherung, 1);

    // A click in the folder list opens the folder and stores it as the target.
    auto* folders = win.get<DirectoryListBox>("DirectoryListBox1");
    QCOMPARE(folders->directory(), elsewhere.path());
    // MatchEndsWith finds the line whose text ends in "Ziel"; value(0) gives null if there is
    // none, which QVERIFY catches.
    QListWidgetItem* line = folders->findItems("Ziel", Qt::MatchEndsWith).value(0);
    QVERIFY(line);
    // The click lands in the centre of that line in viewport coordinates, as a user's would.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {},
                      folders->visualItemRect(line).center());
    QCOMPARE(folders->directory(), elsewhere.filePath("Ziel"));
    QCOMPARE(win.edit("Edit2")->text(), elsewhere.filePath("Ziel"));
    QCOMPARE(storedSettings().SicherungsPfad.str(), elsewhere.filePath("Ziel"));

    // The next opening shows the flag ticked.
    win.click("Button2");
    Window again;
    QVERIFY(again.get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(run.messages.texts().isEmpty());
}

void TestBack5Sicherungsordner::folderTheSettingsCannotHoldIsRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("folder"); // for "picked": the name of a new folder
    QTest::addColumn<QString>("reason");
    // 97 characters are more than the settings can hold. A 75-character folder fits, but a
    // separator and a 10-character date folder make it 86.
    const QString lang = folderOfLength(97);
    const QString lodz = QStringLiteral("/media/Łódź/Sicherung");
    const QString zuLang = QStringLiteral("zu lang");
    const QString zeichen = QStringLiteral("das Zeichen „Ł“");
    QTest::newRow("typed, too long, Beenden") << "typed" << lang << zuLang;
    QTest::newRow("typed, Polish letter, Beenden") << "typed" << lodz << zeichen;
    QTest::newRow("tick, too long") << "tick" << lang << zuLang;
    QTest::newRow("tick, Polish letter") << "tick" << lodz << zeichen;
    QTest::newRow("date appended makes it too long") << "date" << folderOfLength(75) << zuLang;
    QTest::newRow("date appended to a Polish letter") << "date" << lodz << zeichen;
    // Picked rows give only a folder name; it is created below a temporary folder, so the full
    // path is longer than its 90 letters.
    QTest::newRow("picked, too long") << "picked" << QString(90, QLatin1Char('d')) << zuLang;
    QTest::newRow("picked, Polish letter") << "picked" << QStringLiteral("Łódź") << zeichen;
}

// Stored cut to 80 bytes or with "?" for a letter, the folder would name another folder that
// the next automatic backup creates and fills without a word.
void TestBack5Sicherungsordner::folderTheSettingsCannotHoldIsRefused()
{
    QFETCH(QString, how);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    Run run;
    run.storeBackupFolder("/srv/erst");
    const QByteArray settings = readFileBytes(optionenDatei());
    QTemporaryDir elsewhere;
    Window win;
    // A picked folder is made, set in the list and confirmed through the list's click handler.
    // That puts it into the field even though it will not be stored.
    if (how == "picked") {
        folder = elsewhere.filePath(folder);
        QVERIFY(QDir().mkpath(folder));
        auto* folders = win.get<DirectoryListBox>("DirectoryListBox1");
        QVERIFY(folders->setDirectory(folder));
        win.w->DirectoryListBox1Click();
        // The folder can still be used for a backup now.
        QCOMPARE(win.edit("Edit2")->text(), folder);
    } else {
        win.edit("Edit2")->setText(folder);
        if (how == "typed")
            win.click("Button2");
        if (how == "tick")
            win.click("CheckBox1");
        // The refused date click leaves the field as it was and does not set zielNichtSpeichern.
        if (how == "date") {
            win.click("Button4");
            QCOMPARE(win.edit("Edit2")->text(), folder);
            QVERIFY(!TBack5::zielNichtSpeichern());
        }
    }
    // Whatever the route, one message names the reason and the folder kept. The settings in
    // memory, the file's bytes and the tick all stay as before.
    QCOMPARE(run.messages.texts().size(), 1);
    const QString text = run.messages.lastText();
    QVERIFY2(text.contains(reason) && text.contains("/srv/erst"), qPrintable(text));
    QCOMPARE(Optionen.SicherungsPfad.str(), QStringLiteral("/srv/erst"));
    QCOMPARE(Optionen.AutoSicherung, 0);
    QCOMPARE(readFileBytes(optionenDatei()), settings);
    QVERIFY(!win.get<QCheckBox>("CheckBox1")->isChecked());
}

void TestBack5Sicherungsordner::foldersThatMeanAnotherFolderLater_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant"); // "=" stands for the home folder; empty: refused
    // Rows with an empty meant folder must be refused, and "~" must be expanded to the home
    // folder.
    QTest::newRow("relative folder") << "backup"
                                     << "Sicherung"
                                     << "";
    QTest::newRow("Windows folder") << "backup"
                                    << "C:\\Zorbel_Master_Backup\\"
                                    << "";
    QTest::newRow("~ for the home folder") << "backup"
                                           << "~/Sicherung"
                                           << "=/Sicherung";
    QTest::newRow("relative folder, tick") << "tick"
                                           << "Sicherung"
                                           << "";
    QTest::newRow("~ for the home folder, tick") << "tick"
                                                 << "~/Sicherung"
                                                 << "=/Sicherung";
}

void TestBack5Sicherungsordner::foldersThatMeanAnotherFolderLater()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    meant.replace('=', QDir::homePath());
    Run run;
    run.storeBackupFolder("/srv/erst");
    const QStringList dataFolder = filesIn(Datenordner);
    // The working folder is the data folder, so a relative target taken as it is would land among
    // the data files.
    QCOMPARE(QDir::currentPath() + '/', Datenordner);
    Window win;
    win.edit("Edit2")->setText(typed);
    win.click(how == "backup" ? "Button1" : "CheckBox1");

    // Nothing appears below the working folder, whatever the answer.
    QCOMPARE(filesIn(Datenordner), dataFolder);
    // A refused path gives one message, keeps the window open and stores neither the folder nor
    // the tick.
    if (meant.isEmpty()) {
        QCOMPARE(run.messages.texts().size(), 1);
        QVERIFY2(run.messages.lastText().contains("kein vollständiger Ordnerpfad"),
                 qPrintable(run.messages.lastText()));
        QVERIFY(win.isOpen());
        QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/erst"));
        QCOMPARE(storedSettings().AutoSicherung, 0);
        return;
    }
    if (how == "backup") {
        // The confirmation names the folder the "~" meant.
        QCOMPARE(run.messages.texts(),
                 QStringList{"Die Datensicherung ist fertig.\n\n9 Dateien wurden nach „" + meant +
                             "“ kopiert."});
        QCOMPARE(filesIn(meant).size(), kDataFiles.size());
        // A backup stores the expanded folder with a trailing separator; a tick stores it as the
        // field shows it, without one, and shows no message.
        QCOMPARE(storedSettings().SicherungsPfad.str(), meant + '/');
    } else {
        QVERIFY(run.messages.texts().isEmpty());
        QCOMPARE(win.edit("Edit2")->text(), meant);
        QCOMPARE(storedSettings().SicherungsPfad.str(), meant);
        QCOMPARE(storedSettings().AutoSicherung, 1);
    }
}

// A settings file carried over from Windows names a folder that is not chosen on this machine.
void TestBack5Sicherungsordner::folderFromAWindowsSettingsFile()
{
    Run run;
    // The drive-letter path is not used here. The window offers the default folder, the restore
    // page's folder list shows the home folder, and Beenden stores the default folder.
    run.storeBackupFolder("C:\\Zorbel_Master_Backup\\", 1);
    const QStringList dataFolder = filesIn(Datenordner);
    {
        Window win;
        QCOMPARE(win.edit("Edit2")->text(), standardSicherungsordner());
        win.restorePage();
        QCOMPARE(win.get<DirectoryListBox>("DirectoryListBox2")->directory(), QDir::homePath());
        win.backupPage();
        win.click("Button2");
    }
    QCOMPARE(storedSettings().SicherungsPfad.str(), standardSicherungsordner());

    // The automatic backup, too, goes into the default folder until then.
    run.storeBackupFolder("C:\\Zorbel_Master_Backup\\", 1);
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    // zielordner is the default folder plus a date folder and a trailing separator, and the data
    // folder gains nothing.
    QCOMPARE(sicherung.zielordner(), standardSicherungsordner() + "/09_12_2023/");
    QCOMPARE(filesIn(sicherung.zielordner()).size(), kDataFiles.size());
    QCOMPARE(filesIn(Datenordner), dataFolder);
    QVERIFY(run.messages.texts().isEmpty());
}

void TestBack5Sicherungsordner::tickIsKeptAfterClosingByTheFrame_data()
{
    QTest::addColumn<int>("before");
    // Row names give the state after the click: from 0 the click ticks, from 1 it unticks.
    QTest::newRow("ticked") << 0;
    QTest::newRow("unticked") << 1;
}

// A tick change survives closing by the frame and a restart. The typed folder is stored only when
// the click ticks.
void TestBack5Sicherungsordner::tickIsKeptAfterClosingByTheFrame()
{
    QFETCH(int, before);
    Run run;
    QTemporaryDir elsewhere;
    run.storeBackupFolder("/srv/erst", before);
    const QString chosen = elsewhere.filePath("Ziel");
    {
        Window win;
        win.edit("Edit2")->setText(chosen);
        win.click("CheckBox1");
        win.w->close();
        QVERIFY(!win.isOpen());
    }
    restart();
    QCOMPARE(Optionen.AutoSicherung, 1 - before);
    QCOMPARE(Optionen.SicherungsPfad.str(), before == 0 ? chosen : QStringLiteral("/srv/erst"));
    Window again;
    QCOMPARE(again.get<QCheckBox>("CheckBox1")->isChecked(), before == 0);
    QVERIFY(run.messages.texts().isEmpty());
}

// A date click followed by a tick stores the date folder. The automatic backup after a restart
// then fills that folder without appending a second date level.
void TestBack5Sicherungsordner::automaticBackupAfterDateSuffixAndTick()
{
    Run run;
    QTemporaryDir elsewhere;
    const QString base = elsewhere.filePath("Sicherung");
    run.storeBackupFolder(base);
    {
        Window win;
        win.click("Button4");
        // The tick stores the dated field at once, although the date click had stopped closing
        // from storing anything.
        win.click("CheckBox1");
        win.w->close();
    }
    restart();
    const QString dated = base + "/09_12_2023";
    QCOMPARE(Optionen.SicherungsPfad.str(), dated);
    QCOMPARE(Optionen.AutoSicherung, 1);
    TDatensicherung sicherung;
    QVERIFY(sicherung.ausfuehren());
    QCOMPARE(sicherung.zielordner(), dated + '/');
    QCOMPARE(filesIn(dated).size(), kDataFiles.size());
    // No second date folder may appear inside the first.
    QVERIFY(!QFileInfo::exists(dated + "/09_12_2023"));
    QVERIFY(run.messages.texts().isEmpty());
}

int main(int argc, char** argv)
{
    return back5TestsAusfuehren<TestBack5Sicherungsordner>(argc, argv);
}

#include "tst_back5_sicherungsordner.moc"
