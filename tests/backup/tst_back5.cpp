// The backup and restore window itself: its controls and captions, opening it from the main
// window, closing it by the frame, its width.
#include "back5_testhilfe.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Each private slot is a test function run by the Qt Test runner in declaration order. A slot
// ending in _data supplies the rows for the slot of the same name. main below hands this class to
// back5TestsAusfuehren.
class TestBack5 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlsAndCaptions();
    void openingFromTheMainWindow();
    void folderListShowsTheTarget_data();
    void folderListShowsTheTarget();
    void closingByTheFrameOnlyRefreshesTheTitle();
    void windowNeverWiderThanTheWorkArea();
};

// Walks the window from its opening state on the backup page to the restore page and back. It
// checks captions, which fields can be edited, and the mode number each page or radio button sets.
// No message box may appear at any point.
void TestBack5::controlsAndCaptions()
{
    Run run;
    Window win;
    QCOMPARE(win.w->windowTitle(), QStringLiteral("Zorbel-Master Datensicherung"));
    // Mode 0 is the backup page; further down, the restore page gives 1 and the radio buttons give
    // 3 and 2.
    QCOMPARE(win.w->modus(), 0);
    QCOMPARE(win.get<QPushButton>("Button1")->text(), QStringLiteral("Daten sichern >>"));
    QCOMPARE(win.get<QPushButton>("Button2")->text(), QStringLiteral("Beenden"));
    QCOMPARE(win.get<QPushButton>("Button4")->text(), QStringLiteral("Datum anfügen"));
    QCOMPARE(win.get<QCheckBox>("CheckBox1")->text(),
             QStringLiteral("Automatische Datensicherung nach Programmende."));
    QCOMPARE(win.get<QLabel>("Panel4")->text(),
             QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));
    QCOMPARE(win.get<QLabel>("Label1")->text(),
             QStringLiteral("Kopiere Dateien von Quellverzeichnis:"));
    QCOMPARE(win.get<QLabel>("Label2")->text(),
             QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"));
    auto* pages = win.get<QTabWidget>("PageControl1");
    QCOMPARE(pages->tabText(0), QStringLiteral("Datensicherung"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Datenwiederherstellung"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // The source field shows the data folder read-only, while the target field can be typed into
    // and starts with the default backup folder.
    QCOMPARE(win.edit("Edit1")->text(), Datenordner);
    QVERIFY(win.edit("Edit1")->isReadOnly());
    QVERIFY(!win.edit("Edit2")->isReadOnly());
    QCOMPARE(win.edit("Edit2")->text(), standardSicherungsordner());
    // The default folder is not there yet: the list shows the home folder it will be made in.
    QCOMPARE(win.get<DirectoryListBox>("DirectoryListBox1")->directory(), QDir::homePath());
    // Enter in the target field neither appends a date nor starts the backup.
    QTest::keyClick(win.edit("Edit2"), Qt::Key_Return);
    QCOMPARE(win.edit("Edit2")->text(), standardSicherungsordner());
    QVERIFY(win.isOpen());
    // The drive box must list at least one entry without any volumes having been set by hand here.
    QVERIFY(win.get<DriveComboBox>("DriveComboBox1")->count() > 0);

    // On the restore page the title, the main button caption and the mode change together, and the
    // date button is disabled.
    win.restorePage();
    QCOMPARE(win.w->windowTitle(), QStringLiteral("Zorbel-Master Datenwiederherstellung"));
    QCOMPARE(win.w->modus(), 1);
    QCOMPARE(win.get<QPushButton>("Button1")->text(), QStringLiteral("Wiederherstellen"));
    QVERIFY(!win.get<QPushButton>("Button4")->isEnabled());
    QCOMPARE(win.get<QLabel>("Panel5")->text(),
             QStringLiteral("Wählen Sie bei Bedarf ein anderes Quellverzeichnis."));
    QCOMPARE(win.get<QLabel>("Label5")->text(),
             QStringLiteral("Kopiere Dateien von Backup Verzeichnis:"));
    QCOMPARE(win.get<QLabel>("Label6")->text(),
             QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"));
    QCOMPARE(win.get<QRadioButton>("RadioButton1")->text(),
             QStringLiteral("Dateien einzeln wiederherstellen."));
    QCOMPARE(win.get<QRadioButton>("RadioButton2")->text(),
             QStringLiteral("Alle Dateien eines Namens gemeinsam wiederherstellen."));
    QCOMPARE(win.get<QRadioButton>("RadioButton3")->text(),
             QStringLiteral("Selektierte Dateien wiederherstellen"));
    QVERIFY(win.get<QRadioButton>("RadioButton1")->isChecked());
    // The file list is visible only on the restore page; returning to the backup page hides it
    // again.
    QVERIFY(win.files()->isVisible());
    QCOMPARE(win.edit("Edit4")->text(), Datenordner);
    QVERIFY(win.edit("Edit3")->isReadOnly());
    QVERIFY(!win.edit("Edit4")->isReadOnly());

    // Single selection in modes 1 and 2, several entries in mode 3.
    QCOMPARE(win.files()->selectionMode(), QAbstractItemView::SingleSelection);
    win.click("RadioButton3");
    QCOMPARE(win.w->modus(), 3);
    QCOMPARE(win.files()->selectionMode(), QAbstractItemView::ExtendedSelection);
    win.click("RadioButton2");
    QCOMPARE(win.w->modus(), 2);
    QCOMPARE(win.files()->selectionMode(), QAbstractItemView::SingleSelection);

    win.backupPage();
    QCOMPARE(win.w->modus(), 0);
    QCOMPARE(win.get<QPushButton>("Button1")->text(), QStringLiteral("Daten sichern >>"));
    QVERIFY(!win.files()->isVisible());

    // Every button, line edit, item view and combo box needs an accessible name. Widgets whose own
    // or parent's object name starts with qt_ are parts Qt creates itself, such as a combo box's
    // popup list, and are skipped. A failure message names the control.
    for (QWidget* control : win.w->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QAbstractItemView*>(control) || qobject_cast<QComboBox*>(control))
            if (!control->objectName().startsWith("qt_") &&
                !control->parentWidget()->objectName().startsWith("qt_"))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(run.messages.texts().isEmpty());
}

// Opens the window from the main window twice. The callback closes each shown window with Beenden,
// so sicherungOeffnen needs no user.
void TestBack5::openingFromTheMainWindow()
{
    Run run;
    QList<TBack5*> seen;
    NonBlockingModals modals([&](QDialog& dialog) {
        auto* window = qobject_cast<TBack5*>(&dialog);
        QVERIFY(window);
        seen.append(window);
        // While the window is up, the last recorded panel value is false; after it closes the
        // sequence is false then true, and the title is refreshed once.
        QCOMPARE(run.panel.last(), false);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zorbel-Master Datensicherung"));
        QTest::mouseClick(window->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    });
    sicherungOeffnen();
    QCOMPARE(modals.shownCount(), 1);
    QCOMPARE(run.panel, (QList<bool>{false, true}));
    QCOMPARE(run.titles, 1);
    // "Beenden" on the backup page stores the target field.
    QCOMPARE(storedSettings().SicherungsPfad.str(), standardSicherungsordner());
    // A second call must show a window again, so seen ends with one entry per showing.
    sicherungOeffnen();
    QCOMPARE(modals.shownCount(), 2);
    QCOMPARE(seen.size(), 2);
}

// Closing through the frame, unlike Beenden, leaves the typed target unstored and the panel list
// empty; only the title refresh happens.
void TestBack5::closingByTheFrameOnlyRefreshesTheTitle()
{
    Run run;
    run.storeBackupFolder("/srv/erst");
    Window win;
    win.edit("Edit2")->setText("/srv/neu");
    win.w->close();
    QVERIFY(!win.isOpen());
    QCOMPARE(run.titles, 1);
    QCOMPARE(run.panel, QList<bool>{});
    QCOMPARE(storedSettings().SicherungsPfad.str(), QStringLiteral("/srv/erst"));
}

void TestBack5::folderListShowsTheTarget_data()
{
    // A temporary folder plays the stick: each "~" is replaced by its path and each "=" by the
    // home folder before use.
    QTest::addColumn<QString>("stored"); // "~" stands for a folder on a stick
    QTest::addColumn<int>("autoBackup");
    QTest::addColumn<QString>("shown"); // "=" stands for the home folder
    QTest::newRow("target on the stick") << "~/Verein" << 0 << "~/Verein";
    QTest::newRow("target stored with its separator") << "~/Verein/" << 0 << "~/Verein";
    QTest::newRow("automatic backup on") << "~/Verein" << 1 << "~/Verein";
    // A target whose lower levels do not exist yet is shown as its deepest existing folder, here
    // the one made on the stick.
    QTest::newRow("target not made yet: as far as it exists")
        << "~/Verein/neu/09_12_2023" << 0 << "~/Verein";
    // A drive-letter path matches no folder here, so the list falls back to the home folder.
    QTest::newRow("folder from a Windows settings file") << "C:\\Sicherung" << 0 << "=";
}

// The list highlights where the backup goes, never the program's own folder, and the drive box
// shows the drive that holds it.
void TestBack5::folderListShowsTheTarget()
{
    QFETCH(QString, stored);
    QFETCH(int, autoBackup);
    QFETCH(QString, shown);
    Run run;
    QTemporaryDir stick;
    // Only this first level exists, so the row with a longer path must be cut back to it.
    QVERIFY(QDir(stick.path()).mkdir("Verein"));
    stored.replace('~', stick.path());
    shown.replace('~', stick.path()).replace('=', QDir::homePath());
    run.storeBackupFolder(stored, autoBackup);
    TBack5 w;
    // Two volumes are handed to the drive box before the page is set up: the home folder with an
    // empty file system name, and the stick with a label and vfat.
    const QList<platform::Volume> volumes = {{QDir::homePath(), QDir::homePath(), {}},
                                             {stick.path(), "STICK", "vfat"}};
    auto* drives = requireChild<DriveComboBox>(&w, "DriveComboBox1");
    drives->laufwerkeSetzen(volumes);
    // The page is set up by calling the click handler directly, without a Window helper.
    w.DatensichernWiederherstellen1Click();
    auto* folders = requireChild<DirectoryListBox>(&w, "DirectoryListBox1");
    QCOMPARE(folders->directory(), shown);
    QVERIFY(folders->currentItem());
    // The current line's user-role data carries the full path, so the highlight is checked by its
    // value.
    QCOMPARE(folders->currentItem()->data(Qt::UserRole).toString(), shown);
    // The drive box shows the stick when the shown folder lies on it, otherwise the home volume.
    QCOMPARE(drives->laufwerk(), shown.startsWith(stick.path()) ? stick.path() : QDir::homePath());
    QVERIFY(run.messages.texts().isEmpty());
}

// A home folder path far longer than a screen line must not widen the window past the screen's
// work area.
void TestBack5::windowNeverWiderThanTheWorkArea()
{
    Run run;
    TBack5 w;
    // "/home/" plus 161 letters makes a 167-character path, set in both drive boxes.
    const QString home = QStringLiteral("/home/") + QString(161, QLatin1Char('h'));
    const QList<platform::Volume> volumes = {{home, home, {}}, {"/", "/", "ext4"}};
    for (const char* name : {"DriveComboBox1", "DriveComboBox2"})
        requireChild<DriveComboBox>(&w, name)->laufwerkeSetzen(volumes);
    w.DatensichernWiederherstellen1Click();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    // Frame geometry includes the window decoration, so it is what must fit; the failure message
    // prints the client width.
    QVERIFY2(w.frameGeometry().width() <= area.width(), qPrintable(QString::number(w.width())));
    QVERIFY(area.contains(w.geometry().topLeft()));
    auto* drives = requireChild<DriveComboBox>(&w, "DriveComboBox1");
    QVERIFY(drives->width() < area.width() / 2);
    // The middle of a long entry is left out; the whole entry is its tool tip.
    const QString shown = drives->itemText(0);
    // The kept text is the start and the end of the path around an ellipsis character; the tool
    // tip holds the whole path.
    QVERIFY2(shown.startsWith("/home/hh") && shown.endsWith("hh") && shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QCOMPARE(drives->itemData(0, Qt::ToolTipRole).toString(), home);
}

int main(int argc, char** argv)
{
    // back5TestsAusfuehren runs the test class, and its result becomes the process exit code.
    return back5TestsAusfuehren<TestBack5>(argc, argv);
}

#include "tst_back5.moc"
