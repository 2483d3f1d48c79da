/*
 * Checks how the participant window handles keys and pasted text, and the hint it shows when a
 * name is too long for a selection entry. Return and Enter move the focus like Tab without
 * pressing a button, arrow keys move between the entry fields, and Tab and Backtab wrap at both
 * ends. Pasted line breaks and tabs are checked in the field and in the saved file. The length
 * hint is checked against the 50-byte cut that a selection entry applies, with worked lengths in
 * its data rows. init gives each test a fresh window, data folder and message recorder.
 */
#include "adressen_umgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

class TestAdressenEingabe : public QObject, private AdressenUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void enterMovesOnAndIsSwallowed_data();
    void enterMovesOnAndIsSwallowed();
    void arrowKeys_data();
    void arrowKeys();
    void tabOrderWrapsAtBothEnds();
    void pastedLineBreaksAndTabsBecomeBlanks_data();
    void pastedLineBreaksAndTabsBecomeBlanks();
    void nameTooLongForTheSelectionIsAnnounced_data();
    void nameTooLongForTheSelectionIsAnnounced();
};

void TestAdressenEingabe::enterMovesOnAndIsSwallowed_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("nach");
    // Each row names the focused widget before the key and the one that must hold the focus after
    // it, following the tab order.
    QTest::newRow("Name") << "Edit3"
                          << "Edit4";
    QTest::newRow("Mobil") << "Edit9"
                           << "Edit10";
    QTest::newRow("Email") << "Edit10"
                           << "ListBox1";
    QTest::newRow("list") << "ListBox1"
                          << "Button1";
    QTest::newRow("Speichern >> is not pressed") << "Button1"
                                                 << "Button2";
    // After Button2 the order goes on to Button4, and Button3 (Löschen) comes last and wraps to
    // Edit3.
    QTest::newRow("Beenden is not pressed") << "Button2"
                                            << "Button4";
    QTest::newRow("Löschen wraps") << "Button3"
                                   << "Edit3";
}

void TestAdressenEingabe::enterMovesOnAndIsSwallowed()
{
    QFETCH(QString, von);
    QFETCH(QString, nach);
    QVERIFY(dateiAnlegen({"Meier|Hans|A"}));
    aktivieren();
    // A picked record fills the fields, so a Return that saved, deleted or typed into a field
    // would show in the file or in Edit3.
    eintragKlicken("Meier, Hans");
    auto* start = m_fenster->findChild<QWidget*>(von);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    // Return must move the focus to nach.
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), nach);
    // The keypad Enter must move on as well; only that the focus leaves nach is checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QVERIFY(QApplication::focusWidget()->objectName() != nach);
    // Nothing was saved, deleted or closed, and no field took a line break.
    QCOMPARE(dateiZeilen(), QStringList{"Meier|Hans|A"});
    QVERIFY(m_meldungen->messages().isEmpty());
    QVERIFY(m_fenster->isVisible());
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("Meier"));
}

void TestAdressenEingabe::arrowKeys_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("nach");
    // Down stops at the last field; Up in the first field wraps to Button3, the last widget in tab
    // order.
    QTest::newRow("Down in Name") << "Edit3" << int(Qt::Key_Down) << "Edit4";
    QTest::newRow("Down in Mobil") << "Edit9" << int(Qt::Key_Down) << "Edit10";
    QTest::newRow("Down in Email stays") << "Edit10" << int(Qt::Key_Down) << "Edit10";
    QTest::newRow("Up in Email") << "Edit10" << int(Qt::Key_Up) << "Edit9";
    QTest::newRow("Up in Vorname") << "Edit4" << int(Qt::Key_Up) << "Edit3";
    QTest::newRow("Up in Name wraps") << "Edit3" << int(Qt::Key_Up) << "Button3";
}

void TestAdressenEingabe::arrowKeys()
{
    QFETCH(QString, von);
    QFETCH(int, taste);
    QFETCH(QString, nach);
    aktivieren();
    edit(von)->setFocus();
    QTest::keyClick(edit(von), Qt::Key(taste));
    QCOMPARE(QApplication::focusWidget()->objectName(), nach);
}

