// The large display of the result windows (F11, "Großanzeige"), for a projector or a TV.
#include "common/testsupport.h"
#include "ergebnishilfe.h"

#include "draw/logic/ziehung.h"
#include "draw/ui/tischbild.h"
#include "printing/ui/tischdruckfenster.h"

#include <cmath>

class TestErgebnisfensterGrossanzeige : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The print command, as the program hands it in at start.
    void initTestCase() { setTischdruck(tischbelegungDrucken); }
    void largeDisplayShowsWholeLargeNames_data();
    void largeDisplayShowsWholeLargeNames();
};

void TestErgebnisfensterGrossanzeige::largeDisplayShowsWholeLargeNames_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("spielmodus");
    QTest::addColumn<QSize>("groesse");
    // Two screen sizes; for each, every table count in doubles and singles, plus a six-table row
    // with spielmodus -1 and no draw.
    for (const QSize g : {QSize(1024, 768), QSize(1920, 1080)}) {
        const QByteArray s = QByteArray::number(g.width()) + "x" + QByteArray::number(g.height());
        for (int t = kMinTische; t <= kMaxTische; ++t) {
            QTest::addRow("%d tables doubles %s", t, s.constData()) << t << kDoppel << g;
            QTest::addRow("%d tables singles %s", t, s.constData()) << t << kEinzel << g;
        }
        QTest::addRow("empty %s", s.constData()) << 6 << -1 << g;
    }
}

// F11 fills the screen with the tables alone: every name at least 1/25 of the height, whole
// (the one of 50 characters too), nothing overlapping; F11 or Escape return.
void TestErgebnisfensterGrossanzeige::largeDisplayShowsWholeLargeNames()
{
    QFETCH(int, tische);
    QFETCH(int, spielmodus);
    QFETCH(QSize, groesse);
    TempDataFolder folder;
    MessageRecorder messages;
    // -1 only marks the empty row; preparation still uses doubles.
    vorbereiten(spielmodus < 0 ? kDoppel : spielmodus);
    auto fenster = fensterFuer(tische);
    if (spielmodus >= 0) {
        QStringList namen{QStringLiteral("Anna Schulze"), QStringLiteral("Hans-Jürgen Lehmann"),
                          QStringLiteral("Carla Wagner-Hoffmann"), QStringLiteral("Ines Koç")};
        // Doubles seat four per table, singles two, e.g. 3 tables in doubles need 12 names; the
        // list is padded with numbered players.
        const int anzahl = (spielmodus == kDoppel ? 4 : 2) * tische;
        while (namen.size() < anzahl)
            namen << QStringLiteral("Spieler %1").arg(namen.size() + 1);
        // The second name is replaced by a 50-character one, so every drawn row has to show the
        // longest name whole.
        namen[1] = QStringLiteral("Maximilian Alexander Freiherr von Kickerhausen-Wei");
        QCOMPARE(namen.at(1).size(), 50);
        auswahlVon(namen.mid(0, anzahl));
        personen_zuweisen(tische);
    }
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    const Tischbelegung gezeigt = fenster->angezeigteBelegung();

    QTest::keyClick(fenster.get(), Qt::Key_F11);
    QVERIFY(fenster->grossanzeige());
    QVERIFY(fenster->windowState() & Qt::WindowFullScreen);
    QVERIFY(!fenster->leiste()->isVisible());
    fenster->resize(groesse); // the screen of the projector or TV
    QCOMPARE(fenster->size(), groesse);

    // Smallest allowed pixel size, rounded up: 768 / 25 = 30.72 gives 31, 1080 / 25 = 43.2 gives
    // 44.
    const int kleinste = int(std::ceil(groesse.height() / 25.0));
    QList<QRect> belegt;
    QStringList wer;
    int namen = 0;
    for (int t = 1; t <= tische; ++t) {
        for (int p = 0; p < kPlaetzeJeTisch; ++p) {
            auto* label = static_cast<NamensLabel*>(fenster->namensLabel(t, Platz(p)));
            const QString name = label->text().trimmed();
            // Empty places are skipped, so the empty row checks only titles and tables.
            if (name.isEmpty())
                continue;
            ++namen;
            QVERIFY(label->isVisible());
            QVERIFY2(label->font().pixelSize() >= kleinste, qPrintable(name));
            // The visible text must be the whole name, its lines must fit the label's height at
            // the font's line spacing, and each trimmed line its width.
            QCOMPARE(label->sichtbarerText(), name);
            QVERIFY(label->height() >=
                    label->sichtbareZeilen().size() * label->fontMetrics().lineSpacing());
            for (const QString& zeile : label->sichtbareZeilen())
                QVERIFY(label->fontMetrics().horizontalAdvance(zeile.trimmed()) <= label->width());
            // Rectangles are mapped to window coordinates so labels of different tables can be
            // compared.
            belegt << QRect(label->mapTo(fenster.get(), QPoint()), label->size());
            wer << name;
        }
    }
    // The count of names found must match the players drawn, and be 0 for the empty row.
    QCOMPARE(namen, spielmodus < 0 ? 0 : (spielmodus == kDoppel ? 4 : 2) * tische);
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Table pictures and plain labels such as titles are added; name labels are left out
        // because they are already in the list.
        const bool tischOderTitel = qobject_cast<Tischbild*>(w) ||
                                    (qobject_cast<QLabel*>(w) && !qobject_cast<NamensLabel*>(w));
        if (tischOderTitel && w->isVisible()) {
            belegt << QRect(w->mapTo(fenster.get(), QPoint()), w->size());
            wer << w->objectName();
        }
    }
    // Every rectangle must lie inside the window, and each pair is checked once for overlap; the
    // names collected alongside make a failure readable.
    for (int i = 0; i < belegt.size(); ++i) {
        QVERIFY2(fenster->rect().contains(belegt.at(i)), qPrintable(wer.at(i)));
        for (int j = i + 1; j < belegt.size(); ++j)
            QVERIFY2(!belegt.at(i).intersects(belegt.at(j)),
                     qPrintable(wer.at(i) + QStringLiteral(" overlaps ") + wer.at(j)));
    }

    // F11 again leaves full screen and brings back the leiste; the button enters the large
    // display, and Escape only leaves it, keeping the window open and the seating unchanged.
    QTest::keyClick(fenster.get(), Qt::Key_F11);
    QVERIFY(!fenster->grossanzeige());
    QVERIFY(!(fenster->windowState() & Qt::WindowFullScreen));
    QVERIFY(fenster->leiste()->isVisible());
    QTest::mouseClick(knopf(*fenster, "grossanzeigeButton"), Qt::LeftButton);
    QVERIFY(fenster->grossanzeige());
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    QVERIFY(!fenster->grossanzeige());
    QVERIFY(fenster->isVisible());
    QVERIFY(fenster->leiste()->isVisible());
    QCOMPARE(fenster->angezeigteBelegung(), gezeigt);
    QVERIFY(messages.texts().isEmpty());
}

QTEST_MAIN(TestErgebnisfensterGrossanzeige)
#include "tst_ergebnisfenster_grossanzeige.moc"
