/*
 * Tests how names move between the two lists of the group dialog, and how the player limit steers
 * the caption and the ">" button. The limits the tests expect are tables times two for singles and
 * tables times four for doubles, for example 12 for 3 doubles and 4 for 2 singles. Each test opens
 * a fresh dialog with generated names, picks a table count and mode with waehlen(), fills both
 * lists with ladenMit(left, right), selects or clicks entries and presses a move button. Then it
 * checks the list contents, selections, caption, enabled buttons and counters.
 */
#include "auswahldialog_umgebung.h"
#include "core/base/optionen.h"

#include <QPushButton>
#include <QTest>

class TestAuswahldialogListen : public QObject, private AuswahldialogUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void moveRightWithinLimit_data();
    void moveRightWithinLimit();
    void clickInLeftListMovesWithinLimit_data();
    void clickInLeftListMovesWithinLimit();
    void moveAllRightIgnoresLimitAndCaption();
    void captionBackWhenBelowLimitAgain();
    void captionFollowsTheLimitInForce();
    void moveRightDisabledAtTheLimit();
    void moveLeftAndClickInRightList();
    void moveKeepsTheOtherListsSelectionAndOrder();
    void moveAllLeft();
    void nothingSelectedMovesNothingAndSelectsFirst_data();
    void nothingSelectedMovesNothingAndSelectsFirst();
    void lastEntryMovedLeavesNoSelectionAndDisablesButtons();
};

// --- moves to the right -------------------------------------------------------------------

void TestAuswahldialogListen::moveRightWithinLimit_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("rechtsVorher");
    QTest::addColumn<int>("markiert");
    QTest::addColumn<int>("rechtsNachher");
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<QString>("kennung");
    QTest::addColumn<bool>("weiter"); // ">" enabled afterwards
    const QString standard = QStringLiteral("Gruppen zusammenstellen");
    // An unknown mode (-1) with no table count moves nothing and leaves ">" disabled. A table
    // count alone enables ">" but still moves nothing, so a move needs both.
    QTest::newRow("nothing chosen") << 0 << -1 << 0 << 2 << 0 << standard << "" << false;
    QTest::newRow("table count without mode") << 3 << -1 << 0 << 2 << 0 << standard << "" << true;
    QTest::newRow("mode without table count") << 0 << 1 << 0 << 2 << 0 << standard << "" << false;
    // The limit is 12, yet all 5 selected entries move, giving 11 + 5 = 16. The caption then names
    // the limit and ">" is disabled.
    QTest::newRow("3 doubles, 11 right, 5 selected")
        << 3 << 1 << 11 << 5 << 16 << "Sie können nur 12 Spieler auswählen"
        << "" << false;
    // Already at the limit ">" is disabled: the click moves nothing and changes nothing.
    QTest::newRow("3 doubles, 12 right") << 3 << 1 << 12 << 5 << 12 << standard << "" << false;
    QTest::newRow("3 doubles, 10 right, 1 selected")
        << 3 << 1 << 10 << 1 << 11 << standard << "" << true;
    // Only the rows with 2 singles tables in which something moved expect AuswahlKennung "E2".
    // Every other row expects it empty.
    QTest::newRow("2 singles, 3 right, 2 selected")
        << 2 << 0 << 3 << 2 << 5 << "Sie können nur 4 Spieler auswählen"
        << "E2" << false;
    QTest::newRow("2 singles, 0 right, 1 selected")
        << 2 << 0 << 0 << 1 << 1 << standard << "E2" << true;
    QTest::newRow("2 singles, 4 right") << 2 << 0 << 4 << 1 << 4 << standard << "" << false;
    // 7 + 1 reaches the limit of 8 exactly. Reaching the limit, and not only passing it, switches
    // the caption and disables ">".
    QTest::newRow("2 doubles, 7 right, 1 selected")
        << 2 << 1 << 7 << 1 << 8 << "Sie können nur 8 Spieler auswählen"
        << "" << false;
    QTest::newRow("6 singles, 11 right, 1 selected")
        << 6 << 0 << 11 << 1 << 12 << "Sie können nur 12 Spieler auswählen"
        << "" << false;
    // 12 names stay below the doubles limit of 24, so the caption stays standard and ">" stays
    // enabled.
    QTest::newRow("6 doubles, 11 right, 1 selected")
        << 6 << 1 << 11 << 1 << 12 << standard << "" << true;
}

