// The result windows driven as a user would: opened from the main window's command, a draw
// shown, their buttons clicked and keys pressed, their labels read.
#include "common/testsupport.h"
#include "ergebnishilfe.h"

#include "core/base/datenmelder.h"
#include "core/ui/hauptfensterdienste.h"
#include "draw/logic/pool.h"
#include "draw/logic/ziehung.h"
#include "platform/base/random.h"
#include "printing/ui/tischdruckfenster.h"

#include <QDir>
#include <QFile>

namespace
{

// Records whether the main window's Panel5 is shown.
class Panel5Spion
{
public:
    // Installs a callback as the first of the three main-window services; the other two stay
    // empty.
    Panel5Spion()
    {
        // The callback turns the visibility flag into 1 or 0, so a test can tell a hide from no
        // call at all, which leaves -1.
        hauptfensterDiensteSetzen({[this](bool sichtbar) { zustand = sichtbar ? 1 : 0; }, {}, {}});
    }
    // Hands in an empty service set again, so no callback that captures this outlives the spy.
    ~Panel5Spion() { hauptfensterDiensteSetzen({}); }
    int zustand = -1; // -1 untouched, 0 hidden, 1 shown
};

} // namespace

// Every slot creates its TempDataFolder and helpers as locals, so they live only for that slot;
// initTestCase sets the print command once before all of them.
class TestErgebnisfensterBedienung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The print command, as the program hands it in at start.
    void initTestCase() { setTischdruck(tischbelegungDrucken); }
    void doublesDrawShowsCornerNamesAndEnablesDelete();
    void singlesDrawShowsCentreNamesAndDisablesDelete();
    // QtTest runs deleteNamesFollowsTheTableCount once per row added here, and the slot fetches
    // the columns by name.
    void deleteNamesFollowsTheTableCount_data();
    void deleteNamesFollowsTheTableCount();
    void deleteThatFailsKeepsTheNames();
    void reshuffleChangesLabelsAndFileTogether();
    void missingTableFileOpensWithEmptyPlaces();
    void otherTableCountsHaveNoWindow();
    void closeBoxLeavesPanel5HiddenWhileBeendenShowsIt();
    void drawFromTheSelectionDialogReachesTheWindow();
    void escapeLeavesTheWindowOpen_data();
    void escapeLeavesTheWindowOpen();
    void redrawWithoutSelectionKeepsTheStoredSeating();
    void openWindowShowsARestoredSeating();
};

void TestErgebnisfensterBedienung::doublesDrawShowsCornerNamesAndEnablesDelete()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    auswahlVon(spieler(8));
    personen_zuweisen2t();
    TForm8 fenster;
    // Button3 is turned off first, so its being on at the end shows that zeigen switched it on for
    // a doubles seating.
    knopf(fenster, "Button3")->setEnabled(false);

    fenster.zeigen();
    QCOMPARE(modals.shownCount(), 1);
    QStringList gezeigt;
    for (const char* l :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
        gezeigt << text(fenster, l).trimmed();
    // Both lists are sorted because the draw puts the eight players on the eight corner labels in
    // random order; only the set of names is compared.
    gezeigt.sort();
    QStringList erwartet = spieler(8);
    erwartet.sort();
    QCOMPARE(gezeigt, erwartet);
    for (const char* l : {"Label11", "Label12", "Label13", "Label14"})
        QCOMPARE(text(fenster, l), QString());
    QVERIFY(knopf(fenster, "Button3")->isEnabled());
}

void TestErgebnisfensterBedienung::singlesDrawShowsCentreNamesAndDisablesDelete()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kEinzel);
    auswahlVon(spieler(4));
    // Unlike the doubles test, the window exists before the draw, so the draw itself reaches it
    // and turns Button3 on.
    TForm8 fenster;
    personen_zuweisen2t();
    QVERIFY(knopf(fenster, "Button3")->isEnabled()); // the draw enables it

    fenster.zeigen();
    QStringList gezeigt;
    for (const char* l : {"Label11", "Label12", "Label13", "Label14"})
        gezeigt << text(fenster, l).trimmed();
    gezeigt.sort();
    // gezeigt is sorted but spieler(4) is not, so this relies on spieler(4) coming in sorted
    // order; four singles players fill the four centre labels of two tables.
    QCOMPARE(gezeigt, spieler(4));
    QCOMPARE(text(fenster, "Label1"), QString());
    QVERIFY(!knopf(fenster, "Button3")->isEnabled());
}

