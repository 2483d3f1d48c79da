// The result windows laid out: the controls of each design, the bar and its commands, the
// pictures and the names on work areas from 1024 x 560 to 2560 x 1400.
#include "common/testsupport.h"
#include "ergebnishilfe.h"

#include "draw/logic/ziehung.h"
#include "printing/ui/tischdruckfenster.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

class TestErgebnisfensterAufbau : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The print command, as the program hands it in at start.
    void initTestCase() { setTischdruck(tischbelegungDrucken); }
    void everyControlOfTheDesign_data();
    void everyControlOfTheDesign();
    void fillsTheWorkAreaWithButtonsByTheFormula_data();
    void fillsTheWorkAreaWithButtonsByTheFormula();
    void namesStayReadable_data();
    void namesStayReadable();
    void namesThatFitAreNeverCut();
    void picturesGrowWithTheWorkArea_data();
    void picturesGrowWithTheWorkArea();
    void commandsStandRightOfTheButtons_data();
    void commandsStandRightOfTheButtons();
};

// Each row gives the table count, the window title, panel:picture pairs, each table's six name
// labels in place order, and the caption labels that must read Tisch 1, Tisch 2 and so on; TForm5
// has no caption labels.
void TestErgebnisfensterAufbau::everyControlOfTheDesign_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("panels");   // panel:picture pairs
    QTest::addColumn<QString>("labels");   // name labels, table by table TL TC TR BL BC BR
    QTest::addColumn<QString>("captions"); // caption labels
    QTest::newRow("TForm8")
        << 2 << "Spieler für 2 Tische auswählen"
        << "Panel3:Image1 Panel4:Image2"
        << "Label1 Label11 Label2 Label3 Label12 Label4 Label5 Label13 Label6 Label7 Label14 Label8"
        << "Label9 Label10";
    QTest::newRow("TForm7")
        << 3 << "Spieler für 3 Tische auswählen"
        << "Panel8:Image4 Panel9:Image5 Panel12:Image9"
        << "Label19 Label1 Label18 Label20 Label2 Label17 Label16 Label3 Label15 Label14 Label4 "
           "Label13 Label31 Label5 Label32 Label33 Label6 Label34"
        << "Label11 Label12 Label35";
    QTest::newRow("TForm5")
        << 4 << "Spieler für 4 Tische auswählen"
        << "Panel11:Image7 Panel10:Image1 Panel13:Image10 Panel14:Image11"
        << "Label22 Label1 Label23 Label21 Label2 Label24 Label25 Label3 Label26 Label27 Label4 "
           "Label28 Label44 Label5 Label43 Label45 Label6 Label42 Label41 Label7 Label40 Label39 "
           "Label8 Label38"
        << "";
    // The five- and six-table designs share their first 30 name labels, and the six-table row adds
    // six more for table 6.
    const QString fuenf = QStringLiteral("Label22 Label1 Label23 Label21 Label2 Label24 Label25 "
                                         "Label3 Label26 Label27 Label4 Label28 Label44 "
                                         "Label5 Label43 Label45 Label6 Label42 Label41 Label7 "
                                         "Label40 Label39 Label8 Label38 Label12 Label14 "
                                         "Label11 Label13 Label15 Label10");
    QTest::newRow("TForm55")
        << 5 << "Spieler für 5 Tische auswählen"
        << "Panel11:Image7 Panel10:Image6 Panel13:Image10 Panel14:Image11 Panel2:Image1" << fuenf
        << "Label30 Label29 Label37 Label36 Label9";
    QTest::newRow("TForm66") << 6 << "Spieler für 6 Tische auswählen"
                             << "Panel11:Image7 Panel10:Image6 Panel13:Image10 Panel14:Image11 "
                                "Panel2:Image1 Panel3:Image2"
                             << fuenf + QStringLiteral(
                                            " Label20 Label31 Label19 Label18 Label32 Label17")
                             << "Label30 Label29 Label37 Label36 Label9 Label16";
}

