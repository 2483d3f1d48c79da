// A restore run in the backup window while other windows are open: the participant window,
// the selected players view and a result window show what the restore put back, at once.
#include "backup/back5_testhilfe.h"
#include "core/base/datenmelder.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/tischdatei.h"
#include "draw/ui/ergebnisfenster.h"
#include "grid/ui/filtergrid.h"
#include "players/logic/adressverwaltung.h"
#include "players/ui/adressen.h"
#include "players/ui/ausgewaehltespieler.h"

#include <QListWidget>
#include <QSignalSpy>

namespace
{

// Builds address-file bytes from entries of the form "Name|Vorname": "Wagner|Tom" gives name
// Wagner and first name Tom, and an entry without a bar gets an empty first name; the records keep
// the input order.
QByteArray teilnehmer(const QStringList& namen) // "Name|Vorname" each
{
    QList<TAdressRec> adressen;
    for (const QString& zeile : namen) {
        AdressFelder f;
        f.name = zeile.section(QLatin1Char('|'), 0, 0);
        f.vorname = zeile.section(QLatin1Char('|'), 1, 1);
        adressen.append(adresseAusFeldern(f));
    }
    return platform::recordsToBytes(adressen);
}

// The table file of 2 tables with one name at table 1, top centre.
QByteArray tisch2(const QString& name)
{
    // The table record for 2 tables is shared state, so it is emptied first; otherwise a name left
    // by an earlier call would stay in another slot.
    tischRecordLeeren(2);
    tischRecord(2)[size_t(tischSlot(2, 1, Platz::ObenMitte))].set(name);
    QByteArray bytes;
    // Each slot is copied raw, sizeof slot bytes at a time, in record order.
    for (const TischSlot& slot : tischRecord(2))
        bytes.append(reinterpret_cast<const char*>(&slot), sizeof slot);
    return bytes;
}

QStringList listeneintraege(const TAdressen& fenster)
{
    QStringList texte;
    // Read from the address window's "ListBox1" in display order, so the comparisons also check
    // the order of the names.
    const auto* liste = requireChild<QListWidget>(&fenster, "ListBox1");
    for (int i = 0; i < liste->count(); ++i)
        texte.append(liste->item(i)->text());
    return texte;
}

} // namespace

class TestWiederherstellungFenster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openWindowsShowWhatTheRestorePutBack_data();
    void openWindowsShowWhatTheRestorePutBack();
};

void TestWiederherstellungFenster::openWindowsShowWhatTheRestorePutBack_data()
{
    QTest::addColumn<QString>("modus");       // the radio button of the restore mode
    QTest::addColumn<QStringList>("dateien"); // clicked in the file list
    QTest::addColumn<QStringList>("wieder");  // the files put back
    // Each row names the mode button, the files clicked, and the file names expected to be
    // reported; these are listed sorted because the reported names are sorted before the
    // comparison.
    QTest::newRow("single file") << "RadioButton1" << QStringList{"Adressen.adr"}
                                 << QStringList{"Adressen.adr"};
    QTest::newRow("all of one name")
        << "RadioButton2" << QStringList{"Tisch2.ti2"} << QStringList{"Tisch2.ti2"};
    QTest::newRow("selected files")
        << "RadioButton3" << QStringList{"Adressen.adr", "Tisch2.ti2", "aktuelle_Liste2.akt"}
        << QStringList{"Adressen.adr", "Tisch2.ti2", "aktuelle_Liste2.akt"};
}

void TestWiederherstellungFenster::openWindowsShowWhatTheRestorePutBack()
{
    QFETCH(QString, modus);
    QFETCH(QStringList, dateien);
    QFETCH(QStringList, wieder);
    Run run;
    QTemporaryDir sicherung;
    // The backup holds Tom Wagner in every file, while the live data below holds only Hans Meier,
    // so each window shows which version it read.
    QVERIFY(writeFileBytes(sicherung.filePath("Adressen.adr"),
                           teilnehmer({"Meier|Hans", "Wagner|Tom"})));
    QVERIFY(writeFileBytes(sicherung.filePath("Tisch2.ti2"), tisch2(" Tom Wagner")));
    QVERIFY(
        writeFileBytes(sicherung.filePath("aktuelle_Liste2.akt"), auswahlBytes({" Tom Wagner"})));
    run.storeBackupFolder(sicherung.path());
    QVERIFY(writeFileBytes(adressdateiPfad(), teilnehmer({"Meier|Hans"})));
    QVERIFY(writeFileBytes(tischdateiPfad(2), tisch2(" Hans Meier")));
    QVERIFY(auswahlSchreiben(auswahldatei2(), {" Hans Meier"}));

    TAdressen adressen;
    adressen.oeffnen();
    TForm3 anwesend;
    anwesend.oeffnen();
    NonBlockingModals modals;
    TForm8 tische;
    tische.zeigen();
    // The state before the restore shows only the live data.
    QCOMPARE(listeneintraege(adressen), QStringList{"Meier, Hans"});
    QCOMPARE(tische.angezeigteBelegung().name(1, Platz::ObenMitte), " Hans Meier");

    // The spy is attached before the restore window opens, so every replacement reported during
    // the run is counted.
    QSignalSpy angekuendigt(&Datenmelder::instanz(), &Datenmelder::dateiErsetzt);
    Window win;
    win.restorePage();
    win.click(modus.toLatin1().constData());
    for (const QString& datei : dateien)
        win.clickFile(datei, modus == "RadioButton3" ? Qt::ControlModifier : Qt::NoModifier);
    win.click("Button1");
    // After Button1 the restore has run and the window has closed itself.
    QVERIFY(!win.isOpen());

    QStringList gemeldet;
    for (const QList<QVariant>& signal : std::as_const(angekuendigt))
        gemeldet.append(QFileInfo(signal.at(0).toString()).fileName());
    gemeldet.sort();
    QCOMPARE(gemeldet, wieder);
    // A file that was not put back must leave its window on the live data, so every window is
    // checked in both cases.
    const bool adr = wieder.contains("Adressen.adr");
    const bool ti2 = wieder.contains("Tisch2.ti2");
    const bool akt = wieder.contains("aktuelle_Liste2.akt");
    QCOMPARE(listeneintraege(adressen),
             (adr ? QStringList{"Meier, Hans", "Wagner, Tom"} : QStringList{"Meier, Hans"}));
    QCOMPARE(tische.angezeigteBelegung().name(1, Platz::ObenMitte),
             ti2 ? " Tom Wagner" : " Hans Meier");
    // The cell is trimmed because the selection stores names with a leading space, as in " Tom
    // Wagner".
    QCOMPARE(anwesend.FilterGrid1->Grid().Cells(1, 1).trimmed(), akt ? "Tom Wagner" : "Hans Meier");
    // Only the backup window's own message: nothing was typed in the participant window.
    QCOMPARE(run.messages.texts().size(), 1);
}

int main(int argc, char** argv)
{
    // Runs the tests with HOME set to a temporary folder, so the default backup folder never lies
    // in the real home folder.
    return back5TestsAusfuehren<TestWiederherstellungFenster>(argc, argv);
}

#include "tst_wiederherstellung_fenster.moc"