void TestErgebnisfensterBedienung::deleteNamesFollowsTheTableCount_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<bool>("bleibtAn");
    QTest::newRow("2 tables") << 2 << false;
    QTest::newRow("3 tables") << 3 << false;
    QTest::newRow("4 tables") << 4 << false;
    // From five tables on, Button3 stays on after a delete; with two to four it goes off.
    QTest::newRow("5 tables") << 5 << true;
    QTest::newRow("6 tables") << 6 << true;
}

void TestErgebnisfensterBedienung::deleteNamesFollowsTheTableCount()
{
    QFETCH(int, tische);
    QFETCH(bool, bleibtAn);
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    // Four players per table fill every doubles place, e.g. 3 tables take 12 names.
    auswahlVon(spieler(4 * tische));
    personen_zuweisen(tische);
    auto fenster = fensterFuer(tische);
    fenster->zeigen();
    QVERIFY(!fenster->angezeigteBelegung().istLeer());
    const QString datei = tischdateiPfad(Tischanzahl::aus(tische).value());
    QVERIFY(QFile::exists(datei));

    QTest::mouseClick(knopf(*fenster, "Button3"), Qt::LeftButton);
    QVERIFY(!QFile::exists(datei));
    QVERIFY(fenster->angezeigteBelegung().istLeer());
    QCOMPARE(knopf(*fenster, "Button3")->isEnabled(), bleibtAn);
    if (bleibtAn) { // pressing again deletes nothing and says nothing
        QTest::mouseClick(knopf(*fenster, "Button3"), Qt::LeftButton);
        QVERIFY(fenster->angezeigteBelegung().istLeer());
    }
    // Neither the delete nor the second click on a five- or six-table window may show a message.
    QVERIFY(messages.texts().isEmpty());
}

void TestErgebnisfensterBedienung::deleteThatFailsKeepsTheNames()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    auswahlVon(spieler(8));
    personen_zuweisen2t();
    auto fenster = fensterFuer(2);
    fenster->zeigen();
    const Tischbelegung gezeigt = fenster->angezeigteBelegung();
    QVERIFY(!gezeigt.istLeer());
    // The stored seating cannot be removed (a folder stands in the file's place).
    QVERIFY(QFile::remove(tischdateiPfad(2)));
    // A subfolder inside makes the directory non-empty, so the delete can't take it away as a file
    // or as an empty folder.
    QVERIFY(QDir().mkpath(tischdateiPfad(2) + QStringLiteral("/inhalt")));

    QTest::mouseClick(knopf(*fenster, "Button3"), Qt::LeftButton);
    // The failure is reported once, and the labels and Button3 are left as they were before the
    // click.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.lastText().contains(QStringLiteral("konnte nicht gelöscht werden")));
    QCOMPARE(fenster->angezeigteBelegung(), gezeigt);
    QVERIFY(knopf(*fenster, "Button3")->isEnabled());
}

void TestErgebnisfensterBedienung::reshuffleChangesLabelsAndFileTogether()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    // With the seed fixed, the draw and the reshuffle give the same seatings on every run, so the
    // inequality check below can't change from run to run.
    platform::setRandSeed(77);
    auswahlVon(spieler(24));
    // 24 players fill the 4 places of each of the 6 tables.
    personen_zuweisen6t();
    TForm66 fenster;
    fenster.zeigen();
    const Tischbelegung vorher = fenster.angezeigteBelegung();
    const QByteArray dateiVorher = readFileBytes(tischdateiPfad(6));

    // Button2 reshuffles: both the labels and the stored file must change.
    QTest::mouseClick(knopf(fenster, "Button2"), Qt::LeftButton);
    const Tischbelegung nachher = fenster.angezeigteBelegung();
    QVERIFY(!(nachher == vorher));
    QVERIFY(readFileBytes(tischdateiPfad(6)) != dateiVorher);
    // After tischRecordLeeren(6), tischLesen(6) has to return exactly the seating now on the
    // labels, tying the written file to the screen.
    tischRecordLeeren(6);
    QCOMPARE(tischLesen(6).value, nachher);
    QVERIFY(fenster.isVisible()); // the window stays open
    QCOMPARE(fenster.result(), 0);
}

