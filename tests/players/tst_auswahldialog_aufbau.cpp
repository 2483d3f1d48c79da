/*
 * Tests the layout of the dialog for putting groups together and what its opening does. Each test
 * works on a fresh dialog that init() builds through anlegen() and cleanup() removes through
 * abbauen(). The layout tests check names, captions, accessible names, fonts and positions of the
 * controls. The opening tests write a participants file or leave an unreadable one, open the
 * dialog with oeffnen() and then check the two lists, the radio buttons, the stored options, the
 * hint line and the messages shown.
 */
#include "auswahldialog_umgebung.h"
#include "core/base/optionen.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TestAuswahldialogAufbau : public QObject, private AuswahldialogUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void everyControlWithItsNameAndAccessibleName();
    void moveButtonsInOneColumnBetweenTheLists();
    void twoIndependentRadioGroupsNoneChosenAtFirst();
    void placementCentredAndFiftyBelow();
    void openingFillsLeftListSortedAndHidesPanel();
    void openingKeepsTheStoredModeAndShowsIt();
    void escapeKeepsTheDialogAndItsPicks();
    void unreadableParticipantFileIsNamed();
};

// --- layout -------------------------------------------------------------------------------

void TestAuswahldialogAufbau::everyControlWithItsNameAndAccessibleName()
{
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Gruppen zusammenstellen"));
    const struct {
        const char* name;
        const char* text;
    } knoepfe[] = {{"Button1", "Auswahl laden"},
                   {"Button2", "Auswahl speichern"},
                   {"Button3", "Beenden"},
                   {"Button4", ">"},
                   {"Button5", ">>"},
                   {"Button6", "<"},
                   {"Button7", "<<"}};
    // Every move and file button must have an accessible name and must not be auto-default, so
    // Return in a list does not press one of them.
    for (const auto& k : knoepfe) {
        auto* b = ctl<QPushButton>(k.name);
        QCOMPARE(b->text(), QString::fromUtf8(k.text));
        QVERIFY2(!b->accessibleName().isEmpty(), k.name);
        QVERIFY2(!b->autoDefault(), k.name);
    }
    const struct {
        const char* name;
        const char* text;
    } radios[] = {{"RadioButton7", "Einzelspiele"}, {"RadioButton8", "Doppelspiele"},
                  {"RadioButton1", "2 Tische"},     {"RadioButton4", "3 Tische"},
                  {"RadioButton2", "4 Tische"},     {"RadioButton5", "5 Tische"},
                  {"RadioButton3", "6 Tische"}};
    for (const auto& r : radios) {
        QCOMPARE(ctl<QRadioButton>(r.name)->text(), QString::fromUtf8(r.text));
        QCOMPARE(ctl<QRadioButton>(r.name)->accessibleName(), QString::fromUtf8(r.text));
    }
    // The table buttons run 2, 3, 4, 5, 6 through RadioButton1, 4, 2, 5, 3, so no sixth table
    // button may exist.
    QVERIFY(!m_dlg->findChild<QRadioButton*>(QStringLiteral("RadioButton6")));
    QCOMPARE(ctl<QLabel>("ScrLabel")->text(), QStringLiteral("Noch vorhandene Spieler"));
    QCOMPARE(ctl<QLabel>("DstLabel")->text(), QStringLiteral("Ausgewählte Spieler"));
    // The counts and the hint line are heard by what they show, with what they are as their
    // description.
    for (const char* name : {"Label1", "Label3", "Label6"}) {
        // For each label, the accessible name must equal the shown text and the description must
        // not be empty, so a screen reader reads out the current count or hint first.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ctl<QLabel>(name));
        QCOMPARE(zugang->text(QAccessible::Name), ctl<QLabel>(name)->text());
        QVERIFY2(!zugang->text(QAccessible::Description).isEmpty(), name);
    }
    // Both lists allow extended selection, so Shift and Ctrl clicks can pick several entries for
    // one move.
    for (QListWidget* liste : {links(), rechts()}) {
        QCOMPARE(liste->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(!liste->accessibleName().isEmpty());
        QVERIFY(liste->font().bold());
        QCOMPARE(liste->font().pixelSize(), 12);
    }
    // The hint line spans the whole width, its text centred.
    auto* hinweis = ctl<QLabel>("Label1");
    QCOMPARE(hinweis->x(), 0);
    QCOMPARE(hinweis->width(), m_dlg->width());
    QVERIFY(hinweis->alignment() & Qt::AlignHCenter);
    QVERIFY(hinweis->font().bold());
}

void TestAuswahldialogAufbau::moveButtonsInOneColumnBetweenTheLists()
{
    // The expected order from top to bottom is "<", "<<", ">", ">>". Each button must start below
    // the bottom of the one above it and lie strictly between the right edge of the left list and
    // the left edge of the right list.
    const char* vonObenNachUnten[] = {"Button6", "Button7", "Button4", "Button5"};
    int oben = -1;
    for (const char* name : vonObenNachUnten) {
        auto* b = ctl<QPushButton>(name);
        QCOMPARE(b->x(), ctl<QPushButton>("Button6")->x());
        QVERIFY2(b->y() > oben, name);
        QVERIFY2(b->geometry().left() > links()->geometry().right(), name);
        QVERIFY2(b->geometry().right() < rechts()->geometry().left(), name);
        oben = b->geometry().bottom();
    }
}

void TestAuswahldialogAufbau::twoIndependentRadioGroupsNoneChosenAtFirst()
{
    for (int tische = 2; tische <= 6; ++tische)
        QVERIFY(!tischknopf(tische)->isChecked());
    QVERIFY(!modusknopf(0)->isChecked());
    QVERIFY(!modusknopf(1)->isChecked());

    // Choosing a table count and a mode checks one button in each group. A second choice unchecks
    // only the other button of its own group, so the two groups do not affect each other.
    waehlen(4, 1);
    QVERIFY(tischknopf(4)->isChecked());
    QVERIFY(modusknopf(1)->isChecked());
    waehlen(2, 0);
    QVERIFY(tischknopf(2)->isChecked());
    QVERIFY(!tischknopf(4)->isChecked());
    QVERIFY(modusknopf(0)->isChecked());
    QVERIFY(!modusknopf(1)->isChecked());
}

void TestAuswahldialogAufbau::placementCentredAndFiftyBelow()
{
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // The dialog is centred on the primary screen and then moved 50 pixels down. For example, a
    // 1080 high screen and a 400 high dialog give y = 340 + 50 = 390.
    QCOMPARE(m_dlg->x(), schirm.left() + (schirm.width() - m_dlg->width()) / 2);
    QCOMPARE(m_dlg->y(), schirm.top() + (schirm.height() - m_dlg->height()) / 2 + 50);
    const int m = m_dlg->width() / 2;
    auto* laden = ctl<QPushButton>("Button1");
    auto* speichern = ctl<QPushButton>("Button2");
    // The three bottom buttons are placed from the middle m of the dialog. With a dialog 600 wide
    // and buttons 80 wide, m = 300, so load sits at 300 - 120 - 15 = 165, save at 300 - 40 - 10 =
    // 250 and quit at 300 + 40 - 5 = 335.
    QCOMPARE(laden->x(), m - int(1.5 * laden->width()) - 15);
    QCOMPARE(speichern->x(), m - speichern->width() / 2 - 10);
    QCOMPARE(ctl<QPushButton>("Button3")->x(), m + speichern->width() / 2 - 5);
    // The buttons must not cover each other.
    QVERIFY(laden->geometry().right() < speichern->x());
    QVERIFY(speichern->geometry().right() < ctl<QPushButton>("Button3")->x());
}

// --- opening ------------------------------------------------------------------------------

void TestAuswahldialogAufbau::openingFillsLeftListSortedAndHidesPanel()
{
    // The names are first and last name joined with surrounding spaces trimmed. An empty first
    // name leaves only the surname, and two empty names give an empty entry. Duplicates stay. The
    // sort is case-sensitive, so "Becker" comes before "hans Meier" because "B" precedes "h".
    teilnehmerSchreiben(QList<QPair<QString, QString>>{
        {"hans", "Meier"}, {"Anna", " Zorn "}, {"", "Becker"}, {"Anna", "Zorn"}, {"", ""}});
    // Opening sets Auswahlquelle from 0 to 1, hides the main window and empties its label1.
    Optionen.Auswahlquelle = 0;
    m_dlg->oeffnen();
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_haupt->sichtbar());
    QVERIFY(m_haupt->label1->text().isEmpty());
    QCOMPARE(Optionen.Auswahlquelle, 1);
    QCOMPARE(m_dlg->linkeEintraege(),
             (QStringList{"", "Anna Zorn", "Anna Zorn", "Becker", "hans Meier"}));
    QVERIFY(m_dlg->rechteEintraege().isEmpty());
    QVERIFY(!ctl<QPushButton>("Button2")->isEnabled());
    for (const char* name : {"Button1", "Button5", "Button6", "Button7"})
        QVERIFY2(ctl<QPushButton>(name)->isEnabled(), name);
    // No table count chosen yet: ">" waits for one and the hint line says so.
    QVERIFY(!ctl<QPushButton>("Button4")->isEnabled());
    QCOMPARE(ctl<QLabel>("Label1")->text(),
             QStringLiteral("Bitte zuerst die Anzahl der Tische wählen."));
    zaehlerPruefen();
    // The left list must hold keyboard focus once the dialog window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QCOMPARE(QApplication::focusWidget(), links());
}