void TestAuswahldialogListen::moveRightWithinLimit()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, rechtsVorher);
    QFETCH(int, markiert);
    QFETCH(int, rechtsNachher);
    QFETCH(QString, ueberschrift);
    QFETCH(QString, kennung);
    QFETCH(bool, weiter);

    const QStringList alle = spielerNamen(30);
    if (modus < 0)
        Optionen.Spielmodus = -1; // settings without a known mode: no mode button is checked
    oeffnenMit(alle);
    waehlen(tische, modus);
    // The first rechtsVorher names start on the right and the rest on the left, and waehleLinks
    // then selects the first markiert entries of the left list.
    ladenMit(alle.mid(rechtsVorher), alle.mid(0, rechtsVorher));
    waehleLinks(markiert);

    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);

    QCOMPARE(rechts()->count(), rechtsNachher);
    QCOMPARE(links()->count(), 30 - rechtsNachher);
    if (rechtsNachher > rechtsVorher) {
        // The right list keeps names in their generated order. The entry that followed the moved
        // ones moves up to their index and becomes selected. For example, with 10 on the right and
        // 1 selected, name 10 moves and name 11 is selected at index 0.
        QCOMPARE(m_dlg->rechteEintraege(), alle.mid(0, rechtsNachher));
        // The entry after the moved ones now stands at the remembered index, selected.
        QCOMPARE(links()->selectedItems().size(), 1);
        QCOMPARE(links()->selectedItems().first()->text(), alle.at(rechtsNachher));
    } else {
        QCOMPARE(links()->selectedItems().size(), markiert);
    }
    QCOMPARE(m_dlg->windowTitle(), ueberschrift);
    QCOMPARE(Optionen.AuswahlKennung.str(), kennung);
    // Save is enabled exactly when the right list is not empty.
    QCOMPARE(ctl<QPushButton>("Button2")->isEnabled(), rechtsNachher > 0);
    QCOMPARE(ctl<QPushButton>("Button4")->isEnabled(), weiter);
    zaehlerPruefen();
}

void TestAuswahldialogListen::clickInLeftListMovesWithinLimit_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("rechtsVorher");
    QTest::addColumn<bool>("bewegt");
    QTest::addColumn<bool>("weiter"); // ">" enabled afterwards
    QTest::newRow("nothing chosen") << 0 << -1 << 0 << false << false;
    QTest::newRow("table count without mode") << 2 << -1 << 0 << false << true;
    QTest::newRow("2 singles below the limit") << 2 << 0 << 2 << true << true;
    QTest::newRow("2 singles reaching the limit") << 2 << 0 << 3 << true << false;
    QTest::newRow("2 singles at the limit") << 2 << 0 << 4 << false << false;
    // 19 + 1 reaches the limit of 20 for 5 doubles, so the click still moves the entry and then
    // disables ">".
    QTest::newRow("5 doubles below the limit") << 5 << 1 << 19 << true << false;
}

void TestAuswahldialogListen::clickInLeftListMovesWithinLimit()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, rechtsVorher);
    QFETCH(bool, bewegt);
    QFETCH(bool, weiter);

    const QStringList alle = spielerNamen(25);
    if (modus < 0)
        Optionen.Spielmodus = -1; // settings without a known mode: no mode button is checked
    oeffnenMit(alle);
    waehlen(tische, modus);
    ladenMit(alle.mid(rechtsVorher), alle.mid(0, rechtsVorher));
    // ">" is disabled before the click, so the expected state shows that a click in the list sets
    // ">" again and does not just keep its old state.
    ctl<QPushButton>("Button4")->setEnabled(false);

    // A plain click on the third left entry moves it at once when the limit allows. It is the name
    // at index rechtsVorher + 2 of all names.
    klickeEintrag(links(), 2);

    const QString geklickt = alle.at(rechtsVorher + 2);
    QCOMPARE(m_dlg->rechteEintraege().contains(geklickt), bewegt);
    QCOMPARE(m_dlg->linkeEintraege().contains(geklickt), !bewegt);
    QCOMPARE(rechts()->count(), rechtsVorher + (bewegt ? 1 : 0));
    QCOMPARE(ctl<QPushButton>("Button4")->isEnabled(), weiter);
    zaehlerPruefen();
}