void TestErgebnisfensterBedienung::missingTableFileOpensWithEmptyPlaces()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    auswahlVon(spieler(12));
    TForm7 fenster;
    personen_zuweisen3t();
    QVERIFY(!fenster.angezeigteBelegung().istLeer());
    QVERIFY(QFile::remove(tischdateiPfad(3)));

    // zeigen reads the seating again from the table file instead of keeping what the draw put on
    // the labels: with the file gone, every place is empty, Button3 is off and no message appears.
    fenster.zeigen();
    QVERIFY(fenster.angezeigteBelegung().istLeer());
    QVERIFY(!knopf(fenster, "Button3")->isEnabled());
    QVERIFY(messages.texts().isEmpty());
}

// Only 2 ... 6 tables have a window: "N Tische" with any other number shows nothing.
void TestErgebnisfensterBedienung::otherTableCountsHaveNoWindow()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    QWidget eltern;
    // After this, ergebnisfenster gives a window for each count in kTischanzahlen and null for the
    // counts tried below.
    ergebnisfensterAnlegen(&eltern);
    // Counts outside the range have no window, and asking to show them opens no modal.
    for (int tische : {-1, 0, 1, 7, 8}) {
        QVERIFY(!ergebnisfenster(tische));
        tischeAnzeigen(tische);
    }
    QCOMPARE(modals.shownCount(), 0);
    // Each window reports the table count it was created for.
    for (const Tischanzahl t : kTischanzahlen)
        QCOMPARE(ergebnisfenster(t.zahl())->tische(), t);
    tischeAnzeigen(4);
    QCOMPARE(modals.shownCount(), 1);
    QVERIFY(ergebnisfenster(4)->isVisible());
}

void TestErgebnisfensterBedienung::closeBoxLeavesPanel5HiddenWhileBeendenShowsIt()
{
    TempDataFolder folder;
    NonBlockingModals modals;
    Panel5Spion panel5;
    TForm55 fenster;

    fenster.zeigen();
    // zeigen hides Panel5 through the spy's callback.
    QCOMPARE(panel5.zustand, 0);
    QVERIFY(fenster.isVisible());
    fenster.close(); // the title-bar close box
    QVERIFY(!fenster.isVisible());
    // The close box does not report Panel5 as shown; the spy still holds 0.
    QCOMPARE(panel5.zustand, 0);

    fenster.zeigen();
    // Button1 hides the window and shows Panel5.
    QTest::mouseClick(knopf(fenster, "Button1"), Qt::LeftButton);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(panel5.zustand, 1);
}

void TestErgebnisfensterBedienung::drawFromTheSelectionDialogReachesTheWindow()
{
    TempDataFolder folder;
    MessageRecorder messages;
    // No NonBlockingModals here: the window is never shown, so the draw must update it while it is
    // hidden.
    vorbereiten(kEinzel);
    auswahlVon(spieler(10));
    TForm5 fenster;
    knopf(fenster, "Button3")->setEnabled(false);
    // personen_zuweisen4t returns the result of the draw, and the open window must show exactly
    // its seating.
    const Ziehungsergebnis ergebnis = personen_zuweisen4t();
    QCOMPARE(fenster.angezeigteBelegung(), ergebnis.belegung);
    QVERIFY(knopf(fenster, "Button3")->isEnabled());
    // In singles the players sit on the centre places, so table 4's top centre label has a name.
    QVERIFY(!fenster.namensLabel(4, Platz::ObenMitte)->text().isEmpty());
    // The other windows keep what they show.
    TForm8 zwei;
    QVERIFY(zwei.angezeigteBelegung().istLeer());
}

void TestErgebnisfensterBedienung::escapeLeavesTheWindowOpen_data()
{
    QTest::addColumn<int>("tische");
    for (int tische = kMinTische; tische <= kMaxTische; ++tische)
        QTest::addRow("%d tables", tische) << tische;
}