// At the design size, checks that each table panel is 300 x 180 with its picture filling it and
// that namensLabel maps every table and place to the named label. It also checks that the three
// design buttons keep their captions and that every child widget has an accessible name.
void TestErgebnisfensterAufbau::everyControlOfTheDesign()
{
    QFETCH(int, tische);
    QFETCH(QString, titel);
    QFETCH(QString, panels);
    QFETCH(QString, labels);
    QFETCH(QString, captions);
    auto fenster = fensterFuer(tische);
    QCOMPARE(fenster->windowTitle(), titel);
    QCOMPARE(fenster->tische().zahl(), tische);
    fenster->show();
    fenster->resize(1100, 700); // the design's size: smaller work areas shrink the pictures

    const QStringList paare = panels.split(QLatin1Char(' '));
    QCOMPARE(paare.size(), tische);
    for (const QString& paar : paare) {
        auto* panel = fenster->findChild<QFrame*>(paar.section(QLatin1Char(':'), 0, 0));
        QVERIFY2(panel, qPrintable(paar));
        QCOMPARE(panel->size(), QSize(300, 180));
        auto* bild = panel->findChild<QWidget*>(paar.section(QLatin1Char(':'), 1, 1));
        QVERIFY2(bild, qPrintable(paar));
        QCOMPARE(bild->geometry(), QRect(0, 0, 300, 180));
        QVERIFY(!bild->accessibleName().isEmpty());
    }
    const QStringList namen = labels.split(QLatin1Char(' '));
    QCOMPARE(namen.size(), 6 * tische);
    for (int i = 0; i < namen.size(); ++i)
        QCOMPARE(fenster->namensLabel(i / 6 + 1, Platz(i % 6))->objectName(), namen.at(i));
    const QStringList titelLabels = captions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < titelLabels.size(); ++i)
        QCOMPARE(text(*fenster, qPrintable(titelLabels.at(i))),
                 QStringLiteral("Tisch %1").arg(i + 1));
    // The four-table design also contains a frame named Panel2, though it is not one of its listed
    // table panels.
    if (tische == 4)
        QVERIFY(fenster->findChild<QFrame*>(QStringLiteral("Panel2")));

    QCOMPARE(knopf(*fenster, "Button1")->text(), QStringLiteral("Beenden"));
    QCOMPARE(knopf(*fenster, "Button2")->text(), QStringLiteral("Spieler neu mischen."));
    QCOMPARE(knopf(*fenster, "Button3")->text(), QStringLiteral("Namen löschen"));
    for (QWidget* w : fenster->findChildren<QWidget*>())
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

// Bar height per table count: 50 pixels for four tables, 45 for all the others.
void TestErgebnisfensterAufbau::fillsTheWorkAreaWithButtonsByTheFormula_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("leiste");
    QTest::newRow("2") << 2 << 45;
    QTest::newRow("3") << 3 << 45;
    QTest::newRow("4") << 4 << 50;
    QTest::newRow("5") << 5 << 45;
    QTest::newRow("6") << 6 << 45;
}

// The window opens on the primary screen's available geometry, and after each resize the three
// buttons share one width w of at least 110, placed around the centre c. At 1366 with w = 110: c =
// 683, Button1 at 683 - 165 - 15 = 503, Button2 at 683 - 55 - 10 = 618, Button3 at 683 + 55 - 5 =
// 733, with gaps between them.
void TestErgebnisfensterAufbau::fillsTheWorkAreaWithButtonsByTheFormula()
{
    QFETCH(int, tische);
    QFETCH(int, leiste);
    auto fenster = fensterFuer(tische);
    QCOMPARE(fenster->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    fenster->show();
    for (const QSize groesse : {QSize(1366, 728), QSize(1920, 1040)}) {
        fenster->resize(groesse);
        QCOMPARE(fenster->size(), groesse);
        auto* b1 = knopf(*fenster, "Button1");
        auto* b2 = knopf(*fenster, "Button2");
        auto* b3 = knopf(*fenster, "Button3");
        const int w = b1->width();
        QVERIFY(w >= 110);
        QCOMPARE(b2->width(), w);
        QCOMPARE(b3->width(), w);
        const int c = groesse.width() / 2;
        QCOMPARE(b1->x(), c - int(std::trunc(1.5 * w)) - 15);
        QCOMPARE(b2->x(), c - w / 2 - 10);
        QCOMPARE(b3->x(), c + w / 2 - 5);
        QVERIFY(b1->geometry().right() < b2->x() && b2->geometry().right() < b3->x());
        QVERIFY(b1->fontMetrics().horizontalAdvance(b2->text()) < w); // the caption fits
        // The buttons' parent is the bar, which spans the full width at the bottom of the window.
        auto* bar = b1->parentWidget();
        QCOMPARE(bar->geometry(), QRect(0, groesse.height() - leiste, groesse.width(), leiste));
    }
}

// Six work areas, each with every table count from kMinTische to kMaxTische in doubles and in
// singles, plus one extra row per area with 7 players on two tables in doubles.
void TestErgebnisfensterAufbau::namesStayReadable_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("spielmodus");
    QTest::addColumn<QSize>("groesse");
    // 1024 x 560 and 1024 x 600: the work area of a 1024 x 600 screen with and without a panel.
    for (const QSize g : {QSize(1366, 728), QSize(1920, 1040), QSize(1100, 700), QSize(2560, 1400),
                          QSize(1024, 600), QSize(1024, 560)}) {
        const QByteArray s = QByteArray::number(g.width()) + "x" + QByteArray::number(g.height());
        for (int t = kMinTische; t <= kMaxTische; ++t) {
            QTest::addRow("%d tables doubles %s", t, s.constData()) << t << 1 << g;
            QTest::addRow("%d tables singles %s", t, s.constData()) << t << 0 << g;
        }
        QTest::addRow("2 tables, doubles, one against two %s", s.constData()) << 2 << 2 << g;
    }
}

