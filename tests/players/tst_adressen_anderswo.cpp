#include "adressen_umgebung.h"
#include "core/base/datenmelder.h"
#include "platform/base/filecopy.h"
#include "platform/base/savefile.h"

#include <QTest>

class TestAdressenAnderswo : public QObject, private AdressenUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void changesMadeElsewhereAreReadBeforeAPickAndASave_data();
    void changesMadeElsewhereAreReadBeforeAPickAndASave();
    void changesMadeElsewhereAreReadBeforeADelete_data();
    void changesMadeElsewhereAreReadBeforeADelete();
    void pickAndSaveAfterTheWindowWasHiddenAndShownAgain();
    void restoreWhileOpen_data();
    void restoreWhileOpen();

private:
    bool anderswoAendern(int wie, const QStringList& zeilen) const;
};

// Writes the participant file as another program or a restore does: 0 over the file in place,
// 1 by an atomic save, 2 by a copy that keeps the copied file's modification time.
bool TestAdressenAnderswo::anderswoAendern(int wie, const QStringList& zeilen) const
{
    const QByteArray bytes = platform::recordsToBytes(ausZeilen(zeilen));
    if (wie == 0)
        return writeFileBytes(adressdateiPfad(), bytes);
    if (wie == 1)
        return platform::writeFileAtomic(adressdateiPfad(), bytes).ok;
    const QString kopie = m_ordner->file(QStringLiteral("Sicherung.adr"));
    return writeFileBytes(kopie, bytes) && platform::copyFileReplacing(kopie, adressdateiPfad()).ok;
}

void TestAdressenAnderswo::changesMadeElsewhereAreReadBeforeAPickAndASave_data()
{
    QTest::addColumn<int>("wie");
    QTest::newRow("written over in place, same size") << 0;
    QTest::newRow("replaced by an atomic save") << 1;
    QTest::newRow("copied over, keeping its modification time") << 2;
}

// A restore or another program changes the file while the window is open: a pick shows the
// changed record and a save keeps every change made elsewhere.
void TestAdressenAnderswo::changesMadeElsewhereAreReadBeforeAPickAndASave()
{
    QFETCH(int, wie);
    const auto aendern = [wie, this](const QStringList& zeilen) {
        return anderswoAendern(wie, zeilen);
    };
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B"}));
    m_fenster->oeffnen();
    QVERIFY(aendern({"Meier|Hans|X", "Schulz|Eva|B"}));
    eintragKlicken("Meier, Hans");
    QCOMPARE(edit("Edit5")->text(), QStringLiteral("X"));

    QVERIFY(aendern({"Meier|Hans|X", "Schulz|Eva|Y", "Adler|Udo|C"}));
    tippen("Edit5", "neu");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), (QStringList{"Schulz|Eva|Y", "Adler|Udo|C", "Meier|Hans|neu"}));
    QCOMPARE(listeneintraege(), (QStringList{"Adler, Udo", "Meier, Hans", "Schulz, Eva"}));
    eintragKlicken("Schulz, Eva");
    QCOMPARE(edit("Edit5")->text(), QStringLiteral("Y"));
}

void TestAdressenAnderswo::changesMadeElsewhereAreReadBeforeADelete_data()
{
    changesMadeElsewhereAreReadBeforeAPickAndASave_data();
}

// "Löschen" works on the records the window holds, read again when the file changed since
// (here to another of the same size): the change made elsewhere stays, and the list shows it.
void TestAdressenAnderswo::changesMadeElsewhereAreReadBeforeADelete()
{
    QFETCH(int, wie);
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B"}));
    QTest::qWait(30);
    m_fenster->oeffnen();
    eintragKlicken("Meier, Hans");
    QVERIFY(anderswoAendern(wie, {"Adler|Udo|C", "Meier|Hans|X"}));
    m_meldungen->answerNext(platform::Answer::Yes);
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), QStringList{"Adler|Udo|C"});
    QCOMPARE(listeneintraege(), QStringList{"Adler, Udo"});
    QVERIFY(alleFelderLeer());
}