void TestErgebnisfensterBedienung::escapeLeavesTheWindowOpen()
{
    QFETCH(int, tische);
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    Panel5Spion panel5;
    vorbereiten(kDoppel);
    auswahlVon(spieler(4 * tische));
    personen_zuweisen(tische);
    auto fenster = fensterFuer(tische);
    fenster->zeigen();
    const Tischbelegung gezeigt = fenster->angezeigteBelegung();
    QVERIFY(!gezeigt.istLeer());
    QCOMPARE(panel5.zustand, 0);
    // Escape goes once to Button2 with the focus and once to the window itself; neither may close
    // the window, start the large display, change the seating or show Panel5.
    for (QWidget* ziel : {static_cast<QWidget*>(knopf(*fenster, "Button2")),
                          static_cast<QWidget*>(fenster.get())}) {
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Escape);
        QVERIFY(fenster->isVisible());
        QVERIFY(!fenster->grossanzeige());
        QCOMPARE(fenster->angezeigteBelegung(), gezeigt);
        QCOMPARE(panel5.zustand, 0);
    }
    QVERIFY(messages.texts().isEmpty());
}

// "Spieler neu mischen." after a restart without a selection file: the stored seating stays,
// in its file and on screen, and the user is told why nothing was drawn.
void TestErgebnisfensterBedienung::redrawWithoutSelectionKeepsTheStoredSeating()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kEinzel);
    auswahlVon(spieler(6));
    // The draw reports that it stored the seating; its bytes are kept to compare after the click.
    QVERIFY(personen_zuweisen3t().gespeichert);
    const QByteArray gespeichert = readFileBytes(tischdateiPfad(3));
    // Preparing again and removing the second selection file leaves the pool file but no
    // selection, as after a restart.
    vorbereiten(kEinzel);
    QVERIFY(QFile::remove(auswahldatei2()));
    QVERIFY(QFile::exists(kPoolDatei));

    auto fenster = fensterFuer(3);
    fenster->zeigen();
    const Tischbelegung gezeigt = fenster->angezeigteBelegung();
    QCOMPARE(gezeigt.tische(), 3);
    QVERIFY(!gezeigt.istLeer());
    // Button2 finds no selected players: one message tells why, and the file bytes and labels stay
    // as they were.
    QTest::mouseClick(knopf(*fenster, "Button2"), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.lastText().contains(QStringLiteral("keine Spieler ausgewählt")),
             qPrintable(messages.lastText()));
    QCOMPARE(readFileBytes(tischdateiPfad(3)), gespeichert);
    QCOMPARE(fenster->angezeigteBelegung(), gezeigt);
    QVERIFY(fenster->isVisible());
}

// A restore that puts back the table file of an open window shows the restored seating; a
// restore of another table count's file leaves the window as it is.
void TestErgebnisfensterBedienung::openWindowShowsARestoredSeating()
{
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(kDoppel);
    auswahlVon(spieler(8));
    personen_zuweisen2t();
    // The two-table doubles file is saved as bytes and as the seating it holds, to be written back
    // later as a restore.
    const QByteArray gesichert = readFileBytes(tischdateiPfad(2));
    const Tischbelegung gesicherteBelegung = tischbelegungAusRecord(2);
    // A singles draw then replaces what the two-table window shows.
    vorbereiten(kEinzel);
    auswahlVon(spieler(4, 12));
    personen_zuweisen2t();
    TForm8 fenster;
    fenster.zeigen();
    const Tischbelegung vorher = fenster.angezeigteBelegung();
    QVERIFY(!knopf(fenster, "Button3")->isEnabled()); // singles

    // Writing the saved bytes into the three-table file and announcing it leaves the two-table
    // window unchanged.
    QVERIFY(writeFileBytes(tischdateiPfad(3), gesichert));
    Datenmelder::instanz().dateienErsetzt({tischdateiPfad(3)});
    QCOMPARE(fenster.angezeigteBelegung(), vorher);

    // Announcing the two-table file makes the window load and show the restored doubles seating.
    QVERIFY(writeFileBytes(tischdateiPfad(2), gesichert));
    Datenmelder::instanz().dateienErsetzt({tischdateiPfad(2)});
    QCOMPARE(fenster.angezeigteBelegung(), gesicherteBelegung);
    QVERIFY(knopf(fenster, "Button3")->isEnabled()); // doubles again
    QVERIFY(messages.texts().isEmpty());
}

QTEST_MAIN(TestErgebnisfensterBedienung)
#include "tst_ergebnisfenster_bedienung.moc"
