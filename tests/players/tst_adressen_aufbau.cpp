/*
 * Checks how the participant window is built, placed and opened, and what its Beenden and Hilfe
 * buttons call. The tests cover labels and field order, list and button texts, the window's
 * position and button layout, and the fields, list and focus after opening. Hauptflaeche and
 * Hilfeaufrufe install recording callbacks when constructed and undo that when destroyed, so a
 * test creates them on its stack and they record only during that test. init gives each test a
 * fresh window and cleanup removes it.
 */
#include "adressen_umgebung.h"
#include "core/base/programm.h"
#include "core/ui/hauptfensterdienste.h"
#include "platform/ui/help.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace
{

// Records whether Panel5 was shown or hidden through the main window's services.
struct Hauptflaeche {
    // One entry for each call of hauptflaecheSichtbar, holding the visibility that was asked for.
    QList<bool> aufrufe;
    Hauptflaeche()
    {
        HauptfensterDienste dienste;
        dienste.hauptflaecheSichtbar = [this](bool sichtbar) { aufrufe.append(sichtbar); };
        // The services are global, and the destructor installs empty ones again; copying is
        // deleted because a copy's destructor would clear them too, and the callback captures
        // this.
        hauptfensterDiensteSetzen(dienste);
    }
    ~Hauptflaeche() { hauptfensterDiensteSetzen({}); }
    Hauptflaeche(const Hauptflaeche&) = delete;
    Hauptflaeche& operator=(const Hauptflaeche&) = delete;
};

} // namespace

class TestAdressenAufbau : public QObject, private AdressenUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void entryFieldsInOrderWithTheirLabels_data();
    void entryFieldsInOrderWithTheirLabels();
    void listAndButtons();
    void placement();
    void openingEmptiesFieldsFillsSortedListAndFocusesName();
    void beendenShowsTheMainPanelAndCloses();
    void hilfeOpensTopic1050();
    void staysAboveTheMainWindow();
};

void TestAdressenAufbau::entryFieldsInOrderWithTheirLabels_data()
{
    QTest::addColumn<int>("stelle");
    QTest::addColumn<QString>("beschriftung");
    const QStringList beschriftungen{"Name",    "Vorname", "Strasse", "Plz/Ort",
                                     "Telefon", "Fax",     "Mobil",   "Email"};
    // One row per field, named after its object name, pairing kFelder[i] with the label text at
    // the same index.
    for (int i = 0; i < kFelder.size(); ++i)
        QTest::newRow(qPrintable(kFelder[i])) << i << beschriftungen[i];
}

void TestAdressenAufbau::entryFieldsInOrderWithTheirLabels()
{
    QFETCH(int, stelle);
    QFETCH(QString, beschriftung);
    m_fenster->show();
    QLineEdit* feld = edit(kFelder[stelle]);
    QVERIFY(feld != nullptr);
    QCOMPARE(feld->accessibleName(), beschriftung);
    auto* gruppe = m_fenster->findChild<QGroupBox*>("GroupBox1");
    QCOMPARE(gruppe->title(), QStringLiteral("Personendaten"));
    QVERIFY(gruppe->isAncestorOf(feld));
    QLabel* label = nullptr;
    // The label is found through its buddy, not its name; if several labels had this field as
    // buddy, the last one found would win.
    for (QLabel* l : gruppe->findChildren<QLabel*>())
        if (l->buddy() == feld)
            label = l;
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), beschriftung);
    QVERIFY(label->isVisible());
    // The same vertical centre puts label and field on one row.
    QCOMPARE(label->geometry().center().y(), feld->geometry().center().y());
    // Each field lies below the one before, so kFelder runs from top to bottom.
    if (stelle > 0)
        QVERIFY(feld->y() > edit(kFelder[stelle - 1])->y());
}

void TestAdressenAufbau::listAndButtons()
{
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Teilnehmer erfassen/ändern."));
    QCOMPARE(m_fenster->findChild<QGroupBox*>("GroupBox2")->title(),
             QStringLiteral("Bereits vorhandene Namen"));
    QCOMPARE(liste()->accessibleName(), QStringLiteral("Bereits vorhandene Namen"));
    const QStringList texte{"Speichern >>", "Beenden", "Löschen", "Hilfe"};
    // Button1 to Button4 carry these texts in order, and each needs an accessible name.
    for (int i = 0; i < texte.size(); ++i) {
        QPushButton* knopf = button(QStringLiteral("Button%1").arg(i + 1));
        QVERIFY(knopf != nullptr);
        QCOMPARE(knopf->text(), texte[i]);
        QVERIFY(!knopf->accessibleName().isEmpty());
    }
    QVERIFY(button("Button1")->isEnabled());
}

