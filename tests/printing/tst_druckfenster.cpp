/*
 * Tests the address print window TForm14: its controls and layout, and the TNicePreview pages
 * built from the participant file. It also covers how font size and family are stored in the
 * settings, and how pages are rebuilt when the participant file changes or is restored. It tests
 * printing to the default printer, to a PDF file, or to a printer chosen in the print dialog. init
 * gives each test a temporary data folder, a message recorder and a fixed clock, and saves the
 * settings with DejaVu Sans as the font; cleanup removes them in reverse order. Pages are read
 * back through Aufnahme, which exposes their texts and fonts.
 */
#include "app/hauptfenster.h"
#include "app/start.h"
#include "aufnahme.h"
#include "core/base/datenmelder.h"
#include "core/base/optionen.h"
#include "druck_testhilfe.h"
#include "printing/logic/adressliste.h"
#include "printing/ui/drucker.h"
#include "printing/ui/druckfenster.h"
#include "printing/ui/nicepreview.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

namespace
{

// The fixed clock's moment; page texts carry its date in day.month.year form.
const QDateTime kJetzt(QDate(2023, 2, 21), QTime(19, 30));

// Finds a child by object name and type; returns null when there is none.
template <class T> T* teil(QWidget& fenster, const char* name)
{
    return fenster.findChild<T*>(QString::fromLatin1(name));
}

// The first text of the first page that starts with `anfang`.
const AufgenommenerText* textAuf(const Aufnahme& seite, const QString& anfang)
{
    for (const AufgenommenerText& t : seite.texte())
        if (t.text.startsWith(anfang))
            return &t;
    return nullptr;
}

void aktivieren(QWidget& fenster)
{
    QEvent e(QEvent::WindowActivate);
    // Sends the activation event directly, so the window's activation handling runs without a
    // window manager making it active.
    QApplication::sendEvent(&fenster, &e);
}

// Answers the PDF question with a fixed file and counts the questions.
class PdfAntwort
{
public:
    // Installs a PDF-file question that returns datei and counts each call, keeping the earlier
    // handler; an empty datei is used as a cancelled question.
    explicit PdfAntwort(QString datei)
    {
        m_vorher = setPdfDateiFrage([this, datei](QWidget*, const QString&) {
            ++fragen;
            return datei;
        });
    }
    // Puts the earlier handler back when the object leaves scope.
    ~PdfAntwort() { setPdfDateiFrage(m_vorher); }
    int fragen = 0;

private:
    PdfDateiFrage m_vorher;
};

} // namespace

class TestDruckfenster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuItemOpensANewWindowEachTimeFreedHoweverClosed();
    void controlsAndFirstPage();
    void openingSavesNothing();
    void typedSizeCountsOnEnterOnly();
    void pickedFontIsStoredAndUsed();
    void unreadableParticipantFileIsReported();
    void changedParticipantFileIsRebuiltOnActivation();
    void restoredFilesAreShownAtOnce();
    void onePageAndTwoPages();
    void buttonsDoNotOverlap_data();
    void buttonsDoNotOverlap();
    void printingWithoutPrinterOffersAPdfFile();
    void otherPrinterIsThePrinterThatPrints();

private:
    std::unique_ptr<TempDataFolder> m_ordner;
    std::unique_ptr<MessageRecorder> m_meldungen;
    std::unique_ptr<FixedClock> m_uhr;
};

void TestDruckfenster::init()
{
    m_ordner = std::make_unique<TempDataFolder>();
    m_meldungen = std::make_unique<MessageRecorder>();
    m_uhr = std::make_unique<FixedClock>(kJetzt);
    // Settings are read and saved with a known font, so the font box and pages start from DejaVu
    // Sans.
    optionen_lesen();
    Optionen.DruckSchrift.set(QStringLiteral("DejaVu Sans"));
    optionen_speichern();
}

void TestDruckfenster::cleanup()
{
    m_uhr.reset();
    m_meldungen.reset();
    m_ordner.reset();
}

