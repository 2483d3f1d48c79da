// "Drucken" of the result windows: the print window of the seating shown.
#include "common/testsupport.h"
#include "ergebnishilfe.h"

#include "draw/logic/ziehung.h"
#include "printing/logic/seitenaufnahme.h"
#include "printing/logic/tischseite.h"
#include "printing/ui/drucker.h"
#include "printing/ui/nicepreview.h"
#include "printing/ui/tischdruckfenster.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

class TestErgebnisfensterDrucken : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The print command, as the program hands it in at start.
    void initTestCase() { setTischdruck(tischbelegungDrucken); }
    void printCommandShowsThePageAndWritesIt_data();
    void printCommandShowsThePageAndWritesIt();
};

void TestErgebnisfensterDrucken::printCommandShowsThePageAndWritesIt_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<bool>("gezogen");
    // One row per table count with a draw, plus a four-table row without one, where the page
    // carries no names.
    for (int t = kMinTische; t <= kMaxTische; ++t)
        QTest::addRow("%d tables", t) << t << true;
    QTest::addRow("empty") << 4 << false;
}

// "Drucken" in every result window: the print window opens modally over it with the page of
// the seating shown; "Als PDF speichern" writes the page under the proposed name, and so does
// "Drucken" where there is no printer; the printer keeps its own page for the next job.
void TestErgebnisfensterDrucken::printCommandShowsThePageAndWritesIt()
{
    QFETCH(int, tische);
    QFETCH(bool, gezogen);
    TempDataFolder folder;
    MessageRecorder messages;
    // The fixed clock sets the date that the page text and the proposed file name are checked
    // against.
    FixedClock uhr(QDateTime(QDate(2026, 12, 10), QTime(20, 0)));
    vorbereiten(kDoppel);
    auswahlVon(spieler(4 * tische));
    auto fenster = fensterFuer(tische);
    if (gezogen)
        personen_zuweisen(tische);
    QCOMPARE(fenster->angezeigteBelegung().istLeer(), !gezogen);
    fenster->show();

    QStringList vorschlaege;
    int frage = 0;
    // The file question is replaced for this test: it records each proposal and answers with
    // seite1.pdf, seite2.pdf and so on in the temp folder; the previous one is put back after the
    // click.
    const PdfDateiFrage vorher = setPdfDateiFrage([&](QWidget*, const QString& vorschlag) {
        vorschlaege << vorschlag;
        return folder.file(QStringLiteral("seite%1.pdf").arg(++frage));
    });
    QPrinter& drucker = druckerDesLaufs();
    // Portrait is set here and checked at the end, so the print window must not leave its own page
    // layout on the shared printer.
    drucker.setPageOrientation(QPageLayout::Portrait);
    // Without a printer, Drucken also asks for a PDF file, so two questions are expected instead
    // of one.
    const bool keinDrucker = keinDruckerEingerichtet(drucker);
    QStringList seitentexte;
    int gezeigt = 0;
    // The handler takes the place of the modal loop: it checks parent and page, saves as PDF,
    // clicks Drucken too when there is no printer, and closes with beenden.
    NonBlockingModals modals([&](QDialog& dialog) {
        auto* druck = qobject_cast<Tischdruckfenster*>(&dialog);
        QVERIFY(druck);
        ++gezeigt;
        QCOMPARE(druck->parentWidget(), fenster.get());
        QCOMPARE(druck->vorschau()->PageCount(), 1);
        seitentexte = SeitenAufnahme(druck->vorschau()->seiten().page(0), kA4Quer).alleTexte();
        QTest::mouseClick(requireChild<QPushButton>(druck, "alsPdfSpeichern"), Qt::LeftButton);
        if (keinDrucker)
            QTest::mouseClick(requireChild<QPushButton>(druck, "drucken"), Qt::LeftButton);
        QTest::mouseClick(requireChild<QPushButton>(druck, "beenden"), Qt::LeftButton);
        QVERIFY(!druck->isVisible());
    });
    QTest::mouseClick(knopf(*fenster, "druckenButton"), Qt::LeftButton);
    setPdfDateiFrage(vorher);

    QCOMPARE(gezeigt, 1);
    QVERIFY(messages.texts().isEmpty());
    QVERIFY(seitentexte.contains(QStringLiteral("%1 Tische").arg(tische)));
    QVERIFY(seitentexte.contains(QStringLiteral("Doppelspiele")));
    QVERIFY(seitentexte.contains(QStringLiteral("10.12.2026")));
    for (int t = 1; t <= tische; ++t) {
        QVERIFY(seitentexte.contains(QStringLiteral("Tisch %1").arg(t)));
        for (int p = 0; p < kPlaetzeJeTisch; ++p) {
            const QString name = fenster->namensLabel(t, Platz(p))->text().trimmed();
            if (!name.isEmpty())
                QVERIFY2(seitentexte.contains(name), qPrintable(name));
        }
    }
    // Four texts beside these, one Tisch heading per table and, after a draw, one name per place:
    // 3 tables drawn give 4 + 3 + 12 = 19.
    QCOMPARE(seitentexte.size(), 4 + tische + (gezogen ? 4 * tische : 0));
    QCOMPARE(frage, keinDrucker ? 2 : 1);
    const QString erwartet =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Tischbelegung_10_12_2026.pdf"));
    for (const QString& vorschlag : vorschlaege)
        QCOMPARE(vorschlag, erwartet);
    // Each answered file begins with the PDF header.
    for (int i = 1; i <= frage; ++i)
        QVERIFY(
            readFileBytes(folder.file(QStringLiteral("seite%1.pdf").arg(i))).startsWith("%PDF"));
    QCOMPARE(drucker.pageLayout().orientation(), QPageLayout::Portrait);
    // An empty output file name leaves the printer printing to the device rather than into a PDF
    // for the next job.
    QVERIFY(drucker.outputFileName().isEmpty());
}

QTEST_MAIN(TestErgebnisfensterDrucken)
#include "tst_ergebnisfenster_drucken.moc"
