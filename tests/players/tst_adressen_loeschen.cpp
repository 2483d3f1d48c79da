/*
 * Data-driven Qt tests press the address window's "Löschen" button (Button3) and check the
 * question it asks, the records left in the address file, the fields and the list. Each test
 * writes the file with dateiAnlegen, opens the window, and picks an entry or types names. It then
 * queues an answer on m_meldungen, clicks, and compares file lines, file size, fields and list
 * length. Other tests answer the real question box by key, or make the write fail through
 * FileSizeLimit to show that typed fields survive a failed save or delete.
 */
#include "adressen_umgebung.h"

#include <QFileInfo>
#include <QTest>

class TestAdressenLoeschen : public QObject, private AdressenUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function and every data row, so
    // anlegen and abbauen bracket each run.
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void loeschen_data();
    void loeschen();
    void keysOnTheDeleteQuestion_data();
    void keysOnTheDeleteQuestion();
    void failureKeepsWhatWasTyped_data();
    void failureKeepsWhatWasTyped();
};

// Records are given as "Name|Vorname|Strasse". The rows show the lookup rule: lower-case "kurz"
// and " KARL" still find "Kurz|Karl|C", so case and outer blanks are ignored, while the question
// uses the stored spelling.
void TestAdressenLoeschen::loeschen_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("eintrag");   // clicked first; empty: no click in this run
    QTest::addColumn<QStringList>("namen"); // Name, Vorname typed before "Löschen"; empty: kept
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("frage"); // empty: no question
    QTest::addColumn<bool>("geleert");
    QTest::addColumn<QStringList>("nachher");
    const QStringList drei{"Meier|Hans|A", "Schulz|Eva|B", "Kurz|Karl|C"};

    // Names typed without any pick in this run delete nothing, ask nothing and leave the fields as
    // typed.
    QTest::newRow("before any click: nothing")
        << drei << "" << QStringList{"Meier", "Hans"} << true << "" << false << drei;
    QTest::newRow("Yes deletes the picked record")
        << drei << "Schulz, Eva" << QStringList{} << true << "Eva Schulz löschen?" << true
        << QStringList{"Meier|Hans|A", "Kurz|Karl|C"};
    // "Nein" leaves the file as it was, yet the fields are still emptied.
    QTest::newRow("No keeps the file and still empties the fields")
        << drei << "Schulz, Eva" << QStringList{} << false << "Eva Schulz löschen?" << true << drei;
    // The question names the record found, as stored, not the names as typed.
    QTest::newRow("deletes by the names in the fields")
        << drei << "Schulz, Eva" << QStringList{"kurz", " KARL"} << true << "Karl Kurz löschen?"
        << true << QStringList{"Meier|Hans|A", "Schulz|Eva|B"};
    // Names typed over a pick that match no record: no question, and the fields keep what was
    // typed.
    QTest::newRow("names not in the file: nothing, no question")
        << drei << "Schulz, Eva" << QStringList{"Niemand", "Nie"} << true << "" << false << drei;
    QTest::newRow("the last record")
        << drei << "Kurz, Karl" << QStringList{} << true << "Karl Kurz löschen?" << true
        << QStringList{"Meier|Hans|A", "Schulz|Eva|B"};
    QTest::newRow("the only record")
        << QStringList{"Meier|Hans|A"} << "Meier, Hans" << QStringList{} << true
        << "Hans Meier löschen?" << true << QStringList{};
    QTest::newRow("without a first name")
        << QStringList{"Meier||A", "Schulz|Eva|B"} << "Meier, " << QStringList{} << true
        << "Meier löschen?" << true << QStringList{"Schulz|Eva|B"};
    QTest::newRow("blanks around the stored names")
        << QStringList{" Meier |  Hans |A"} << " Meier ,   Hans " << QStringList{} << true
        << "Hans Meier löschen?" << true << QStringList{};
    // Of two equal records only the first in file order goes, so "Meier|Hans|2" remains.
    QTest::newRow("of two alike the first")
        << QStringList{"Meier|Hans|1", "Meier|Hans|2"} << "Meier, Hans" << QStringList{} << true
        << "Hans Meier löschen?" << true << QStringList{"Meier|Hans|2"};
}

