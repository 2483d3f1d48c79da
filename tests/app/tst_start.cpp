/*
 * Qt Test cases that build the whole program through optionen_lesen and programmAufbauen and check
 * what the user meets right after the start: enabled commands, windows opened by tool-bar buttons
 * and menu items, the stored style, the automatic backup on quitting, German texts in Qt's own
 * dialogs, and the help page. Most tests first set up a TempDataFolder and a MessageRecorder, then
 * write any stored data the start must read (selection file, style file, options), and only then
 * read the options and build the form, since the start reads that data while it builds. The help
 * tests parse the HTML file named by ZORBEL_HILFE_QUELLE, and main points HOME at a temporary
 * folder before the application exists.
 */
#include "app/hauptfenster.h"
#include "app/start.h"
#include "appearance/logic/lesbarkeit.h"
#include "appearance/ui/farbe.h"
#include "appearance/ui/stilverwaltung.h"
#include "backup/ui/datensicherung.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ergebnisfenster.h"
#include "grid/ui/filtergrid.h"
#include "platform/base/random.h"
#include "platform/ui/help.h"
#include "players/ui/adressen.h"
#include "players/ui/ausgewaehltespieler.h"
#include "players/ui/auswahldialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace
{

// Looks the button up by its object name, not its caption; requireChild is the test support's
// lookup, so a missing name is reported there rather than as a null pointer here.
QToolButton* knopf(TForm1& form, const char* name)
{
    return requireChild<QToolButton>(&form, name);
}

// Counts the style changes the widgets are told of while it lives.
class Stilwechselzaehler : public QObject
{
public:
    // Installed on the application object, so it sees the events of every object, including
    // windows not yet built when it is made; the destructor removes it, so counting ends with its
    // scope.
    Stilwechselzaehler() { qApp->installEventFilter(this); }
    ~Stilwechselzaehler() override { qApp->removeEventFilter(this); }
    int anzahl = 0;

protected:
    // Only StyleChange events sent to widgets are counted; returning false lets every event go on
    // unchanged.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::StyleChange && objekt->isWidgetType())
            ++anzahl;
        return false;
    }
};

// isHidden looks only at the panel's own hide state, so the check works whether or not the main
// window itself is shown; a missing panel counts as not shown.
bool panel5Sichtbar(TForm1& form)
{
    auto* panel = form.findChild<QWidget*>(QStringLiteral("Panel5"));
    return panel && !panel->isHidden();
}

} // namespace

// The program as the start-up puts it together: every window created once and wired to the
// main window's commands.
class TestStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandsWithAWindowAreEnabled_data();
    void commandsWithAWindowAreEnabled();
    void toolBarButtonsOpenTheirWindows();
    void anwesendOpensTheSelectedPlayersView();
    void tablesCommandShowsTheStoredSeating();
    void storedStyleIsAppliedAtStart_data();
    void storedStyleIsAppliedAtStart();
    void drawnNumbersAreMirroredInListBox1();
    void beendenMakesTheAutomaticBackup();
    void helpNamesTheControlsByTheirCaptions();
    void commandsTheHelpDescribesAreEnabled();
    void helpWindowShowsThePictures();
    void helpIsLegibleInEveryStyle();
    void qtDialogsAndMenusReadGerman();
    void unreadableStyleFileIsToldOnceAtStart();
};

