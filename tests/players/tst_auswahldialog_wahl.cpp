/*
 * Checks how the selection dialog makes moving names wait for a chosen table count and mode: the
 * hint in Label1, the enabled state of ">" (Button4), what a mode switch puts back on the left,
 * and the warning that a key sent to the window itself raises for 2 tables singles. anlegen() and
 * abbauen() from AuswahldialogUmgebung build and remove the fixture around each test.
 * waehlen(tische, modus) clicks the table and mode buttons, and 0 or -1 leaves that button
 * unclicked. The limit in each hint is tables times seats per table: 2 in singles, 4 in doubles.
 */
#include "auswahldialog_umgebung.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAuswahldialogWahl : public QObject, private AuswahldialogUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void hintFollowsTableCountAndMode_data();
    void hintFollowsTableCountAndMode();
    void moveWaitsForATableCount_data();
    void moveWaitsForATableCount();
    void switchingModeRefillsLeftWithoutThePicked();
    void pickedPlayerIsNeverOnBothSides_data();
    void pickedPlayerIsNeverOnBothSides();
    void keyToTheWindowItselfWarnsForTwoTablesSingles_data();
    void keyToTheWindowItselfWarnsForTwoTablesSingles();
};

// --- table count, mode, hint --------------------------------------------------------------

void TestAuswahldialogWahl::hintFollowsTableCountAndMode_data()
{
    QTest::addColumn<QList<int>>("klicks"); // table counts as 2...6, modes as -10 (singles) / -11
    QTest::addColumn<QString>("hinweis");
    const QString tischanzahlFehlt = QStringLiteral("Bitte zuerst die Anzahl der Tische wählen.");
    // Without a table count, any mode still asks for one; a count without a mode shows an empty
    // hint.
    QTest::newRow("nothing chosen") << QList<int>{} << tischanzahlFehlt;
    QTest::newRow("table count without mode") << QList<int>{4} << "";
    QTest::newRow("mode without table count") << QList<int>{-11} << tischanzahlFehlt;
    // Doubles seat 4 a table, so 4 tables give 16; singles seat 2, so 5 tables give 10.
    QTest::newRow("table count, then mode")
        << QList<int>{4, -11} << "Für 4 Tische können 16 Spieler ausgewählt werden.";
    QTest::newRow("mode, then table count")
        << QList<int>{-10, 5} << "Für 5 Tische können 10 Spieler ausgewählt werden.";
    // The hint follows the last click: 3 tables after the switch to doubles give 12, and 2 tables
    // after singles give 4.
    QTest::newRow("switch mode") << QList<int>{3, -10, -11}
                                 << "Für 3 Tische können 12 Spieler ausgewählt werden.";
    QTest::newRow("switch table count")
        << QList<int>{6, -10, 2} << "Für 2 Tische können 4 Spieler ausgewählt werden.";
}

void TestAuswahldialogWahl::hintFollowsTableCountAndMode()
{
    QFETCH(QList<int>, klicks);
    QFETCH(QString, hinweis);
    // -1 leaves both mode buttons unchecked at opening.
    Optionen.Spielmodus = -1; // no mode shown at first: only the clicks choose one
    oeffnenMit(spielerNamen(2));
    for (int klick : klicks)
        QTest::mouseClick(klick > 0 ? tischknopf(klick) : modusknopf(-klick - 10), Qt::LeftButton);
    QCOMPARE(ctl<QLabel>("Label1")->text(), hinweis);
}

// Until a table count is chosen ">" is disabled, the hint line asks for one, and neither a
// click nor a double click on a name moves it; the first count chosen enables ">" and shows
// its limit.
void TestAuswahldialogWahl::moveWaitsForATableCount_data()
{
    QTest::addColumn<int>("modus"); // the stored mode, shown at opening
    QTest::addColumn<int>("tische");
    QTest::addColumn<QString>("hinweis");
    // Singles: 4 tables × 2 = 8; doubles: 2 tables × 4 = 8.
    QTest::newRow("singles, then 4 tables")
        << 0 << 4 << "Für 4 Tische können 8 Spieler ausgewählt werden.";
    QTest::newRow("doubles, then 2 tables")
        << 1 << 2 << "Für 2 Tische können 8 Spieler ausgewählt werden.";
}

