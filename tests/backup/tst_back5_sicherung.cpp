// The backup run of the backup and restore window: the copies, the date suffix, targets that
// fail or are refused.
#include "back5_testhilfe.h"

#include <QPushButton>

// Each of these test functions creates its own Run and window. Three of them take rows from their
// _data slots.
class TestBack5Sicherung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backupIntoEmptyTargetCopiesTheDataFilesAndStoresTheTarget_data();
    void backupIntoEmptyTargetCopiesTheDataFilesAndStoresTheTarget();
    void dateSuffix_data();
    void dateSuffix();
    void backingUpTwiceOverwritesAndKeepsTheDatedFolder();
    void targetThatCannotBeCreated();
    void failedCopyLeavesTheWindowUsable();
    void emptyTargetField();
    void backupIntoTheDataFolderItself_data();
    void backupIntoTheDataFolderItself();
    void manualBackupIntoAFolderTheSettingsCannotHold();
    void settingsThatCannotBeWrittenAreReportedOnce();
};

void TestBack5Sicherung::backupIntoEmptyTargetCopiesTheDataFilesAndStoresTheTarget_data()
{
    QTest::addColumn<bool>("defaultFolder");
    // Two levels below the temporary folder are missing, so the backup must create both.
    QTest::newRow("a chosen folder, two levels new") << false;
    QTest::newRow("the default folder in the home folder") << true;
}

// The target does not exist before the click on the main button. The backup must create it, copy
// every data file byte for byte, report once, close the window and store the target.
void TestBack5Sicherung::backupIntoEmptyTargetCopiesTheDataFilesAndStoresTheTarget()
{
    QFETCH(bool, defaultFolder);
    Run run;
    QTemporaryDir elsewhere;
    const QString target =
        defaultFolder ? standardSicherungsordner() : elsewhere.filePath("Verein/Sicherung");
    Window win;
    win.edit("Edit2")->setText(target);
    win.click("Button1");

    // One box says it is done, where, and how many files went there.
    QCOMPARE(run.messages.texts(),
             QStringList{"Die Datensicherung ist fertig.\n\n9 Dateien wurden nach „" + target +
                         "“ kopiert."});
    // A plain success gives the information icon; a success that also explains an unstored folder
    // gives a warning instead, as a later test shows.
    QCOMPARE(run.messages.messages().first().icon, platform::Icon::Information);
    QVERIFY(!win.isOpen());
    // The panel list records one true and the title is refreshed once; no override cursor may be
    // left behind.
    QCOMPARE(run.panel, QList<bool>{true});
    QCOMPARE(run.titles, 1);
    QVERIFY(!QApplication::overrideCursor());
    // The expected names are sorted before they are compared with filesIn.
    QStringList expected = kDataFiles;
    expected.sort();
    QCOMPARE(filesIn(target), expected);
    for (const QString& name : kDataFiles)
        QCOMPARE(readFileBytes(target + '/' + name), readFileBytes(run.data.file(name)));
    // The target is stored with a trailing separator even though the field held it without one.
    QCOMPARE(storedSettings().SicherungsPfad.str(), target + '/');
    // The copy of the settings already names the new backup folder.
    QCOMPARE(readFileBytes(target + "/Zorbeln.opt"), readFileBytes(optionenDatei()));
}