// Fills the tables with 50-character names. Every shown name must be whole, or cut with an
// ellipsis to more than 8 characters, and at least one text line high. Panels, names and captions
// must lie inside the window, above the bar and clear of each other.
void TestErgebnisfensterAufbau::namesStayReadable()
{
    QFETCH(int, tische);
    QFETCH(int, spielmodus);
    QFETCH(QSize, groesse);
    TempDataFolder folder;
    MessageRecorder messages;
    // Mode 2 in this table stands for doubles with 3 players at the last table.
    vorbereiten(spielmodus == 2 ? kDoppel : spielmodus);
    // Players needed: 7 for the extra row, otherwise 4 per table in doubles and 2 in singles; for
    // example, 3 tables in doubles take 12.
    const int anzahl = spielmodus == 2 ? 7 : (spielmodus == kDoppel ? 4 : 2) * tische;
    auto fenster = fensterFuer(tische);
    fenster->show();
    fenster->resize(groesse);
    QCOMPARE(fenster->size(), groesse);
    auswahlVon(spieler(anzahl, 50)); // every name 50 characters long
    personen_zuweisen(tische);

    const QRect innen = fenster->rect();
    QList<QRect> belegt; // panels, name plates and caption labels in window coordinates
    QList<QString> wer;
    // Only panels whose sole child widget is the picture count as table panels.
    for (QFrame* panel :
         fenster->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d+$")))) {
        if (panel->findChildren<QWidget*>().size() != 1) // the container and the bar
            continue;
        belegt << QRect(panel->mapTo(fenster.get(), QPoint(0, 0)), panel->size());
        wer << panel->objectName();
    }
    QCOMPARE(belegt.size(), tische);
    int gezeigteNamen = 0;
    for (int t = 1; t <= tische; ++t) {
        for (int p = 0; p < kPlaetzeJeTisch; ++p) {
            auto* label = static_cast<NamensLabel*>(fenster->namensLabel(t, Platz(p)));
            // An unused place must be hidden rather than shown as an empty plate.
            if (label->text().isEmpty()) {
                QVERIFY(label->isHidden());
                continue;
            }
            ++gezeigteNamen;
            const QString sichtbar = label->sichtbarerText();
            QVERIFY2(sichtbar == label->text().trimmed() ||
                         (sichtbar.endsWith(QChar(0x2026)) && sichtbar.size() > 8),
                     qPrintable(sichtbar));
            QVERIFY(label->height() >= label->fontMetrics().height());
            belegt << QRect(label->mapTo(fenster.get(), QPoint(0, 0)), label->size());
            wer << label->objectName();
        }
    }
    // All 7 players of the extra row are shown, and elsewhere every chosen player appears.
    QCOMPARE(gezeigteNamen, spielmodus == 2 ? 7 : anzahl);
    // Caption labels are found by their text, since their object names differ between designs.
    for (QLabel* titel : fenster->findChildren<QLabel*>()) {
        if (titel->text().startsWith(QStringLiteral("Tisch "))) {
            belegt << QRect(titel->mapTo(fenster.get(), QPoint(0, 0)), titel->size());
            wer << titel->objectName();
        }
    }
    // The bar's top edge is the lowest point any table element may reach.
    const int leiste = knopf(*fenster, "Button1")->parentWidget()->y();
    for (int i = 0; i < belegt.size(); ++i) {
        QVERIFY2(innen.contains(belegt.at(i)) && belegt.at(i).bottom() < leiste,
                 qPrintable(wer.at(i)));
        for (int j = i + 1; j < belegt.size(); ++j)
            QVERIFY2(!belegt.at(i).intersects(belegt.at(j)),
                     qPrintable(wer.at(i) + QStringLiteral(" overlaps ") + wer.at(j)));
    }
}