// One row per tool-bar button, each expected to be enabled straight after the start.
void TestStart::commandsWithAWindowAreEnabled_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    for (const char* name : {"SpeedButton1", "SpeedButton3", "SpeedButton12", "SpeedButton4",
                             "SpeedButton5", "SpeedButton2", "SpeedButton8", "SpeedButton6",
                             "SpeedButton7", "SpeedButton10", "SpeedButton11"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TestStart::commandsWithAWindowAreEnabled()
{
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    TempDataFolder folder;
    MessageRecorder messages;
    // Options are read before the program is built, the same order every start-up test keeps.
    optionen_lesen();
    const auto form = programmAufbauen();
    QCOMPARE(knopf(*form, button.toLatin1().constData())->isEnabled(), enabled);
}

void TestStart::toolBarButtonsOpenTheirWindows()
{
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    const auto form = programmAufbauen();
    // The form is shown so that the windows opened from it can report isVisible as true.
    form->show();

    knopf(*form, "SpeedButton1")->click(); // Erfassen
    auto* adressen = form->findChild<TAdressen*>();
    QVERIFY(adressen && adressen->isVisible());
    // Opening a window from the tool bar must leave Panel5 hidden.
    QVERIFY(!panel5Sichtbar(*form));

    knopf(*form, "SpeedButton10")->click(); // Farben
    auto* farbe = form->findChild<TFarbe*>();
    QVERIFY(farbe && farbe->isVisible());

    knopf(*form, "SpeedButton3")->click(); // Auswahl
    auto* auswahl = form->findChild<TDualListDlg*>();
    QVERIFY(auswahl && auswahl->isVisible());
}

void TestStart::anwesendOpensTheSelectedPlayersView()
{
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    // The selection is written before the build so the view has names to show when it is first
    // opened.
    QVERIFY(auswahlSchreiben(auswahldatei2(), {QStringLiteral("Anna"), QStringLiteral("Bert")}));
    const auto form = programmAufbauen();
    form->show();
    // The view is made when it is first asked for, and kept.
    QVERIFY(!form->findChild<TForm3*>());

    knopf(*form, "SpeedButton12")->click(); // Anwesend
    auto* ansicht = form->findChild<TForm3*>();
    QVERIFY(ansicht && ansicht->isVisible());
    // fensterVon hands back the same object the button opened, so the view is made only once.
    QCOMPARE(&fensterVon<TForm3>(*form), ansicht);
    QVERIFY(!panel5Sichtbar(*form));
    const grid::FilterGridModel& g = ansicht->FilterGrid1->Grid();
    // With two names there are three rows, a heading row and one per name: Anna in row 1, Bert in
    // row 2; with only Carl later, two rows and Carl in row 1.
    QCOMPARE(g.RowCount(), 3);
    QCOMPARE(g.Cells(1, 2).trimmed(), QStringLiteral("Bert"));
    ansicht->close();

    auto* menuePunkt = form->findChild<QAction*>(QStringLiteral("Spieler1"));
    QVERIFY(menuePunkt && menuePunkt->isEnabled());
    // The selection file is rewritten while the view is closed, so the menu item must reload it:
    // the grid below shows Carl alone.
    QVERIFY(auswahlSchreiben(auswahldatei2(), {QStringLiteral("Carl")}));
    menuePunkt->trigger(); // "Ausgewählte Spieler anzeigen"
    QVERIFY(ansicht->isVisible());
    QCOMPARE(g.RowCount(), 2);
    QCOMPARE(g.Cells(1, 1).trimmed(), QStringLiteral("Carl"));
    QVERIFY(!messages.texts().join(QLatin1Char('\n')).contains(kAuswahlDateiGewaehlt));
}

void TestStart::tablesCommandShowsTheStoredSeating()
{
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    Optionen.Spielmodus = kEinzel;
    QVERIFY(auswahlSchreiben(auswahldatei2(), {QStringLiteral("Anna"), QStringLiteral("Bert"),
                                               QStringLiteral("Carl"), QStringLiteral("Dora")}));
    const auto form = programmAufbauen();
    // A fixed seed makes the draw repeatable; personen_zuweisen(2) draws the four players onto two
    // tables and must store the result for the button to show it.
    platform::setRandSeed(7);
    const Ziehungsergebnis gezogen = personen_zuweisen(2);
    QVERIFY(gezogen.gespeichert);

    QStringList gezeigt;
    // Runs for each modal dialog instead of blocking: it reads the top-middle and bottom-middle
    // names of tables 1 and 2, four names in all, then closes the window.
    NonBlockingModals modals([&gezeigt](QDialog& fenster) {
        auto* ergebnis = qobject_cast<Ergebnisfenster*>(&fenster);
        QVERIFY(ergebnis);
        for (int tisch = 1; tisch <= 2; ++tisch)
            for (Platz platz : {Platz::ObenMitte, Platz::UntenMitte})
                gezeigt << ergebnis->namensLabel(tisch, platz)->text().trimmed();
        fenster.close();
    });
    knopf(*form, "SpeedButton4")->click(); // 2 Tische
    QCOMPARE(modals.shownCount(), 1);
    // Sorted, because which seat each name gets depends on the draw.
    gezeigt.sort();
    QCOMPARE(gezeigt, (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert"),
                                   QStringLiteral("Carl"), QStringLiteral("Dora")}));
    QVERIFY(!panel5Sichtbar(*form)); // closed by the title bar: stays hidden
}

void TestStart::storedStyleIsAppliedAtStart_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("active");
    // Without a style file the start stays in "Windows"; a known name is applied; an unknown one
    // leaves "Emerald Light Slate" in force and is reported once.
    QTest::newRow("no style file") << QByteArray() << QStringLiteral("Windows");
    QTest::newRow("Carbon") << QByteArray("Carbon") << QStringLiteral("Carbon");
    QTest::newRow("unknown keeps the start style")
        << QByteArray("Purpur Nacht") << QStringLiteral("Emerald Light Slate");
}