void TestAuswahldialogAufbau::openingKeepsTheStoredModeAndShowsIt()
{
    // A second oeffnen() empties the right list again but keeps the mode and the table button that
    // were chosen.
    oeffnenMit(spielerNamen(3));
    waehlen(3, 1);
    QCOMPARE(Optionen.Spielmodus, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QCOMPARE(rechts()->count(), 3);

    m_dlg->oeffnen(); // a second opening: right list empty again, the mode as it was
    QCOMPARE(Optionen.Spielmodus, 1);
    QVERIFY(modusknopf(1)->isChecked());
    QVERIFY(tischknopf(3)->isChecked());
    QCOMPARE(links()->count(), 3);
    QCOMPARE(rechts()->count(), 0);
    zaehlerPruefen();

    // After a restart no button is checked yet: the stored mode checks its own, silently.
    for (const int gespeichert : {1, 0}) {
        Optionen.Spielmodus = gespeichert;
        QVERIFY(optionen_speichern());
        m_dlg = std::make_unique<TDualListDlg>();
        QVERIFY(!modusknopf(0)->isChecked() && !modusknopf(1)->isChecked());
        m_dlg->oeffnen();
        QCOMPARE(Optionen.Spielmodus, gespeichert);
        QVERIFY(modusknopf(gespeichert)->isChecked());
        QVERIFY(!modusknopf(1 - gespeichert)->isChecked());
        QCOMPARE(gespeicherterSpielmodus(), gespeichert);
        QCOMPARE(links()->count(), 3);
    }
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestAuswahldialogAufbau::escapeKeepsTheDialogAndItsPicks()
{
    oeffnenMit(spielerNamen(6));
    waehlen(2, 1);
    waehleLinks(3);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(rechts()->count(), 3);
    for (QWidget* ziel : {static_cast<QWidget*>(rechts()), static_cast<QWidget*>(links()),
                          static_cast<QWidget*>(m_dlg.get())}) {
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Escape);
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(rechts()->count(), 3);
        QCOMPARE(links()->count(), 3);
    }
    QVERIFY(!m_haupt->sichtbar());
}

void TestAuswahldialogAufbau::unreadableParticipantFileIsNamed()
{
    // A directory in place of Adressen.adr makes the participants file unreadable. Opening still
    // shows the dialog, with an empty left list and exactly one message naming the file.
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("Adressen.adr")));
    m_dlg->oeffnen();
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(links()->count(), 0);
    zaehlerPruefen();
    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht gelesen werden")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("Adressen.adr")));

    // Switching the mode reads the file again and says so again; a missing file says nothing.
    waehlen(2, 1);
    QCOMPARE(m_meldungen->messages().size(), 2);
    QVERIFY(QDir(m_ordner->path()).rmdir(QStringLiteral("Adressen.adr")));
    // Mode 0 is chosen after the directory is removed, so the file is missing. The message count
    // must stay at 2.
    waehlen(0, 0);
    QCOMPARE(m_meldungen->messages().size(), 2);
    QCOMPARE(links()->count(), 0);
}

QTEST_MAIN(TestAuswahldialogAufbau)
#include "tst_auswahldialog_aufbau.moc"