void TestAdressenLoeschen::loeschen()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, eintrag);
    QFETCH(QStringList, namen);
    QFETCH(bool, ja);
    QFETCH(QString, frage);
    QFETCH(bool, geleert);
    QFETCH(QStringList, nachher);
    QVERIFY(dateiAnlegen(vorher));
    // A file written within the file clock's last step is read anew at every pick and save;
    // once that step has passed, the window works from memory, as it does in use.
    QTest::qWait(30);
    m_fenster->oeffnen();
    if (!eintrag.isEmpty())
        eintragKlicken(eintrag);
    if (!namen.isEmpty()) {
        tippen("Edit3", namen[0]);
        tippen("Edit4", namen[1]);
    }
    // Snapshot taken before the click, for the rows where the fields must stay untouched.
    const AdressFelder vorLoeschen = m_fenster->felder();
    // The answer is queued before the click because the question is asked while the click is
    // handled.
    m_meldungen->answerNext(ja ? platform::Answer::Yes : platform::Answer::No);
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    if (!frage.isEmpty()) {
        QCOMPARE(m_meldungen->messages().size(), 1);
        const platform::Message& gestellt = m_meldungen->messages().first();
        QCOMPARE(gestellt.text, frage);
        QCOMPARE(gestellt.buttons, platform::Buttons::YesNo);
        QCOMPARE(gestellt.icon, platform::Icon::Warning);
    } else {
        QVERIFY(m_meldungen->messages().isEmpty());
    }
    QCOMPARE(dateiZeilen(), nachher);
    // Each record takes 960 bytes. Two records left must give 1920 bytes, which shows the record
    // was removed and not blanked.
    QCOMPARE(QFileInfo(adressdateiPfad()).size(), qint64(nachher.size()) * 960);
    if (geleert)
        QVERIFY(alleFelderLeer());
    else
        QCOMPARE(m_fenster->felder(), vorLoeschen);
    QCOMPARE(liste()->count(), nachher.size());
}

// The question that destroys data defaults to "Nein": Enter, as Escape, keeps the participant.
void TestAdressenLoeschen::keysOnTheDeleteQuestion_data()
{
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<QStringList>("nachher");
    const QStringList zwei{"Meier|Hans|A", "Schulz|Eva|B"};
    QTest::newRow("Enter keeps") << Qt::Key_Return << zwei;
    QTest::newRow("Escape keeps") << Qt::Key_Escape << zwei;
    // Only J deletes Schulz. Enter and Escape both leave the two records in place.
    QTest::newRow("J deletes") << Qt::Key_J << QStringList{"Meier|Hans|A"};
}

void TestAdressenLoeschen::keysOnTheDeleteQuestion()
{
    QFETCH(Qt::Key, taste);
    QFETCH(QStringList, nachher);
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B"}));
    aktivieren();
    eintragKlicken(QStringLiteral("Schulz, Eva"));
    {
        // The key helper lives only for this block, so it acts on the box this click opens and on
        // nothing after it.
        KeyOnMessageBoxes tastatur(taste);
        QTest::mouseClick(button("Button3"), Qt::LeftButton);
        QCOMPARE(tastatur.texts(), QStringList{QStringLiteral("Eva Schulz löschen?")});
    }
    QCOMPARE(dateiZeilen(), nachher);
}

void TestAdressenLoeschen::failureKeepsWhatWasTyped_data()
{
    QTest::addColumn<bool>("loeschen");
    QTest::newRow("Speichern >>") << false;
    QTest::newRow("Löschen") << true;
}

void TestAdressenLoeschen::failureKeepsWhatWasTyped()
{
    QFETCH(bool, loeschen);
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B", "Kurz|Karl|C"}));
    // The raw bytes are kept so that the file can be compared exactly after the failed write.
    const QByteArray vorher = readFileBytes(adressdateiPfad());
    m_fenster->oeffnen();
    eintragKlicken("Schulz, Eva");
    tippen("Edit5", "Neue Strasse 1");
    const AdressFelder getippt = m_fenster->felder();
    {
        // While the limit lives, a write over 1000 bytes fails. Deleting would leave 2 × 960 =
        // 1920 bytes and saving writes 3 × 960 = 2880, so both fail.
        FileSizeLimit grenze(1000);
        m_meldungen->answerNext(platform::Answer::Yes);
        QTest::mouseClick(button(loeschen ? "Button3" : "Button1"), Qt::LeftButton);
    }
    // The file is byte for byte unchanged, and the address typed into Edit5 is still there.
    QCOMPARE(readFileBytes(adressdateiPfad()), vorher);
    QCOMPARE(m_fenster->felder(), getippt);
    // The error message states the failure and names the file Adressen.adr.
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht gespeichert werden")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("Adressen.adr")));
    QCOMPARE(liste()->count(), 3);
}

QTEST_MAIN(TestAdressenLoeschen)
#include "tst_adressen_loeschen.moc"