void TestAuswahldialogWahl::moveWaitsForATableCount()
{
    QFETCH(int, modus);
    QFETCH(int, tische);
    QFETCH(QString, hinweis);
    const QString tischanzahlFehlt = QStringLiteral("Bitte zuerst die Anzahl der Tische wählen.");
    Optionen.Spielmodus = modus;
    oeffnenMit(spielerNamen(6));
    auto* weiter = ctl<QPushButton>("Button4");
    auto* zeile = ctl<QLabel>("Label1");
    QVERIFY(!weiter->isEnabled());
    QCOMPARE(zeile->text(), tischanzahlFehlt);

    // Every way of moving is tried without a count. These are a single click, a double click on
    // the second name, a selection followed by a click on the disabled ">", and a direct call of
    // Button4Click, which reaches the slot that the disabled button cannot.
    klickeEintrag(links(), 0);
    const QRect ort = links()->visualItemRect(links()->item(1));
    QTest::mouseDClick(links()->viewport(), Qt::LeftButton, {}, ort.center());
    waehleLinks(3);
    QTest::mouseClick(weiter, Qt::LeftButton);
    m_dlg->Button4Click();
    QCOMPARE(rechts()->count(), 0);
    QCOMPARE(links()->count(), 6);
    QVERIFY(!weiter->isEnabled());
    QCOMPARE(zeile->text(), tischanzahlFehlt);
    // A mode alone is no table count.
    waehlen(0, 1 - modus);
    waehlen(0, modus);
    QVERIFY(!weiter->isEnabled());
    QCOMPARE(zeile->text(), tischanzahlFehlt);

    // -1 clicks only the table count and leaves the stored mode.
    waehlen(tische, -1);
    QVERIFY(weiter->isEnabled());
    QCOMPARE(zeile->text(), hinweis);
    // Once a count is chosen, a single click on a name moves it.
    klickeEintrag(links(), 0);
    QCOMPARE(rechts()->count(), 1);
    zaehlerPruefen();

    // Opened again, the chosen count still holds: ">" is enabled at once.
    m_dlg->oeffnen();
    QVERIFY(weiter->isEnabled());
    QCOMPARE(zeile->text(), hinweis);
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestAuswahldialogWahl::switchingModeRefillsLeftWithoutThePicked()
{
    const QStringList alle = spielerNamen(5);
    oeffnenMit(alle);
    waehlen(2, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QCOMPARE(links()->count(), 0);
    // ">>" moves all five, leaving the left list empty, so ">" has nothing to move.
    QVERIFY(!ctl<QPushButton>("Button4")->isEnabled());

    // The switch to singles is stored at once, in memory and in the settings file, and the picked
    // names are not put back on the left.
    QTest::mouseClick(modusknopf(0), Qt::LeftButton);
    QCOMPARE(m_dlg->linkeEintraege(), QStringList());
    QCOMPARE(m_dlg->rechteEintraege(), alle);
    QCOMPARE(Optionen.Spielmodus, 0);
    QCOMPARE(gespeicherterSpielmodus(), 0);
    // Five picked are past the singles limit of 4: nothing more can be moved.
    QVERIFY(!ctl<QPushButton>("Button4")->isEnabled());
    zaehlerPruefen();

    // Taken back, the players are on the left once; a switch keeps it so.
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    QTest::mouseClick(modusknopf(1), Qt::LeftButton);
    QCOMPARE(gespeicherterSpielmodus(), 1);
    QCOMPARE(m_dlg->linkeEintraege(), alle);
    QCOMPARE(rechts()->count(), 0);
    QVERIFY(ctl<QPushButton>("Button4")->isEnabled());
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestAuswahldialogWahl::pickedPlayerIsNeverOnBothSides_data()
{
    QTest::addColumn<Namenspaare>("teilnehmer");
    QTest::addColumn<int>("gepickt");
    QTest::addColumn<bool>("geladen"); // the right list comes from "Auswahl laden"

    // Surnames only, 20 of them; 2 tables singles then picks 4.
    Namenspaare zwanzig;
    for (const QString& name : spielerNamen(20))
        zwanzig.append({QString(), name});
    QTest::newRow("4 of 20 in singles") << zwanzig << 4 << false;

    // Two identical entries: picking one must leave exactly one of them on the left.
    Namenspaare gleichnamig = {{QStringLiteral("Anna"), QStringLiteral("Meier")},
                               {QStringLiteral("Anna"), QStringLiteral("Meier")},
                               {QStringLiteral("Bernd"), QStringLiteral("Otto")}};
    QTest::newRow("one of two of the same name") << gleichnamig << 1 << false;

    // Together with the surname, this is far over 50 bytes, so after loading the right list holds
    // the cut file form.
    const QString lang = QStringLiteral("Maximiliane-Friederike");
    Namenspaare langeNamen = {{lang, QStringLiteral("von Hohenzollern-Sigmaringen-Ostende")},
                              {QStringLiteral("Zora"), QStringLiteral("Zander")}};
    QTest::newRow("a name longer than 50 bytes, loaded") << langeNamen << 1 << true;
}

void TestAuswahldialogWahl::pickedPlayerIsNeverOnBothSides()
{
    QFETCH(Namenspaare, teilnehmer);
    QFETCH(int, gepickt);
    QFETCH(bool, geladen);
    teilnehmerSchreiben(teilnehmer);
    m_dlg->oeffnen();
    const QStringList alle = m_dlg->linkeEintraege();
    // 2 tables singles seat 4, so picking 1 leaves a table not full and the save asks.
    waehlen(2, 0);
    waehleLinks(gepickt);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(rechts()->count(), gepickt);
    if (geladen) {
        // Too few for two full tables: drawn all the same.
        m_meldungen->answerNext(platform::Answer::Yes);
        QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);
        m_dlg->oeffnen();
        QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(rechts()->count(), gepickt);
    }

    // Switching to doubles refills the left list with the participants minus the picked.
    QTest::mouseClick(modusknopf(1), Qt::LeftButton);
    QCOMPARE(links()->count() + rechts()->count(), alle.size());
    // Every participant once: on the left, or (in the form of the selection file) on the right.
    QStringList rest = alle;
    for (const QString& eintrag : m_dlg->linkeEintraege())
        QVERIFY2(rest.removeOne(eintrag), qPrintable(eintrag));
    QStringList rechtsGespeichert;
    for (const QString& eintrag : m_dlg->rechteEintraege())
        rechtsGespeichert.append(auswahlDateiform(eintrag));
    for (const QString& eintrag : rest)
        QVERIFY2(rechtsGespeichert.removeOne(auswahlDateiform(eintrag)), qPrintable(eintrag));
    QVERIFY(rechtsGespeichert.isEmpty());

    // Nothing on the left can be moved a second time.
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    // The right list then holds exactly the participant count, so no one was on both sides.
    QCOMPARE(rechts()->count(), alle.size());
}

void TestAuswahldialogWahl::keyToTheWindowItselfWarnsForTwoTablesSingles_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("fensterFokus");
    QTest::addColumn<int>("meldungen");
    // In the one warning case, the key press and its release each raise the warning, giving 2
    // messages; the other three rows raise none.
    QTest::newRow("2 singles, window focused") << 2 << 0 << true << 2; // press and release
    QTest::newRow("2 singles, list focused") << 2 << 0 << false << 0;
    QTest::newRow("2 doubles, window focused") << 2 << 1 << true << 0;
    QTest::newRow("3 singles, window focused") << 3 << 0 << true << 0;
}

void TestAuswahldialogWahl::keyToTheWindowItselfWarnsForTwoTablesSingles()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(bool, fensterFokus);
    QFETCH(int, meldungen);
    oeffnenMit(spielerNamen(2));
    waehlen(tische, modus);
    // Focus is set only inside an active window, so the focusWidget check needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QWidget* ziel = links();
    if (fensterFokus) {
        m_dlg->setFocus();
        ziel = m_dlg.get();
    } else {
        links()->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), ziel);
    QTest::keyClick(ziel, Qt::Key_X);
    QCOMPARE(m_meldungen->messages().size(), meldungen);
    for (const auto& m : m_meldungen->messages())
        QCOMPARE(m.text, QStringLiteral("Für 2 Tische können nur 4 Spieler ausgewählt werden."));
}

QTEST_MAIN(TestAuswahldialogWahl)
#include "tst_auswahldialog_wahl.moc"