void TestDruckfenster::menuItemOpensANewWindowEachTimeFreedHoweverClosed()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(5)));
    const auto form = programmAufbauen();
    form->show();
    m_meldungen->clear(); // the start's own messages (no help file here)
    QAction* punkt = form->findChild<QAction*>(QStringLiteral("Adressendrucken1"));
    QVERIFY(punkt);
    QVERIFY(punkt->isEnabled());
    QVERIFY(form->befehlVerbunden(Befehl::Drucken));

    // Two triggers give two separate windows, neither of them modal.
    punkt->trigger();
    punkt->trigger();
    const QList<TForm14*> fenster = form->findChildren<TForm14*>();
    QCOMPARE(fenster.size(), 2);
    QPointer<TForm14> erstes = fenster[0];
    QPointer<TForm14> zweites = fenster[1];
    QVERIFY(erstes->isVisible());
    QVERIFY(erstes->windowState() & Qt::WindowMaximized);
    QCOMPARE(erstes->windowTitle(), QStringLiteral("Mitglieder Adressen"));
    QVERIFY(!QApplication::activeModalWidget());

    teil<QPushButton>(*erstes, "Button3")->click(); // "Beenden"
    // Beenden schedules deletion; flushing deferred deletes lets the QPointer show that the window
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(erstes.isNull());
    zweites->close(); // the title-bar close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(zweites.isNull());
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestDruckfenster::controlsAndFirstPage()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(60)));
    TForm14 fenster;
    fenster.resize(1366, 700);
    fenster.oeffnen();
    QCOMPARE(teil<QLabel>(fenster, "Label1")->text(), QStringLiteral("Schriftgrösse"));
    QCOMPARE(teil<QLabel>(fenster, "Label2")->text(), QStringLiteral("Schriftart"));
    const QStringList knoepfe{"Button4", "Button1", "Button2", "Button3", "Button6"};
    const QStringList texte{"Eine Seite", "Zwei Seiten", "Drucken", "Beenden",
                            "Anderen Drucker wählen"};
    for (int i = 0; i < knoepfe.size(); ++i) {
        QPushButton* b = teil<QPushButton>(fenster, knoepfe[i].toLatin1().constData());
        QVERIFY(b);
        QCOMPARE(b->text(), texte[i]);
        // Each button's accessible name matches its text.
        QCOMPARE(b->accessibleName(), texte[i]);
    }
    // Eine Seite is hidden at opening, while the preview fits the width.
    QVERIFY(teil<QPushButton>(fenster, "Button4")->isHidden());
    QCOMPARE(teil<QWidget>(fenster, "Panel1")->height(), 41);
    QComboBox* box = teil<QComboBox>(fenster, "ComboBox1");
    QCOMPARE(box->maxVisibleItems(), 20);
    QVERIFY(box->findText(QStringLiteral("DejaVu Sans")) >= 0);
    QStringList namen;
    // The font list must already be in case-insensitive order.
    for (int i = 0; i < box->count(); ++i)
        namen.append(box->itemText(i));
    QStringList sortiert = namen;
    std::sort(sortiert.begin(), sortiert.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(namen, sortiert);

    TNicePreview* vorschau = fenster.vorschau();
    QCOMPARE(vorschau->objectName(), QStringLiteral("NicePreview1"));
    QCOMPARE(vorschau->Title(), QStringLiteral("Printing ..."));
    QCOMPARE(vorschau->modell().LastZoom, zmFitToWidth);
    // 60 participants make two pages; the second, index 1, carries the clock's date, its page
    // number and N0060.
    QCOMPARE(vorschau->PageCount(), 2);
    const Aufnahme seite(vorschau->seiten().page(1));
    QVERIFY(seite.text(QStringLiteral("21.02.2023")));
    QVERIFY(seite.text(QStringLiteral("Seite 2")));
    QVERIFY(seite.text(QStringLiteral("N0060")));
}

void TestDruckfenster::openingSavesNothing()
{
    // A new settings file: size 0. The settings file cannot be written from here on.
    Optionen.DruckGroesse = 0;
    QVERIFY(optionen_speichern());
    const QByteArray vorher = readFileBytes(optionenDatei());
    QVERIFY(QFile::remove(optionenDatei()));
    // A folder in place of the settings file makes every save fail with a message, so any save
    // while opening would show up.
    QVERIFY(QDir().mkdir(optionenDatei()));

    TForm14 fenster;
    fenster.oeffnen();
    QSpinBox* groesse = teil<QSpinBox>(fenster, "RxSpinEdit1");
    // A stored size of 0 shows as 10, within the range 1 to 72.
    QCOMPARE(groesse->value(), 10);
    QCOMPARE(groesse->minimum(), 1);
    QCOMPARE(groesse->maximum(), 72);
    QCOMPARE(teil<QComboBox>(fenster, "ComboBox1")->currentText(), QStringLiteral("DejaVu Sans"));
    // Drawing the list must not store the shown 10 either.
    fenster.drucken_adressen();
    QVERIFY2(m_meldungen->messages().isEmpty(), qPrintable(m_meldungen->lastText()));
    QCOMPARE(Optionen.DruckGroesse, 0);
    // The page uses 10 points: the title at 13 points is 17 pixels high.
    const Aufnahme seite(fenster.vorschau()->seiten().page(0));
    QCOMPARE(seite.text(kAdresslistenTitel)->schrift.pixelSize(), 17);

    // A change by the user is saved, and the failure to save is shown.
    groesse->stepUp();
    QCOMPARE(Optionen.DruckGroesse, 11);
    QCOMPARE(m_meldungen->messages().size(), 1);
    // The settings file is put back in place of the folder.
    QVERIFY(QDir().rmdir(optionenDatei()));
    QVERIFY(writeFileBytes(optionenDatei(), vorher));
}