void TestBack5Sicherung::dateSuffix_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("expected"); // "~" stands for the default folder
    QTest::addColumn<bool>("emptied");
    // Rows with an empty stored folder start from the default folder, as their expected "~" shows.
    QTest::newRow("default, once") << "" << 1 << "~/09_12_2023" << false;
    QTest::newRow("default, twice: the date once") << "" << 2 << "~/09_12_2023" << false;
    // One click drops the trailing separator and appends the date folder; further clicks leave the
    // field as it is.
    QTest::newRow("stored folder with separator")
        << "/srv/Sicherung/" << 1 << "/srv/Sicherung/09_12_2023" << false;
    QTest::newRow("stored folder with separator, three times")
        << "/srv/Sicherung/" << 3 << "/srv/Sicherung/09_12_2023" << false;
    QTest::newRow("stored folder already today's date folder")
        << "/srv/Sicherung/09_12_2023/" << 1 << "/srv/Sicherung/09_12_2023" << false;
    // A stored folder that already ends in another day's date folder has that last level replaced,
    // not extended.
    QTest::newRow("another day's date folder gets today's date in its place")
        << "/srv/Sicherung/08_12_2023/" << 1 << "/srv/Sicherung/09_12_2023" << false;
    QTest::newRow("another day's date folder, twice")
        << "/srv/Sicherung/08_12_2023" << 2 << "/srv/Sicherung/09_12_2023" << false;
    // An emptied field is filled with the default folder before the date folder is appended.
    QTest::newRow("emptied field: below the default folder")
        << "/srv/Sicherung" << 1 << "~/09_12_2023" << true;
}

void TestBack5Sicherung::dateSuffix()
{
    QFETCH(QString, stored);
    QFETCH(int, clicks);
    QFETCH(QString, expected);
    QFETCH(bool, emptied);
    expected.replace('~', standardSicherungsordner());
    Run run;
    run.storeBackupFolder(stored);
    Window win;
    if (emptied)
        win.edit("Edit2")->clear();
    for (int i = 0; i < clicks; ++i)
        win.click("Button4");
    QCOMPARE(win.edit("Edit2")->text(), expected);
    // The folder as it was at opening is stored, and from now on closing stores nothing.
    QCOMPARE(storedSettings().SicherungsPfad.str(), stored);
    // After a date click zielNichtSpeichern holds, so a later Beenden leaves the settings as they
    // were at opening.
    QVERIFY(TBack5::zielNichtSpeichern());
    win.click("Button2");
    QCOMPARE(storedSettings().SicherungsPfad.str(), stored);
}

void TestBack5Sicherung::backingUpTwiceOverwritesAndKeepsTheDatedFolder()
{
    // Backs up twice into the same date folder. The second run overwrites changed files, copies an
    // emptied file as empty and adds no extra files.
    Run run;
    QTemporaryDir elsewhere;
    const QString base = elsewhere.filePath("Sicherung");
    run.storeBackupFolder(base);
    {
        // This inner block ends the first window before the second opens.
        Window win;
        win.click("Button4");
        win.click("Button1");
        QVERIFY(!win.isOpen());
    }
    const QString dated = base + "/09_12_2023";
    QCOMPARE(readFileBytes(dated + "/Adressen.adr"), readFileBytes(run.data.file("Adressen.adr")));
    // Here the date folder is stored without a trailing separator, unlike a folder typed into the
    // field and backed up.
    QCOMPARE(storedSettings().SicherungsPfad.str(), dated);

    QVERIFY(writeFileBytes(run.data.file("Adressen.adr"), "new participants"));
    QVERIFY(writeFileBytes(run.data.file("Tisch2.ti2"), QByteArray()));
    Window win;
    QCOMPARE(win.edit("Edit2")->text(), dated);
    win.click("Button1");
    // Two messages in all: the first success and this one.
    QCOMPARE(run.messages.texts().size(), 2);
    QVERIFY2(run.messages.lastText().contains("9 Dateien wurden nach „" + dated + "“ kopiert."),
             qPrintable(run.messages.lastText()));
    QCOMPARE(readFileBytes(dated + "/Adressen.adr"), QByteArray("new participants"));
    QCOMPARE(readFileBytes(dated + "/Tisch2.ti2"), QByteArray());
    QCOMPARE(filesIn(dated).size(), kDataFiles.size());
}