void TestAuswahldialogListen::moveAllRightIgnoresLimitAndCaption()
{
    const QStringList alle = spielerNamen(14);
    oeffnenMit(alle);
    waehlen(2, 0);
    // ">>" moves all 14 names although the limit for 2 singles is 4, and it leaves the standard
    // caption.
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QCOMPARE(m_dlg->rechteEintraege(), alle);
    QCOMPARE(links()->count(), 0);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Gruppen zusammenstellen"));
    QVERIFY(!ctl<QPushButton>("Button4")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button5")->isEnabled());
    QVERIFY(ctl<QPushButton>("Button6")->isEnabled());
    QVERIFY(ctl<QPushButton>("Button2")->isEnabled());
    zaehlerPruefen();

    // ">" after ">>" moves nothing but tells the limit.
    ctl<QPushButton>("Button4")->setEnabled(true);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 4 Spieler auswählen"));
}

void TestAuswahldialogListen::captionBackWhenBelowLimitAgain()
{
    const QStringList alle = spielerNamen(6);
    oeffnenMit(alle);
    waehlen(2, 0);
    waehleLinks(4);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 4 Spieler auswählen"));

    // Closing and showing the dialog again keeps the warning caption. Only a move back below the
    // limit, here 4 down to 3, restores the standard caption.
    m_dlg->close();
    m_dlg->show();
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 4 Spieler auswählen"));

    klickeEintrag(rechts(), 0);
    QCOMPARE(rechts()->count(), 3);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Gruppen zusammenstellen"));
}

void TestAuswahldialogListen::captionFollowsTheLimitInForce()
{
    const QStringList alle = spielerNamen(10);
    oeffnenMit(alle);
    // With 8 on the right, the caption follows each change of limit: 8 for 2 doubles warns, 4 for
    // 2 singles warns, and 10 for 5 singles clears it.
    waehlen(2, 1);
    waehleLinks(8);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 8 Spieler auswählen"));
    QTest::mouseClick(modusknopf(0), Qt::LeftButton); // singles: 8 are above the limit of 4
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 4 Spieler auswählen"));
    QTest::mouseClick(tischknopf(5), Qt::LeftButton); // 5 tables singles: limit 10
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Gruppen zusammenstellen"));
}

// ">" is disabled while the right list is at the limit in force, and enabled again as soon as
// it is below it: after a move back, or a table count or mode with a higher limit.
void TestAuswahldialogListen::moveRightDisabledAtTheLimit()
{
    const QStringList alle = spielerNamen(8);
    oeffnenMit(alle);
    auto* weiter = ctl<QPushButton>("Button4");
    waehlen(2, 0);
    QVERIFY(weiter->isEnabled());
    waehleLinks(4);
    QTest::mouseClick(weiter, Qt::LeftButton);
    QCOMPARE(rechts()->count(), 4);
    QVERIFY(!weiter->isEnabled());
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Sie können nur 4 Spieler auswählen"));

    const struct {
        int tische;
        int modus;
        bool frei;
    } schritte[] = {{0, 1, true}, {0, 0, false}, {3, -1, true}, {2, -1, false}};
    for (const auto& s : schritte) {
        waehlen(s.tische, s.modus);
        QCOMPARE(weiter->isEnabled(), s.frei);
    }

    klickeEintrag(rechts(), 0); // one back: below the limit
    QCOMPARE(rechts()->count(), 3);
    QVERIFY(weiter->isEnabled());
    klickeEintrag(links(), 0); // a click in the left list reaches it again
    QCOMPARE(rechts()->count(), 4);
    QVERIFY(!weiter->isEnabled());

    // Loading a stored pick also sets ">": 3 on the right is below the limit and 4 reaches it.
    ladenMit(alle.mid(3), alle.mid(0, 3));
    QVERIFY(weiter->isEnabled());
    ladenMit(alle.mid(4), alle.mid(0, 4));
    QVERIFY(!weiter->isEnabled());
}

// --- moves to the left --------------------------------------------------------------------

void TestAuswahldialogListen::moveLeftAndClickInRightList()
{
    const QStringList alle = spielerNamen(8);
    oeffnenMit(alle);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);

    rechts()->clearSelection();
    rechts()->item(1)->setSelected(true);
    rechts()->item(3)->setSelected(true);
    QTest::mouseClick(ctl<QPushButton>("Button6"), Qt::LeftButton);
    // Removing names 1 and 3 from the right list moves name 2 up to index 1, the first selected
    // index, so it becomes the only selection there.
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{alle[1], alle[3]}));
    QCOMPARE(rechts()->selectedItems().size(), 1);
    QCOMPARE(rechts()->selectedItems().first()->text(), alle[2]); // now at index 1
    QVERIFY(ctl<QPushButton>("Button1")->isEnabled());
    zaehlerPruefen();

    // No limit to the left, and a plain click moves the clicked entry at once.
    waehlen(2, -1);
    klickeEintrag(rechts(), 0);
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{alle[0], alle[1], alle[3]}));
    QCOMPARE(rechts()->count(), 5);
    zaehlerPruefen();
}