// Hidden, the window lets go of its copy of the participants; shown again without being
// opened anew, it reads the file at the next pick and keeps its list right after a save.
void TestAdressenAnderswo::pickAndSaveAfterTheWindowWasHiddenAndShownAgain()
{
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B"}));
    QTest::qWait(30);
    m_fenster->oeffnen();
    m_fenster->hide();
    m_fenster->show();
    eintragKlicken("Schulz, Eva");
    QCOMPARE(edit("Edit5")->text(), QStringLiteral("B"));
    tippen("Edit3", "Adler");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), (QStringList{"Meier|Hans|A", "Schulz|Eva|B", "Adler|Eva|B"}));
    QCOMPARE(listeneintraege(), (QStringList{"Adler, Eva", "Meier, Hans", "Schulz, Eva"}));
}

void TestAdressenAnderswo::restoreWhileOpen_data()
{
    QTest::addColumn<QString>("eintrag");         // picked before the restore; empty: none
    QTest::addColumn<QStringList>("getippt");     // field, text, field, text ... after the pick
    QTest::addColumn<QString>("felder");          // Name|Vorname|Strasse after the restore
    QTest::addColumn<bool>("gemeldet");           // the unsaved entry is named in a message
    QTest::addColumn<QStringList>("gespeichert"); // the file after "Speichern >>"; empty: no save

    QTest::newRow("empty fields stay empty")
        << "" << QStringList{} << "||" << false << QStringList{};
    QTest::newRow("a picked record shows as restored")
        << "Meier, Hans" << QStringList{} << "Meier|Hans|R" << false << QStringList{};
    QTest::newRow("a picked record the restore took away empties the fields")
        << "Schulz, Eva" << QStringList{} << "||" << false << QStringList{};
    QTest::newRow("a new participant typed stays and goes into the restored file")
        << "" << QStringList{"Edit3", "Neu", "Edit4", "Nina"} << "Neu|Nina|" << true
        << QStringList{"Meier|Hans|R", "Adler|Udo|C", "Neu|Nina|"};
    QTest::newRow("a change of a picked record stays and replaces the restored one")
        << "Meier, Hans" << QStringList{"Edit5", "geändert"} << "Meier|Hans|geändert" << true
        << QStringList{"Adler|Udo|C", "Meier|Hans|geändert"};
    QTest::newRow("a change of a record the restore took away is added to it")
        << "Schulz, Eva" << QStringList{"Edit5", "neu"} << "Schulz|Eva|neu" << true
        << QStringList{"Meier|Hans|R", "Adler|Udo|C", "Schulz|Eva|neu"};
}

// A restore puts back an older participant file while the window is open: the list shows the
// restored participants at once; what was typed but not saved is neither lost nor written
// over the restored file unasked.
void TestAdressenAnderswo::restoreWhileOpen()
{
    QFETCH(QString, eintrag);
    QFETCH(QStringList, getippt);
    QFETCH(QString, felder);
    QFETCH(bool, gemeldet);
    QFETCH(QStringList, gespeichert);
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Schulz|Eva|B"}));
    QTest::qWait(30);
    m_fenster->oeffnen();
    if (!eintrag.isEmpty())
        eintragKlicken(eintrag);
    for (qsizetype i = 0; i + 1 < getippt.size(); i += 2)
        tippen(getippt.at(i), getippt.at(i + 1));

    // What the backup window does: it copies the file back and announces what it copied.
    const QStringList wiederhergestellt{"Meier|Hans|R", "Adler|Udo|C"};
    QVERIFY(anderswoAendern(2, wiederhergestellt));
    Datenmelder::instanz().dateienErsetzt({adressdateiPfad()});

    QCOMPARE(listeneintraege(), (QStringList{"Adler, Udo", "Meier, Hans"}));
    const AdressFelder f = m_fenster->felder();
    QCOMPARE(f.name + '|' + f.vorname + '|' + f.strasse, felder);
    QCOMPARE(dateiZeilen(), wiederhergestellt);
    if (gemeldet) {
        QCOMPARE(m_meldungen->messages().size(), 1);
        QVERIFY2(m_meldungen->lastText().contains(QStringLiteral("noch nicht gespeichert")),
                 qPrintable(m_meldungen->lastText()));
    } else {
        QVERIFY(m_meldungen->messages().isEmpty());
    }
    if (gespeichert.isEmpty())
        return;
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), gespeichert);
}

QTEST_MAIN(TestAdressenAnderswo)
#include "tst_adressen_anderswo.moc"