// Eight real names of ordinary length are drawn five times into the six-table window at 1366 x
// 728; every shown name must appear in full, whichever place it lands on.
void TestErgebnisfensterAufbau::namesThatFitAreNeverCut()
{
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    TForm66 fenster;
    fenster.show();
    fenster.resize(1366, 728);
    auswahlVon({QStringLiteral("Uwe Schröder"), QStringLiteral("Jan Wojcik"),
                QStringLiteral("Anna Schulze"), QStringLiteral("Dieter Krause"),
                QStringLiteral("Hans-Jürgen Lehmann"), QStringLiteral("Ines Koç"),
                QStringLiteral("Carla Wagner-Hoffmann"), QStringLiteral("Sven Hartmann")});
    for (int runde = 0; runde < 5; ++runde) {
        personen_zuweisen6t();
        for (QLabel* l : fenster.findChildren<QLabel*>()) {
            auto* name = qobject_cast<NamensLabel*>(l);
            if (name && !name->text().isEmpty())
                QCOMPARE(name->sichtbarerText(), name->text().trimmed());
        }
    }
}

// Table pictures stay 300 wide at the design size, grow up to 480 on large work areas, and shrink
// to between 230 and 260 on 1024 x 560.
void TestErgebnisfensterAufbau::picturesGrowWithTheWorkArea_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("mindestBreite"); // of every table picture
    QTest::addColumn<int>("hoechstBreite");
    QTest::newRow("2 tables, design size") << 2 << QSize(1100, 700) << 300 << 300;
    QTest::newRow("6 tables, design size") << 6 << QSize(1100, 700) << 300 << 300;
    QTest::newRow("2 tables, 1920 x 1040") << 2 << QSize(1920, 1040) << 420 << 480;
    QTest::newRow("4 tables, 1920 x 1040") << 4 << QSize(1920, 1040) << 420 << 480;
    QTest::newRow("6 tables, 1920 x 1040") << 6 << QSize(1920, 1040) << 420 << 480;
    QTest::newRow("6 tables, 2560 x 1400: growth ends") << 6 << QSize(2560, 1400) << 480 << 480;
    QTest::newRow("3 tables, 1024 x 560: shrinks") << 3 << QSize(1024, 560) << 230 << 260;
    QTest::newRow("6 tables, 1024 x 560: shrinks") << 6 << QSize(1024, 560) << 230 << 260;
}

// Checks each table panel's width range and its 5:3 proportion within 5 pixels (for example, width
// 420 gives height 252) and that the picture fills the panel; it then checks that the name font
// follows the picture size.
void TestErgebnisfensterAufbau::picturesGrowWithTheWorkArea()
{
    QFETCH(int, tische);
    QFETCH(QSize, groesse);
    QFETCH(int, mindestBreite);
    QFETCH(int, hoechstBreite);
    TempDataFolder folder;
    MessageRecorder messages;
    vorbereiten(kDoppel);
    auto fenster = fensterFuer(tische);
    fenster->show();
    fenster->resize(groesse);
    auswahlVon(spieler(4 * tische));
    personen_zuweisen(tische);

    const QList<QFrame*> panels =
        fenster->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d+$")));
    int tischPanels = 0;
    for (QFrame* panel : panels) {
        const QList<QWidget*> kinder = panel->findChildren<QWidget*>();
        if (kinder.size() != 1) // the container and the bar
            continue;
        ++tischPanels;
        QVERIFY2(panel->width() >= mindestBreite && panel->width() <= hoechstBreite,
                 qPrintable(QString::number(panel->width())));
        QVERIFY(std::abs(panel->height() * 5 - panel->width() * 3) <= 5); // 300 x 180 stays 5:3
        QCOMPARE(kinder.first()->geometry(), QRect(QPoint(0, 0), panel->size()));
    }
    QCOMPARE(tischPanels, tische);
    // The names grow with the pictures.
    const int schrift = fenster->namensLabel(1, Platz::ObenLinks)->font().pixelSize();
    // The design's name font is 19 pixels for four tables and 12 for the others. It must keep that
    // size at the design width, shrink but stay at 10 or more when the pictures shrink, and grow,
    // or reach 20, when they grow.
    const int entwurf = tische == 4 ? 19 : 12;
    if (mindestBreite == 300)
        QCOMPARE(schrift, entwurf);
    else if (hoechstBreite < 300)
        QVERIFY(schrift < entwurf && schrift >= 10);
    else
        QVERIFY(schrift > entwurf || schrift == 20);
}

