#pragma once

#include "backup/logic/sicherung.h"
#include "backup/ui/back5.h"
#include "backup/ui/laufwerkslisten.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "core/ui/hauptfensterdienste.h"
#include "platform/base/datafolder.h"
#include "platform/base/typedfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// What the tests of the backup and restore window share: the program run they start from and
// the window as the main window opens it.

inline const QStringList kDataFiles = {"Zorbeln.opt", "Adressen.adr", "aktuelle_Liste1.akt",
                                       "Tisch2.ti2",  "Tisch4.ti4",   "Tisch5.ti5",
                                       "Tisch5.ti6",  "Styledat.txt", ".versteckt.txt"};

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The settings as they are in the file, not in memory.
inline TOptionenRec storedSettings()
{
    TOptionenRec rec{};
    platform::readFirstRecordOver(optionenDatei(), rec);
    return rec;
}

// One program run: a fresh data folder with data files, the clock on 9 December 2023, the
// main window's services recorded.
class Run
{
public:
    Run() : clock(QDateTime(QDate(2023, 12, 9), QTime(20, 15)))
    {
        TBack5::zustandZuruecksetzen();
        Optionen = TOptionenRec{};
        QDir(standardSicherungsordner()).removeRecursively();
        optionen_lesen(); // creates the settings file with the defaults
        for (const QString& name : kDataFiles.mid(1))
            writeFileBytes(data.file(name), name.toLatin1() + QByteArray(300, char(name.size())));
        hauptfensterDiensteSetzen(
            {[this](bool on) { panel.append(on); }, [this] { ++titles; }, [] { return nullptr; }});
    }
    ~Run() { hauptfensterDiensteSetzen({}); }

    void storeBackupFolder(const QString& folder, int autoBackup = 0)
    {
        Optionen.SicherungsPfad.set(folder);
        Optionen.AutoSicherung = autoBackup;
        optionen_speichern();
    }

    TempDataFolder data;
    MessageRecorder messages;
    FixedClock clock;
    QList<bool> panel; // the main-screen panel shown (true) or hidden (false), in order
    int titles = 0;
};

// The window as the main window opens it, shown without blocking.
class Window
{
public:
    Window() : w(std::make_unique<TBack5>())
    {
        w->DatensichernWiederherstellen1Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    template <class T> T* get(const char* name) const { return requireChild<T>(w.get(), name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    void click(const char* name) const
    {
        // Check and radio boxes take clicks on their box and text only, not on the empty
        // room the layout gives them.
        auto* button = get<QAbstractButton>(name);
        const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        const QPoint at = box ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    void restorePage() const { get<QTabWidget>("PageControl1")->setCurrentIndex(1); }
    void backupPage() const { get<QTabWidget>("PageControl1")->setCurrentIndex(0); }
    FileListBox* files() const { return get<FileListBox>("FileListBox1"); }
    void clickFile(const QString& name, Qt::KeyboardModifiers mods = {}) const
    {
        QListWidgetItem* item = files()->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, mods,
                          files()->visualItemRect(item).center());
    }
    bool isOpen() const { return w->isVisible(); }

    std::unique_ptr<TBack5> w;
};

// The main of each of these tests. The default backup folder lies in the home folder: never the
// real one in a test.
template <class Test> int back5TestsAusfuehren(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