void TestDruckfenster::typedSizeCountsOnEnterOnly()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(3)));
    TForm14 fenster;
    fenster.oeffnen();
    QSpinBox* groesse = teil<QSpinBox>(fenster, "RxSpinEdit1");
    groesse->setFocus();
    QLineEdit* zeile = groesse->findChild<QLineEdit*>();
    QVERIFY(zeile);
    zeile->selectAll();
    // The field is emptied and 14 typed; nothing is stored until Return.
    QTest::keyClick(zeile, Qt::Key_Backspace); // an empty field while typing
    QTest::keyClicks(zeile, QStringLiteral("14"));
    QCOMPARE(Optionen.DruckGroesse, 0); // not yet
    QTest::keyClick(zeile, Qt::Key_Return);
    QCOMPARE(Optionen.DruckGroesse, 14);
    QVERIFY(m_meldungen->messages().isEmpty());
    const Aufnahme seite(fenster.vorschau()->seiten().page(0));
    // The title runs three points above the chosen size: 14 gives 17, as 10 gave 13.
    QCOMPARE(textAuf(seite, QStringLiteral("N0001"))->schrift.pixelSize(), pixelgroesse(14));
    QCOMPARE(seite.text(kAdresslistenTitel)->schrift.pixelSize(), pixelgroesse(17));
    // Bytes 136 to 139 of the settings file hold the size as a four-byte little-endian 14.
    QCOMPARE(readFileBytes(optionenDatei()).mid(136, 4), QByteArray("\x0e\x00\x00\x00", 4));

    // Emptied and left: the stored size stays.
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Backspace);
    groesse->clearFocus();
    fenster.setFocus();
    QCOMPARE(Optionen.DruckGroesse, 14);
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestDruckfenster::pickedFontIsStoredAndUsed()
{
    TForm14 fenster;
    fenster.oeffnen();
    QComboBox* box = teil<QComboBox>(fenster, "ComboBox1");
    const int index = box->findText(QStringLiteral("DejaVu Serif"));
    QVERIFY(index >= 0);
    // setCurrentIndex alone stores nothing; only textActivated, which a user's pick emits, does.
    box->setCurrentIndex(index);
    QCOMPARE(Optionen.DruckSchrift.str(), QStringLiteral("DejaVu Sans")); // no pick yet
    Q_EMIT box->textActivated(box->itemText(index));
    QCOMPARE(Optionen.DruckSchrift.str(), QStringLiteral("DejaVu Serif"));
    // The pick is saved to the file and used for the title at once.
    QVERIFY(readFileBytes(optionenDatei()).contains("DejaVu Serif"));
    const Aufnahme seite(fenster.vorschau()->seiten().page(0));
    QCOMPARE(seite.text(kAdresslistenTitel)->schrift.family(), QStringLiteral("DejaVu Serif"));
}

void TestDruckfenster::unreadableParticipantFileIsReported()
{
    // A folder at the participant file's path makes that file unreadable.
    QVERIFY(QDir().mkdir(adressdateiPfad()));
    TForm14 fenster;
    fenster.oeffnen();
    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht gelesen werden")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("Adressen.adr")));
    // Despite the failed read, the preview shows one page.
    QCOMPARE(fenster.vorschau()->PageCount(), 1);
    // Activating the window again does not repeat the message.
    aktivieren(fenster);
    QCOMPARE(m_meldungen->messages().size(), 1);
}