// Every table count at bar widths of 800, 1024 and 1366.
void TestErgebnisfensterAufbau::commandsStandRightOfTheButtons_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("breite");
    for (int t = kMinTische; t <= kMaxTische; ++t)
        for (int b : {800, 1024, 1366})
            QTest::addRow("%d tables, %d", t, b) << t << b;
}

// The design's three buttons keep their formula; "Drucken", "Großanzeige" and "Neue Partner"
// stand right of them, whole, apart from each other and inside the bar. On a bar
// narrower than the 1024 pixels of the smallest screen they may move left of the buttons.
void TestErgebnisfensterAufbau::commandsStandRightOfTheButtons()
{
    QFETCH(int, tische);
    QFETCH(int, breite);
    auto fenster = fensterFuer(tische);
    fenster->show();
    fenster->resize(breite, 738);
    auto* b1 = knopf(*fenster, "Button1");
    auto* b2 = knopf(*fenster, "Button2");
    auto* b3 = knopf(*fenster, "Button3");
    // The three design buttons keep the same centre formula at every bar width, even the
    // narrowest.
    const int w = b1->width();
    const int c = breite / 2;
    QCOMPARE(b1->x(), c - int(std::trunc(1.5 * w)) - 15);
    QCOMPARE(b2->x(), c - w / 2 - 10);
    QCOMPARE(b3->x(), c + w / 2 - 5);

    // The three commands in the order they must stand: Drucken, Großanzeige, then the Neue Partner
    // check box taken from the bar.
    QList<QWidget*> gruppe{knopf(*fenster, "druckenButton"), knopf(*fenster, "grossanzeigeButton")};
    QCOMPARE(knopf(*fenster, "druckenButton")->text(), QStringLiteral("Drucken"));
    QCOMPARE(knopf(*fenster, "grossanzeigeButton")->text(), QStringLiteral("Großanzeige"));
    gruppe << requireChild<QCheckBox>(fenster->leiste(), "CheckBox1");
    QCOMPARE(gruppe.last()->property("text").toString(), QStringLiteral("Neue Partner"));
    // Right of the buttons in order; on a bar too narrow for all of them the last ones may stand
    // left of "Beenden", never overlapping anything.
    const int leiste = fenster->leiste()->width();
    QWidget* vorher = nullptr;
    for (QWidget* w : gruppe) {
        QVERIFY(w->isVisible());
        QVERIFY(!w->accessibleName().isEmpty());
        // A command counts as right of the buttons when it starts past Button3; only on bars under
        // 1024 pixels may it stand on the left instead, and then wholly before Button1.
        const bool rechts = w->x() > b3->geometry().right();
        QVERIFY2(rechts || breite < 1024, qPrintable(w->accessibleName()));
        if (rechts) {
            QVERIFY2(w->geometry().right() < leiste, qPrintable(w->accessibleName()));
        } else {
            QVERIFY2(w->x() >= 0 && w->geometry().right() < b1->x(),
                     qPrintable(w->accessibleName()));
        }
        // Left-to-right order is checked only between neighbours on the same side of the buttons.
        if (vorher && (vorher->x() > b3->geometry().right()) == rechts)
            QVERIFY2(w->x() > vorher->geometry().right(), qPrintable(w->accessibleName()));
        // The caption is not cut; on an 800-pixel bar three commands find no room for that.
        if (breite >= 1024)
            QVERIFY(w->width() >= wunschbreite(*w));
        // Every command shares the buttons' row.
        QCOMPARE(w->y(), b3->y());
        vorher = w;
    }
}

QTEST_MAIN(TestErgebnisfensterAufbau)
#include "tst_ergebnisfenster_aufbau.moc"