// The moved names join the other list in order, each once; what was selected there stays
// selected, and nothing moved is selected.
void TestAuswahldialogListen::moveKeepsTheOtherListsSelectionAndOrder()
{
    const QStringList alle = spielerNamen(8);
    oeffnenMit(alle);
    waehlen(6, 1);
    // Even names start on the left and odd names on the right, with 6 doubles so the limit of 24
    // is not reached.
    ladenMit({alle[0], alle[2], alle[4], alle[6]}, {alle[1], alle[3], alle[5], alle[7]});
    rechts()->clearSelection();
    rechts()->item(1)->setSelected(true);
    links()->clearSelection();
    links()->item(0)->setSelected(true);
    links()->item(2)->setSelected(true);

    // Names 0 and 4 join the right list in order. Only name 3 stays selected there, since no moved
    // name is selected.
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(m_dlg->rechteEintraege(),
             (QStringList{alle[0], alle[1], alle[3], alle[4], alle[5], alle[7]}));
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{alle[2], alle[6]}));
    QCOMPARE(rechts()->selectedItems().size(), 1);
    QCOMPARE(rechts()->selectedItems().first()->text(), alle[3]);
    zaehlerPruefen();

    // And back: the left list takes them in order, its own selection kept.
    rechts()->clearSelection();
    rechts()->item(0)->setSelected(true);
    rechts()->item(5)->setSelected(true);
    // Names 1 and 7 go back and join the left list in order. Name 2, selected after the previous
    // move, stays the only selection there.
    QTest::mouseClick(ctl<QPushButton>("Button6"), Qt::LeftButton);
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{alle[0], alle[2], alle[6], alle[7]}));
    QCOMPARE(m_dlg->rechteEintraege(), (QStringList{alle[1], alle[3], alle[4], alle[5]}));
    QCOMPARE(links()->selectedItems().size(), 1);
    QCOMPARE(links()->selectedItems().first()->text(), alle[2]);
    zaehlerPruefen();
}

void TestAuswahldialogListen::moveAllLeft()
{
    const QStringList alle = spielerNamen(5);
    oeffnenMit(alle);
    waehlen(3, 1);
    ladenMit(alle.mid(0, 2), alle.mid(2));
    // "<<" returns every name and the left list ends in the original order. With the right list
    // empty, save, "<" and "<<" are disabled, while ">" stays enabled because a table count and
    // mode are chosen.
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    QCOMPARE(m_dlg->linkeEintraege(), alle);
    QCOMPARE(rechts()->count(), 0);
    QVERIFY(!ctl<QPushButton>("Button2")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button6")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button7")->isEnabled());
    QVERIFY(ctl<QPushButton>("Button4")->isEnabled());
    zaehlerPruefen();
}

void TestAuswahldialogListen::nothingSelectedMovesNothingAndSelectsFirst_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("nachRechts");
    QTest::newRow(">") << "Button4" << true;
    QTest::newRow("<") << "Button6" << false;
}

void TestAuswahldialogListen::nothingSelectedMovesNothingAndSelectsFirst()
{
    QFETCH(QString, knopf);
    QFETCH(bool, nachRechts);
    const QStringList alle = spielerNamen(6);
    oeffnenMit(alle);
    waehlen(3, 1);
    ladenMit(alle.mid(0, 3), alle.mid(3));
    QListWidget* quelle = nachRechts ? links() : rechts();
    quelle->clearSelection();

    // With nothing selected in the source list, the button moves nothing and only selects the
    // first entry of that list.
    QTest::mouseClick(m_dlg->findChild<QPushButton*>(knopf), Qt::LeftButton);

    QCOMPARE(links()->count(), 3);
    QCOMPARE(rechts()->count(), 3);
    QCOMPARE(quelle->selectedItems().size(), 1);
    QCOMPARE(quelle->selectedItems().first(), quelle->item(0));
}

void TestAuswahldialogListen::lastEntryMovedLeavesNoSelectionAndDisablesButtons()
{
    oeffnenMit(spielerNamen(1));
    waehlen(2, 1);
    waehleLinks(1);
    // Moving the only name leaves the left list empty with no selection, and ">" and ">>"
    // disabled.
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(links()->count(), 0);
    QVERIFY(links()->selectedItems().isEmpty());
    QVERIFY(!ctl<QPushButton>("Button4")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button5")->isEnabled());

    rechts()->item(0)->setSelected(true);
    // Moving it back leaves the right list empty and disables "<", "<<" and save.
    QTest::mouseClick(ctl<QPushButton>("Button6"), Qt::LeftButton);
    QCOMPARE(rechts()->count(), 0);
    QVERIFY(rechts()->selectedItems().isEmpty());
    QVERIFY(!ctl<QPushButton>("Button6")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button7")->isEnabled());
    QVERIFY(!ctl<QPushButton>("Button2")->isEnabled());
}

QTEST_MAIN(TestAuswahldialogListen)
#include "tst_auswahldialog_listen.moc"