void TestAdressenAufbau::placement()
{
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // Horizontally centred on the primary screen; vertically centred and then moved 50 pixels
    // down.
    QCOMPARE(m_fenster->x(), schirm.left() + (schirm.width() - m_fenster->width()) / 2);
    QCOMPARE(m_fenster->y(), schirm.top() + (schirm.height() - m_fenster->height()) / 2 + 50);
    const int m = m_fenster->width() / 2;
    // The buttons sit around the middle m: for a window 600 wide and buttons 100 wide, m = 300
    // puts Button1 at 85, Button2 at 190, Button3 at 295 and Button4 at 400.
    QCOMPARE(button("Button1")->x(), m - 2 * button("Button1")->width() - 15);
    QCOMPARE(button("Button2")->x(), m - button("Button2")->width() - 10);
    QCOMPARE(button("Button3")->x(), m - 5);
    QCOMPARE(button("Button4")->x(), m + button("Button4")->width());
    m_fenster->show();
    const QRect innen = m_fenster->rect();
    for (QPushButton* knopf : m_fenster->findChildren<QPushButton*>())
        QVERIFY2(innen.contains(knopf->geometry()), qPrintable(knopf->objectName()));
}

void TestAdressenAufbau::openingEmptiesFieldsFillsSortedListAndFocusesName()
{
    // Mixed case, an empty surname, an empty first name and a leading umlaut: the empty surname
    // comes first, "Özdemir" falls between "Meier" and "schulz", and "schulz" precedes "Schulz".
    QVERIFY(dateiAnlegen(
        {"schulz|Eva", "Adler|Xaver", "Meier|", "Schulz|Eva", "|Hans", "Özdemir|Ali"}));
    // Old text in every field shows that opening empties them.
    for (const QString& name : kFelder)
        edit(name)->setText(QStringLiteral("alt"));
    aktivieren();
    QVERIFY(alleFelderLeer());
    QCOMPARE(listeneintraege(), (QStringList{", Hans", "Adler, Xaver", "Meier, ", "Özdemir, Ali",
                                             "schulz, Eva", "Schulz, Eva"}));
    QVERIFY(m_fenster->isVisible());
    QVERIFY(!m_fenster->isModal());
    // Opening puts the focus on the Name field.
    QCOMPARE(QApplication::focusWidget(), edit("Edit3"));
}

// Records what the window asks of the help viewer.
struct Hilfeaufrufe {
    // Help contexts the window asked to show, in order.
    QList<int> gezeigt;
    int geschlossen = 0;
    // What the show callback returns; false makes the window report the help file as missing.
    bool dateiDa = true;
    platform::HelpViewer vorher;
    Hilfeaufrufe()
    {
        // setHelpViewer returns the viewer it replaces, and the destructor puts that viewer back.
        vorher = platform::setHelpViewer({[this](const QString&, int kontext) {
                                              gezeigt.append(kontext);
                                              return dateiDa;
                                          },
                                          [this] { ++geschlossen; }});
    }
    ~Hilfeaufrufe() { platform::setHelpViewer(vorher); }
    Hilfeaufrufe(const Hilfeaufrufe&) = delete;
    Hilfeaufrufe& operator=(const Hilfeaufrufe&) = delete;
};

void TestAdressenAufbau::beendenShowsTheMainPanelAndCloses()
{
    // Both recorders exist before opening, so they catch every call Beenden makes.
    Hauptflaeche panel5;
    Hilfeaufrufe hilfe;
    m_fenster->oeffnen();
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    // Beenden asks once for the main panel to be shown and closes the help once.
    QCOMPARE(panel5.aufrufe, QList<bool>{true});
    QCOMPARE(hilfe.geschlossen, 1);
    QVERIFY(!m_fenster->isVisible());

    // Closing by the title-bar box leaves Panel5 as it is.
    m_fenster->oeffnen();
    // Closing through close() must not call hauptflaecheSichtbar a second time.
    m_fenster->close();
    QCOMPARE(panel5.aufrufe, QList<bool>{true});
}

void TestAdressenAufbau::hilfeOpensTopic1050()
{
    Hilfeaufrufe hilfe;
    // A path that does not exist; the message must name it after its first line, separated by CR
    // LF.
    Hilfedatei = QStringLiteral("/nirgends/Zorbeln-Hilfe.html");
    m_fenster->oeffnen();
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    QCOMPARE(hilfe.gezeigt, QList<int>{1050});
    QVERIFY(m_meldungen->messages().isEmpty());

    // From here on the viewer reports the file as missing, so the next click must bring up the
    // message.
    hilfe.dateiDa = false;
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    QCOMPARE(m_meldungen->lastText(),
             QStringLiteral("Hilfe-Datei nicht gefunden\r\n/nirgends/Zorbeln-Hilfe.html"));
}

// Created as the program does, by the main window: a window of its own that stays above it.
void TestAdressenAufbau::staysAboveTheMainWindow()
{
    // A visible parent, so the child's native window can get a transient parent.
    QWidget haupt;
    haupt.show();
    // haupt owns the window through its parent, and deletes it when haupt goes out of scope.
    auto* fenster = new TAdressen(&haupt);
    fenster->oeffnen();
    QVERIFY(fenster->isWindow());
    QCOMPARE(fenster->windowType(), Qt::Dialog);
    QVERIFY(fenster->windowHandle());
    // With the main window's native window as transient parent, the dialog stays above it.
    QCOMPARE(fenster->windowHandle()->transientParent(), haupt.windowHandle());
    QVERIFY(!fenster->isModal());
}

QTEST_MAIN(TestAdressenAufbau)
#include "tst_adressen_aufbau.moc"