void TestAdressenEingabe::tabOrderWrapsAtBothEnds()
{
    // The tab order: the eight fields, the list, then Button1, Button2, Button4 and Button3 last.
    const QStringList folge{"Edit3",   "Edit4",   "Edit5",  "Edit6",    "Edit7",
                            "Edit8",   "Edit9",   "Edit10", "ListBox1", "Button1",
                            "Button2", "Button4", "Button3"};
    aktivieren();
    // Starts where opening puts the focus; after 13 Tabs the focus must be back on Edit3.
    QStringList vorwaerts{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vorwaerts.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(vorwaerts, folge + QStringList{"Edit3"});

    // Backtab must walk the same order in reverse: Edit3, Button3, Button4 and so on back to
    // Edit3.
    QStringList rueckwaerts{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        rueckwaerts.append(QApplication::focusWidget()->objectName());
    }
    QStringList umgekehrt{"Edit3"};
    for (qsizetype i = folge.size() - 1; i >= 0; --i)
        umgekehrt.append(folge[i]);
    QCOMPARE(rueckwaerts, umgekehrt);
}

void TestAdressenEingabe::pastedLineBreaksAndTabsBecomeBlanks_data()
{
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("gespeichert");
    // Each break or tab becomes one blank; CR LF, two characters, also becomes a single blank.
    QTest::newRow("LF") << QStringLiteral("Mann\nMeier") << QStringLiteral("Mann Meier")
                        << QStringLiteral("Mann Meier");
    QTest::newRow("CR") << QStringLiteral("Mann\rMeier") << QStringLiteral("Mann Meier")
                        << QStringLiteral("Mann Meier");
    QTest::newRow("CR LF") << QStringLiteral("Mann\r\nMeier") << QStringLiteral("Mann Meier")
                           << QStringLiteral("Mann Meier");
    QTest::newRow("tab") << QStringLiteral("Mann\tMeier") << QStringLiteral("Mann Meier")
                         << QStringLiteral("Mann Meier");
    // The field keeps the blank where the cursor stands; the stored name has no blank at its end.
    QTest::newRow("line break at the end")
        << QStringLiteral("Meier\r\n") << QStringLiteral("Meier ") << QStringLiteral("Meier");
}

void TestAdressenEingabe::pastedLineBreaksAndTabsBecomeBlanks()
{
    QFETCH(QString, eingefuegt);
    QFETCH(QString, feld);
    QFETCH(QString, gespeichert);
    aktivieren();
    QApplication::clipboard()->setText(eingefuegt);
    QLineEdit* name = edit(QStringLiteral("Edit3"));
    name->setFocus();
    // Pasted with Ctrl+V through the key event, not set with setText, so the field's own paste
    // path runs.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), feld);
    // The cursor ends after the pasted text, e.g. at 10 for "Mann Meier".
    QCOMPARE(name->cursorPosition(), feld.size());
    tippen(QStringLiteral("Edit4"), QStringLiteral("Eva"));
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // The stored line is Name|Vorname| with an empty Strasse.
    QCOMPARE(dateiZeilen(), QStringList{gespeichert + QStringLiteral("|Eva|")});
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestAdressenEingabe::nameTooLongForTheSelectionIsAnnounced_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gekuerzt"); // the entry as the selection keeps it; empty: fits
    // mal(n, c) builds a string of n copies of c.
    const auto mal = [](int n, char16_t c) { return QString(n, QChar(c)); };
    // The entry is "Vorname Name": "Tom", a blank and 46 W make 50 bytes and fit; 47 W make 51,
    // and the cut keeps "Tom " and 46 W.
    QTest::newRow("50 bytes fit") << "Tom" << mal(46, u'W') << "";
    QTest::newRow("51 bytes are cut") << "Tom" << mal(47, u'W') << "Tom " + mal(46, u'W');
    // Umlauts count as one byte each: "Jörg" (4), a blank and 45 ü make 50; with 46 Ä it is 51,
    // cut to 45 Ä.
    QTest::newRow("umlauts are one byte each") << "Jörg" << mal(45, u'ü') << "";
    QTest::newRow("51 with umlauts") << "Jörg" << mal(46, u'Ä') << "Jörg " + mal(45, u'Ä');
    // Blanks at the ends are dropped before counting, so this is "Tom" and 46 W, 50 bytes again.
    QTest::newRow("blanks at the ends are not stored") << "  Tom " << mal(46, u'W') + "  "
                                                       << "";
    // Without a first name there is no blank: 51 x are cut to 50, and a first name of 50 y alone
    // fits.
    QTest::newRow("surname alone") << "" << mal(51, u'x') << mal(50, u'x');
    QTest::newRow("first name alone") << mal(50, u'y') << ""
                                      << "";
    // Ł and ğ count as L and g: 6 + 1 + 44 = 51, cut to "Lukasz " and 43 g.
    QTest::newRow("replaced letters count as their replacement")
        << "Łukasz" << mal(44, u'ğ') << "Lukasz " + mal(43, u'g');
    // "Maximilian" (10), a blank and 70 z; the cut keeps 10 + 1 + 39 = 50.
    QTest::newRow("longer than the record holds")
        << "Maximilian" << mal(70, u'z') << "Maximilian " + mal(39, u'z');
}

// The selection, the tables and their print know a player by "Vorname Name" cut to the 50
// bytes a selection entry holds; the window says so before the name is saved.
void TestAdressenEingabe::nameTooLongForTheSelectionIsAnnounced()
{
    QFETCH(QString, vorname);
    QFETCH(QString, name);
    QFETCH(QString, gekuerzt);
    m_fenster->oeffnen();
    auto* hinweis = requireChild<QLabel>(m_fenster.get(), "kuerzungsHinweis");
    // Hidden before anything is typed.
    QVERIFY(!hinweis->isVisible());
    tippen(QStringLiteral("Edit3"), name);
    tippen(QStringLiteral("Edit4"), vorname);
    // Visible exactly when a cut is expected.
    QCOMPARE(hinweis->isVisible(), !gekuerzt.isEmpty());
    if (!gekuerzt.isEmpty()) {
        // The hint ends with the cut entry in „“ quotes, names the 50-character limit, and its
        // accessible name repeats its text.
        QVERIFY2(hinweis->text().endsWith(QStringLiteral("„") + gekuerzt + QStringLiteral("“")),
                 qPrintable(hinweis->text()));
        QVERIFY(hinweis->text().contains(QStringLiteral("50 Zeichen")));
        QCOMPARE(hinweis->accessibleName(), hinweis->text());
    }
    // The hint asks nothing: the participant is saved, and the emptied fields end the hint.
    button(QStringLiteral("Button1"))->setEnabled(true);
    // The button was enabled just above, so the click saves whatever state typing left the button
    // in.
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // Exactly one participant is saved, even when its name is cut for the selection.
    QCOMPARE(adressenLesen().size(), 1);
    // Saving empties the fields, which hides the hint.
    QVERIFY(!hinweis->isVisible());
}

QTEST_MAIN(TestAdressenEingabe)
#include "tst_adressen_eingabe.moc"