void TestDruckfenster::changedParticipantFileIsRebuiltOnActivation()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(50)));
    TForm14 fenster;
    fenster.resize(1000, 700);
    fenster.oeffnen();
    TNicePreview* vorschau = fenster.vorschau();
    QCOMPARE(vorschau->PageCount(), 2);
    teil<QPushButton>(fenster, "Button4")->click(); // actual size
    // Actual size and a scroll offset of 400 are set so the rebuild below can be seen to keep
    // them.
    vorschau->verticalScrollBar()->setValue(400);
    QSignalSpy neu(vorschau, &TNicePreview::OnChange);
    aktivieren(fenster);
    QCOMPARE(neu.count(), 0); // unchanged file: nothing rebuilt

    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(130)));
    QFile datei(adressdateiPfad());
    QVERIFY(datei.open(QIODevice::ReadWrite));
    // The rewritten file gets a modification time 5 seconds ahead, so it differs from the one seen
    // at opening.
    QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(5),
                              QFileDevice::FileModificationTime));
    datei.close();
    aktivieren(fenster);
    // 130 participants need four pages; the zoom and scroll position survive the rebuild.
    QCOMPARE(vorschau->PageCount(), 4);
    QVERIFY(Aufnahme(vorschau->seiten().page(3)).text(QStringLiteral("N0130")));
    QCOMPARE(vorschau->Magnification(), 1.0f);
    QCOMPARE(vorschau->modell().LastZoom, zmActualSize);
    QCOMPARE(vorschau->modell().VertOffset, 400);
}

// A restore runs from the backup window while the print window stays open behind it: the
// pages follow the participant file and the font stored in the settings that were put back,
// without waiting for the window to be activated.
void TestDruckfenster::restoredFilesAreShownAtOnce()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(50)));
    TForm14 fenster;
    fenster.resize(1000, 700);
    fenster.oeffnen();
    TNicePreview* vorschau = fenster.vorschau();
    QCOMPARE(vorschau->PageCount(), 2);
    teil<QPushButton>(fenster, "Button4")->click(); // actual size
    vorschau->verticalScrollBar()->setValue(400);

    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(130)));
    // The announcement alone rebuilds the pages, without any activation.
    Datenmelder::instanz().dateienErsetzt({adressdateiPfad()});
    QCOMPARE(vorschau->PageCount(), 4);
    QVERIFY(Aufnahme(vorschau->seiten().page(3)).text(QStringLiteral("N0130")));
    QCOMPARE(vorschau->modell().LastZoom, zmActualSize);
    QCOMPARE(vorschau->modell().VertOffset, 400);

    // Restored settings are in memory before the announcement; the size shows in the window.
    Optionen.DruckGroesse = 14;
    Datenmelder::instanz().dateienErsetzt({optionenDatei()});
    QCOMPARE(teil<QSpinBox>(fenster, "RxSpinEdit1")->value(), 14);

    // Another file restored leaves the pages as they are.
    QSignalSpy neu(vorschau, &TNicePreview::OnChange);
    // A restored file that is neither the participant file nor the settings file sends no
    // OnChange.
    Datenmelder::instanz().dateienErsetzt({m_ordner->file(QStringLiteral("Tisch2.ti2"))});
    QCOMPARE(neu.count(), 0);
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestDruckfenster::onePageAndTwoPages()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(60)));
    TForm14 fenster;
    fenster.resize(1366, 700);
    fenster.oeffnen();
    QPushButton* zwei = teil<QPushButton>(fenster, "Button1");
    QPushButton* eine = teil<QPushButton>(fenster, "Button4");
    // Two pages hide Button1, show Button4 and lay out two page columns; Button4 then returns to
    // actual size.
    zwei->click();
    QVERIFY(zwei->isHidden());
    QVERIFY(!eine->isHidden());
    QCOMPARE(fenster.vorschau()->modell().LastZoom, zmTwoPages);
    QCOMPARE(fenster.vorschau()->modell().PageCol, 2);
    eine->click();
    QVERIFY(!zwei->isHidden());
    QVERIFY(eine->isHidden());
    QCOMPARE(fenster.vorschau()->Magnification(), 1.0f);
}

void TestDruckfenster::buttonsDoNotOverlap_data()
{
    QTest::addColumn<int>("breite");
    // Whether Button6 sits at TForm14::kButton6Links: true at 1024 and 1200, false at the wider
    // widths.
    QTest::addColumn<bool>("an781");
    QTest::newRow("1024") << 1024 << true;
    QTest::newRow("1200") << 1200 << true;
    QTest::newRow("1366") << 1366 << false;
    QTest::newRow("1920") << 1920 << false;
}