void TestStart::storedStyleIsAppliedAtStart()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, active);
    TempDataFolder folder;
    MessageRecorder messages;
    // An empty value means no style file is written at all.
    if (!stored.isEmpty())
        QVERIFY(writeFileBytes(folder.file(QStringLiteral("Styledat.txt")), stored));
    optionen_lesen();
    // The counter starts after the options are read and before the build, so every restyle made
    // while the windows are built is counted.
    Stilwechselzaehler stilwechsel;
    const auto form = programmAufbauen();
    QCOMPARE(appearance::StyleManager::activeStyleName(), active);
    const int reported =
        messages.texts().count(QStringLiteral("Stil '%1' nicht gefunden").arg(QString(stored)));
    QCOMPARE(reported, active == QStringLiteral("Emerald Light Slate") ? 1 : 0);
    // The style is in force before the windows are built: none of them is restyled.
    QCOMPARE(stilwechsel.anzahl, 0);
}

void TestStart::drawnNumbersAreMirroredInListBox1()
{
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    Optionen.Spielmodus = kDoppel;
    // Five players in doubles mode give five drawn numbers, which the main window copies into
    // ListBox1 in draw order while keeping the list hidden.
    QVERIFY(auswahlSchreiben(auswahldatei2(),
                             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E")}));
    const auto form = programmAufbauen();
    const Ziehungsergebnis gezogen = personen_zuweisen(2);
    QCOMPARE(gezogen.nummern.size(), 5);
    QCOMPARE(form->ListBox1->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form->ListBox1->item(i)->text(), QString::number(gezogen.nummern[i]));
    QVERIFY(form->ListBox1->isHidden());
}

void TestStart::beendenMakesTheAutomaticBackup()
{
    TempDataFolder folder;
    MessageRecorder messages;
    QTemporaryDir ziel;
    optionen_lesen();
    // The options are saved to disk, not just set, because the backup copy is compared byte for
    // byte with the options file.
    Optionen.AutoSicherung = 1;
    Optionen.SicherungsPfad.set(ziel.path());
    QVERIFY(optionen_speichern());
    const auto form = programmAufbauen();
    form->show();
    knopf(*form, "SpeedButton11")->click(); // Beenden

    QStringList gesichert;
    // Subfolders are searched as well, since the backup may be placed below the target folder;
    // exactly one copy of Zorbeln.opt may be found.
    QDirIterator it(ziel.path(), {QStringLiteral("Zorbeln.opt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        gesichert << it.next();
    QCOMPARE(gesichert.size(), 1);
    QCOMPARE(readFileBytes(gesichert.first()), readFileBytes(optionenDatei()));
    QVERIFY(!form->isVisible());
}

namespace
{

QString hilfeQuelle()
{
    // qFatal stops the whole run instead of failing one test, since every help test needs this
    // file.
    QFile hilfe(QStringLiteral(ZORBEL_HILFE_QUELLE));
    if (!hilfe.open(QIODevice::ReadOnly))
        qFatal("help file missing: %s", ZORBEL_HILFE_QUELLE);
    return QString::fromUtf8(hilfe.readAll());
}

// Every caption a user can see on the buttons, radio buttons and menu items of the open windows.
QStringList sichtbareBeschriftungen()
{
    QStringList texte;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
            texte << b->text().remove(QLatin1Char('&')).trimmed();
        for (const QAction* a : fenster->findChildren<QAction*>())
            texte << a->text().remove(QLatin1Char('&')).trimmed();
    }
    return texte;
}

// The captions the help names in italics, as the windows show them.
QStringList kursivGenannt(const QString& html)
{
    QStringList namen;
    // Only italic runs without nested tags are caught; the HTML entities inside are then decoded
    // to match captions such as those ending in " >>".
    const QRegularExpression kursiv(QStringLiteral("<i>([^<]+)</i>"));
    for (auto treffer = kursiv.globalMatch(html); treffer.hasNext();) {
        QString name = treffer.next().captured(1);
        // "&amp;" is decoded last: done first, "&amp;gt;" would turn into "&gt;" and then wrongly
        // into ">"; in this order it ends as the literal "&gt;".
        name.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        namen << name;
    }
    return namen;
}

} // namespace

// The help names buttons in italics; each must be a caption the windows really show (a caption
// may go on with " >>").
void TestStart::helpNamesTheControlsByTheirCaptions()
{
    const QString html = hilfeQuelle();
    // The help must contain the anchors kontext150 and kontext1050; 1050 is also the anchor the
    // help window is opened at below.
    for (int kontext : {150, 1050})
        QVERIFY(html.contains(QStringLiteral("<a name=\"kontext%1\">").arg(kontext)));

    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    const auto form = programmAufbauen();
    form->show();
    // Every window, also those made only when first needed.
    fensterVon<TAdressen>(*form);
    fensterVon<TDualListDlg>(*form);
    fensterVon<TForm3>(*form);
    fensterVon<TFarbe>(*form);
    fensterVon<TDatensicherung>(*form);
    ergebnisfensterAnlegen(form.get());
    QStringList beschriftungen = sichtbareBeschriftungen();
    // While each modal is open its captions are added; in the result window the print button is
    // clicked, which opens one more modal, and in a window with PageControl1 each page is made
    // current in turn before collecting again.
    NonBlockingModals modals([&beschriftungen](QDialog& fenster) {
        beschriftungen << sichtbareBeschriftungen();
        if (auto* ergebnis = qobject_cast<Ergebnisfenster*>(&fenster))
            requireChild<QPushButton>(ergebnis, "druckenButton")->click();
        if (auto* seiten = fenster.findChild<QTabWidget*>(QStringLiteral("PageControl1"))) {
            for (int seite = 0; seite < seiten->count(); ++seite) {
                seiten->setCurrentIndex(seite);
                beschriftungen << sichtbareBeschriftungen();
            }
        }
        fenster.close();
    });
    knopf(*form, "SpeedButton7")->click(); // Backup
    // The backup dialog is the first modal; the result window and the print window it opens make
    // the count three.
    QCOMPARE(modals.shownCount(), 1);
    knopf(*form, "SpeedButton4")->click(); // 2 Tische, and from there its print window
    QCOMPARE(modals.shownCount(), 3);

    const QStringList genannt = kursivGenannt(html);
    for (const QString& name : genannt) {
        const bool gibtEs = std::any_of(
            beschriftungen.cbegin(), beschriftungen.cend(), [&name](const QString& text) {
                // A help name matches a caption exactly or as the start of a caption followed by "
                // >>".
                return text == name || text.startsWith(name + QStringLiteral(" >>"));
            });
        QVERIFY2(gibtEs, qPrintable(QStringLiteral("Die Hilfe nennt \"%1\"").arg(name)));
    }
    // Guards against the pattern finding almost nothing, which would let the loop above pass
    // without checking anything.
    QVERIFY(genannt.size() > 10);
}

// No command of the main window that the help describes is left disabled: each tool-bar button
// and menu item carrying a caption the help names can be used right after the start.
void TestStart::commandsTheHelpDescribesAreEnabled()
{
    const QStringList genannt = kursivGenannt(hilfeQuelle());
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    const auto form = programmAufbauen();
    form->show();

    QList<QPair<QString, bool>> befehle; // caption, enabled
    // Commands are the tool buttons in Panel1 and the non-separator actions of the menu bar, each
    // kept with its enabled state.
    for (const QToolButton* b :
         requireChild<QWidget>(form.get(), "Panel1")->findChildren<QToolButton*>())
        befehle.append({b->text().trimmed(), b->isEnabled()});
    for (const QAction* a : form->menuBar()->findChildren<QAction*>())
        if (!a->isSeparator())
            befehle.append({a->text().remove(QLatin1Char('&')).trimmed(), a->isEnabled()});
    QVERIFY(befehle.size() > 25);

    QSet<QString> beschrieben;
    // Captions the help does not name are skipped; every named one must be enabled.
    for (const auto& [text, frei] : befehle) {
        if (!genannt.contains(text))
            continue;
        beschrieben.insert(text);
        QVERIFY2(frei, qPrintable(QStringLiteral("Die Hilfe beschreibt \"%1\"").arg(text)));
    }
    // The menu's own commands are all among them.
    for (const char* befehl :
         {"Erfassen", "Auswahl", "2 Tische", "6 Tische", "Beenden", "Drucken",
          "Erfasste Spieler drucken", "Update", "Auf verfügbare Update prüfen", "Weitere Programme",
          "Website besuchen", "Hilfe", "Ausgewählte Spieler anzeigen"})
        QVERIFY2(beschrieben.contains(QString::fromUtf8(befehl)), befehl);
}

// The pictures lie beside the help file and the help window finds them by their relative names;
// they stay small enough for the window on a small screen.
void TestStart::helpWindowShowsThePictures()
{
    const QString html = hilfeQuelle();
    // Collects each image source exactly as written in the page.
    const QRegularExpression bildQuelle(QStringLiteral("<img src=\"([^\"]+)\""));
    QStringList bilder;
    for (auto treffer = bildQuelle.globalMatch(html); treffer.hasNext();)
        bilder << treffer.next().captured(1);
    QVERIFY(bilder.size() >= 3);

    // The help window is opened at anchor 1050 and then found among the top-level windows by the
    // object name of its text browser.
    QVERIFY(platform::showHelp(QStringLiteral(ZORBEL_HILFE_QUELLE), 1050));
    QTextBrowser* browser = nullptr;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (auto* b = fenster->findChild<QTextBrowser*>(QStringLiteral("HilfeText")))
            browser = b;
    QVERIFY(browser);
    for (const QString& name : bilder) {
        QVERIFY2(!QDir::isAbsolutePath(name), qPrintable(name));
        // loadResource resolves the relative name the way the browser would; the result may come
        // back as an image or as raw bytes, so both are tried.
        const QVariant geladen = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
        QImage bild = geladen.value<QImage>();
        if (bild.isNull())
            bild = QImage::fromData(geladen.toByteArray());
        QVERIFY2(!bild.isNull(), qPrintable(name));
        QVERIFY2(bild.width() <= 600, qPrintable(name));
    }
    // The help window is closed so it does not stay open into the following tests.
    platform::closeHelp();
}

// The help page brings its own background with its own text colours, so a dark style (whose
// text fields are dark) leaves every line of it readable.
void TestStart::helpIsLegibleInEveryStyle()
{
    QTextDocument seite;
    seite.setHtml(hilfeQuelle());
    // The page's root frame must set a solid background, so the style's own field colour never
    // lies behind the text.
    const QBrush seitenfarbe = seite.rootFrame()->frameFormat().background();
    QCOMPARE(seitenfarbe.style(), Qt::SolidPattern);
    int stuecke = 0;
    for (QTextBlock block = seite.begin(); block.isValid(); block = block.next()) {
        // stuecke counts every fragment, the skipped ones included, for the size check at the end.
        for (auto it = block.begin(); !it.atEnd(); ++it, ++stuecke) {
            const QTextFragment stueck = it.fragment();
            const QTextCharFormat format = stueck.charFormat();
            if (stueck.text().trimmed().isEmpty() || format.isImageFormat())
                continue; // a blank between two marked words, a picture: no text colour
            QVERIFY2(format.foreground().style() != Qt::NoBrush, qPrintable(stueck.text()));
            // The colour behind a fragment is taken from the most specific level that sets one:
            // the fragment, then its block, then the page.
            QColor grund = seitenfarbe.color();
            if (block.blockFormat().background().style() != Qt::NoBrush)
                grund = block.blockFormat().background().color();
            if (format.background().style() != Qt::NoBrush)
                grund = format.background().color();
            // Each text colour must reach kMinimumContrast against that background.
            QVERIFY2(appearance::contrastRatio(format.foreground().color(), grund) >=
                         appearance::kMinimumContrast,
                     qPrintable(stueck.text()));
        }
    }
    // Guards against an empty or badly parsed page passing the loop trivially.
    QVERIFY(stuecke > 50);
}

// Qt's own windows and menus speak German as the program does: the file dialog (Qt's own, not
// the desktop's, as the program shows it) and the context menu of an entry field.
void TestStart::qtDialogsAndMenusReadGerman()
{
    TempDataFolder folder;
    MessageRecorder messages;
    optionen_lesen();
    const auto form = programmAufbauen();

    QFileDialog dialog(form.get());
    // Qt's own dialog is forced so its button box exists as child widgets that findChild can
    // reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // In save mode the accept button reads "Speichern", which the comparison expects.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(knoepfe);
    QStringList beschriftungen;
    for (const QAbstractButton* b : knoepfe->buttons())
        beschriftungen << b->text().remove(QLatin1Char('&'));
    beschriftungen.sort();
    QCOMPARE(beschriftungen,
             (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Speichern")}));
    QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));

    QLineEdit feld;
    // The caller owns the menu createStandardContextMenu returns; the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList eintraege;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator())
            eintraege << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(eintraege.contains(QStringLiteral("Alles auswählen")),
             qPrintable(eintraege.join(QLatin1Char('|'))));
    QVERIFY2(eintraege.contains(QStringLiteral("Rückgängig")),
             qPrintable(eintraege.join(QLatin1Char('|'))));
}

// A style file that cannot be read (here a folder in its place) is said once while the start
// builds the windows; the program goes on in "Windows".
void TestStart::unreadableStyleFileIsToldOnceAtStart()
{
    TempDataFolder folder;
    MessageRecorder messages;
    // A folder takes the file's name, so the start finds the path but cannot read it as a file.
    QVERIFY(QDir().mkdir(folder.file(QStringLiteral("Styledat.txt"))));
    optionen_lesen();
    const auto form = programmAufbauen();
    QCOMPARE(appearance::StyleManager::activeStyleName(), QStringLiteral("Windows"));
    // The message shows the path with native separators, so it is searched for in that form;
    // exactly one message may name it.
    const QString pfad = QDir::toNativeSeparators(folder.file(QStringLiteral("Styledat.txt")));
    const QStringList ueberStil = messages.texts().filter(pfad);
    QCOMPARE(ueberStil.size(), 1);
    QVERIFY2(ueberStil.first().contains(QStringLiteral("konnte nicht gelesen werden")),
             qPrintable(ueberStil.first()));
}

int main(int argc, char** argv)
{
    // The default backup folder lies in the home folder: never the real one in a test.
    QTemporaryDir home;
    // HOME is set before the application object exists, so the default backup folder points into
    // the temporary folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start.moc"