// The target's parent is a plain file, so the folder cannot be made. One message names the target
// with a separator, says no backup was made and names the file. The window closes, and nothing is
// created next to the file.
void TestBack5Sicherung::targetThatCannotBeCreated()
{
    Run run;
    QTemporaryDir elsewhere;
    QVERIFY(writeFileBytes(elsewhere.filePath("datei"), "a file, not a folder"));
    const QString target = elsewhere.filePath("datei/Sicherung");
    Window win;
    win.edit("Edit2")->setText(target);
    win.click("Button1");
    QCOMPARE(run.messages.texts().size(), 1);
    const QString text = run.messages.lastText();
    QVERIFY2(text.startsWith("Beim Anlegen von " + target +
                             "/ ist ein Fehler aufgetreten!\n\n"
                             "Es wurde keine Sicherung angelegt."),
             qPrintable(text));
    QVERIFY2(text.contains("„" + elsewhere.filePath("datei") + "“ ist eine Datei und kein Ordner"),
             qPrintable(text));
    QVERIFY(!text.contains("Programm"));
    QVERIFY(!win.isOpen());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(filesIn(elsewhere.path()), QStringList{"datei"});
}

// A folder standing where one copy must go makes that copy fail. The window stays open and usable,
// and once the folder is removed the same window finishes the backup.
void TestBack5Sicherung::failedCopyLeavesTheWindowUsable()
{
    Run run;
    QTemporaryDir elsewhere;
    // The field is given the path without a separator; after the failure it shows target, which
    // ends in one.
    const QString target = elsewhere.path() + '/';
    // A folder where the copy of the participant file must go: fails for root too.
    QVERIFY(QDir(target).mkdir("Adressen.adr"));
    Window win;
    win.edit("Edit2")->setText(elsewhere.path());
    win.click("Button1");

    QCOMPARE(run.messages.texts().size(), 1);
    const QString text = run.messages.lastText();
    // The message starts with a fixed system error text and names both the source and the
    // destination of the failed copy.
    QVERIFY2(text.startsWith("Systemfehler.  Code: 21.\nAn dieser Stelle steht ein Ordner."),
             qPrintable(text));
    QVERIFY2(text.contains(Datenordner + "Adressen.adr") && text.contains(target + "Adressen.adr"),
             qPrintable(text));
    QVERIFY(win.isOpen());
    QVERIFY(win.get<QPushButton>("Button1")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(win.edit("Edit2")->text(), target);
    QCOMPARE(win.edit("Edit1")->text(), Datenordner);
    // The settings file comes first and stays copied.
    QCOMPARE(filesIn(target), (QStringList{"Adressen.adr", "Zorbeln.opt"}));
    QCOMPARE(run.panel, QList<bool>{});

    // Once the folder is out of the way, the same window finishes the backup.
    QVERIFY(QDir(target).rmdir("Adressen.adr"));
    // Clearing the recorded messages lets the next comparison see only the second click's box.
    run.messages.clear();
    win.click("Button1");
    // The confirmation names the folder without the trailing separator the field now shows.
    QCOMPARE(run.messages.texts(),
             QStringList{"Die Datensicherung ist fertig.\n\n9 Dateien wurden nach „" +
                         elsewhere.path() + "“ kopiert."});
    QVERIFY(!win.isOpen());
    QCOMPARE(filesIn(target).size(), kDataFiles.size());
    QCOMPARE(readFileBytes(target + "Adressen.adr"), readFileBytes(run.data.file("Adressen.adr")));
}

// An emptied field is refused with one message about the target folder. Nothing is stored, and the
// working folder still holds as many files as there are data files.
void TestBack5Sicherung::emptyTargetField()
{
    Run run;
    run.storeBackupFolder("/srv/Sicherung");
    Window win;
    win.edit("Edit2")->clear();
    win.click("Button1");
    QCOMPARE(run.messages.texts().size(), 1);
    QVERIFY(run.messages.lastText().contains("Zielverzeichnis"));
    QVERIFY(win.isOpen());
    QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/Sicherung"));
    QCOMPARE(filesIn(QDir::currentPath()).size(), kDataFiles.size());
}

void TestBack5Sicherung::backupIntoTheDataFolderItself_data()
{
    QTest::addColumn<QString>("how"); // how the target field names the data folder
    QTest::newRow("as shown in the source field") << "same";
    QTest::newRow("without the separator at the end") << "chopped";
    QTest::newRow("through a link") << "link";
}

void TestBack5Sicherung::backupIntoTheDataFolderItself()
{
    QFETCH(QString, how);
    Run run;
    run.storeBackupFolder("/srv/Sicherung");
    QTemporaryDir elsewhere;
    // Datenordner ends in a separator, so chop(1) gives the same folder without it.
    QString target = Datenordner;
    if (how == "chopped")
        target.chop(1);
    if (how == "link") {
        target = elsewhere.filePath("daten");
        // The link gives the data folder a second path that differs from it as text.
        QVERIFY(QFile::link(Datenordner, target));
    }
    const QStringList before = filesIn(Datenordner);
    Window win;
    win.edit("Edit2")->setText(target);
    win.click("Button1");

    // The copies would be the data files themselves: no backup, and the window says so.
    QCOMPARE(run.messages.texts().size(), 1);
    QVERIFY2(run.messages.lastText().contains("Datenverzeichnis"),
             qPrintable(run.messages.lastText()));
    // The refusal keeps the window open and usable, with the field, the stored folder and the data
    // folder's files all as before.
    QVERIFY(win.isOpen());
    QVERIFY(win.get<QPushButton>("Button1")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(win.edit("Edit2")->text(), target);
    QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/Sicherung"));
    QCOMPARE(filesIn(Datenordner), before);
    QCOMPARE(run.panel, QList<bool>{});
}

// A folder name with Ł is still backed up into but not stored. The success and the reason come in
// one box with the warning icon, naming the folder kept in the settings.
void TestBack5Sicherung::manualBackupIntoAFolderTheSettingsCannotHold()
{
    Run run;
    run.storeBackupFolder("/srv/erst");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("Łódź");
    Window win;
    win.edit("Edit2")->setText(target);
    win.click("Button1");
    QVERIFY(!win.isOpen());
    QCOMPARE(filesIn(target).size(), kDataFiles.size());
    // The confirmation and why the folder is not stored come in one box.
    QCOMPARE(run.messages.texts().size(), 1);
    const QString text = run.messages.lastText();
    QVERIFY2(text.startsWith("Die Datensicherung ist fertig.\n\n9 Dateien wurden nach „" + target +
                             "“ kopiert.\n\n") &&
                 text.contains("nicht als Sicherungsordner gespeichert") &&
                 text.contains("/srv/erst"),
             qPrintable(text));
    QCOMPARE(run.messages.messages().first().icon, platform::Icon::Warning);
    QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/erst"));
}

// The backup stores its folder in the settings before and after making it; a settings file that
// cannot be written is one failure and one message.
void TestBack5Sicherung::settingsThatCannotBeWrittenAreReportedOnce()
{
    Run run;
    // The settings file is replaced by a folder of the same name, so every write of the settings
    // fails.
    QVERIFY(QFile::remove(optionenDatei()));
    QVERIFY(QDir().mkdir(optionenDatei()));
    QTemporaryDir elsewhere;
    Window win;
    win.edit("Edit2")->setText(elsewhere.filePath("Sicherung"));
    win.click("Button1");
    // Only messages naming the settings file in native separators are counted, and exactly one
    // must remain although the folder is stored twice.
    const QStringList ueberEinstellungen =
        run.messages.texts().filter(QDir::toNativeSeparators(optionenDatei()));
    QCOMPARE(ueberEinstellungen.size(), 1);
    QVERIFY2(ueberEinstellungen.first().contains("konnte nicht gespeichert werden"),
             qPrintable(ueberEinstellungen.first()));
}

int main(int argc, char** argv)
{
    return back5TestsAusfuehren<TestBack5Sicherung>(argc, argv);
}

#include "tst_back5_sicherung.moc"