void TestDruckfenster::buttonsDoNotOverlap()
{
    QFETCH(int, breite);
    QFETCH(bool, an781);
    TForm14 fenster;
    fenster.resize(breite, 700);
    fenster.show();
    fenster.drucken_adressen();
    // Checked with one page and then with two, since the visible buttons differ.
    for (bool zweiSeiten : {false, true}) {
        if (zweiSeiten)
            teil<QPushButton>(fenster, "Button1")->click();
        QList<QWidget*> teile;
        for (const char* name : {"Label1", "RxSpinEdit1", "Label2", "ComboBox1", "Button1",
                                 "Button4", "Button2", "Button3", "Button6"}) {
            QWidget* w = teil<QWidget>(fenster, name);
            if (w->isVisible())
                teile.append(w);
        }
        for (int i = 0; i < teile.size(); ++i) {
            // Each visible control ends inside the window width and does not overlap another.
            QVERIFY(teile[i]->geometry().right() < breite);
            for (int j = i + 1; j < teile.size(); ++j)
                QVERIFY2(
                    !teile[i]->geometry().intersects(teile[j]->geometry()),
                    qPrintable(teile[i]->objectName() + QLatin1Char(' ') + teile[j]->objectName()));
        }
    }
    QCOMPARE(teil<QPushButton>(fenster, "Button6")->x() == TForm14::kButton6Links, an781);
    // Drucken sits 10 pixels left of centre: at 1366 wide c is 683, so its x is 683 minus half its
    // width minus 10.
    const int c = fenster.width() / 2;
    QPushButton* drucken = teil<QPushButton>(fenster, "Button2");
    QCOMPARE(drucken->x(), c - drucken->width() / 2 - 10);
}

void TestDruckfenster::printingWithoutPrinterOffersAPdfFile()
{
    // With a printer installed, the file question is not asked, so the test is skipped.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed on this machine: the file is not offered");
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(60)));
    TForm14 fenster;
    fenster.oeffnen();
    const QString pdf = m_ordner->file(QStringLiteral("liste.pdf"));
    {
        // An empty answer cancels: one question is asked and no file is written.
        PdfAntwort abbrechen{QString()};
        teil<QPushButton>(fenster, "Button2")->click();
        QCOMPARE(abbrechen.fragen, 1);
        QVERIFY(!QFile::exists(pdf));
    }
    PdfAntwort antwort(pdf);
    teil<QPushButton>(fenster, "Button2")->click();
    QCOMPARE(antwort.fragen, 1);
    QVERIFY(m_meldungen->messages().isEmpty());
    QProcess text;
    // The PDF's text is extracted with the pdftotext tool, which must be installed.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(inhalt.contains(QStringLiteral("N0001")));
    QVERIFY(inhalt.contains(QStringLiteral("N0060")));
    // The next print asks again rather than overwriting the file.
    teil<QPushButton>(fenster, "Button2")->click();
    QCOMPARE(antwort.fragen, 2);
}

void TestDruckfenster::otherPrinterIsThePrinterThatPrints()
{
    QVERIFY(teilnehmerdateiSchreiben(teilnehmer(10)));
    TForm14 fenster;
    fenster.oeffnen();
    QString ziel = m_ordner->file(QStringLiteral("gewaehlt.pdf"));
    // Each modal dialog goes to this callback instead of blocking. The callback points the print
    // dialog's printer at a PDF file at ziel, which is captured by reference, so changing ziel
    // later reaches the next dialog.
    NonBlockingModals dialoge([&ziel](QDialog& d) {
        auto* druckdialog = qobject_cast<QPrintDialog*>(&d);
        QVERIFY(druckdialog);
        druckdialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        druckdialog->printer()->setOutputFileName(ziel);
    });
    PdfAntwort frage(m_ordner->file(QStringLiteral("gefragt.pdf")));
    teil<QPushButton>(fenster, "Button6")->click();
    QCOMPARE(dialoge.shownCount(), 1);
    teil<QPushButton>(fenster, "Button2")->click();
    // Once a printer is chosen, Drucken prints to it and asks for no PDF file.
    QCOMPARE(frage.fragen, 0);
    QVERIFY(QFile::exists(ziel));
    QVERIFY(m_meldungen->messages().isEmpty());

    // A printer that cannot start the job: the German message names it.
    ziel = m_ordner->file(QStringLiteral("fehlt/x.pdf"));
    teil<QPushButton>(fenster, "Button6")->click();
    // The missing folder makes QPainter::begin fail; the expected Qt warning is declared so it
    // does not fail the test.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    teil<QPushButton>(fenster, "Button2")->click();
    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht beginnen")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("x.pdf")));
    // Clears the output file name on druckerDesLaufs() so the failing path does not stay on it.
    druckerDesLaufs().setOutputFileName(QString());
}

QTEST_MAIN(TestDruckfenster)
#include "tst_druckfenster.moc"
