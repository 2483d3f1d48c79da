/*
 * Drives the player-selection dialog through its save, load, close and Beenden buttons and checks
 * what reaches disk: the two selection files, the stored mode, the table file of a draw and the
 * settings file. init and cleanup run anlegen() and abbauen() from AuswahldialogUmgebung around
 * each test, which supplies the dialog m_dlg, the main panel m_haupt and the message recorder
 * m_meldungen. A test opens the dialog with names, picks a table count and mode with waehlen,
 * moves names and clicks. Answers to questions are queued beforehand with answerNext, so a click
 * that asks returns at once and the recorder keeps each message for the checks.
 */
#include "auswahldialog_umgebung.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/tischdatei.h"
#include "draw/logic/ziehung.h"
#include "platform/base/cp1252.h"
#include "platform/base/random.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAuswahldialogSpeichern : public QObject, private AuswahldialogUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void saveWritesBothFilesAndDraws_data();
    void saveWritesBothFilesAndDraws();
    void saveAsksBeforeATableStaysNotFull_data();
    void saveAsksBeforeATableStaysNotFull();
    void saveCutsNamesToFiftyBytes();
    void saveThatCannotWriteKeepsDialogAndDrawsNothing();
    void drawThatCannotBuildItsPoolKeepsDialogOpen();
    void loadBringsBackBothLists();
    void loadWithoutFilesPicksNobody();
    void closeBoxLeavesPanelHidden();
    void beendenShowsPanel();
};

// --- save, load, close --------------------------------------------------------------------

void TestAuswahldialogSpeichern::saveWritesBothFilesAndDraws_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("spielmodusGezogen"); // -1: no draw
    QTest::addColumn<bool>("frage");            // four players leave a table not full: "Ja"
    // Ten players with the first four picked. 2 tables doubles seat 8 and 3 tables singles seat 6,
    // so four players leave a table not full and the queued Ja is used. 2 tables with no mode
    // click keep singles at 2 seats a table, so 4 players fill both tables and nothing is asked.
    QTest::newRow("no table count: no draw") << 0 << 1 << -1 << false;
    QTest::newRow("table count without mode: mode unchanged (singles)") << 2 << -1 << 0 << false;
    QTest::newRow("2 tables doubles") << 2 << 1 << 1 << true;
    QTest::newRow("3 tables singles") << 3 << 0 << 0 << true;
}

void TestAuswahldialogSpeichern::saveWritesBothFilesAndDraws()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, spielmodusGezogen);
    QFETCH(bool, frage);
    const QStringList alle = spielerNamen(10);
    oeffnenMit(alle);
    // A table count of 0 or a mode of -1 leaves that button unclicked.
    waehlen(tische, modus);
    // Pick the first four.
    ladenMit(alle.mid(4), alle.mid(0, 4));

    // Queued for every row: rows that ask use the Ja, and rows that do not ask leave it unused,
    // which the message count at the end tells apart.
    m_meldungen->answerNext(platform::Answer::Yes);
    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    // The six unpicked names go to the first file and the four picked to the second, in list
    // order.
    QCOMPARE(auswahlNamenLesen(auswahldatei1()), alle.mid(4));
    QCOMPARE(auswahlNamenLesen(auswahldatei2()), alle.mid(0, 4));
    // For the picked, only names are stored: the number and first-name fields stay empty.
    for (const TAuswahlRec& rec : auswahlLesen(auswahldatei2())) {
        QVERIFY(rec.Nummer.isEmpty());
        QVERIFY(rec.Vorname.isEmpty());
    }
    // With no mode clicked, the stored mode falls back to 0, the singles shown at opening.
    QCOMPARE(gespeicherterSpielmodus(), modus >= 0 ? modus : 0);
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_haupt->sichtbar());
    QCOMPARE(m_meldungen->messages().size(), frage ? 1 : 0);

    // Only the table file of the chosen count exists; with count 0, none is written.
    for (const Tischanzahl t : kTischanzahlen)
        QCOMPARE(QFile::exists(tischdateiPfad(t)), t.zahl() == tische);
    if (spielmodusGezogen < 0)
        return;
    const Tischbelegung belegung = tischLesen(Tischanzahl::aus(tische).value()).value;
    QStringList gesetzt;
    const QList<Platz> plaetze = spielmodusGezogen == 0
                                     ? QList<Platz>{Platz::ObenMitte, Platz::UntenMitte}
                                     : QList<Platz>{Platz::ObenLinks, Platz::ObenRechts,
                                                    Platz::UntenLinks, Platz::UntenRechts};
    // Only tables 1 and 2 are read, so the check below also demands that all four picked sit
    // there; for 3 tables singles this reads 4 of the 6 seats.
    for (int t = 1; t <= 2; ++t)
        for (Platz p : plaetze)
            gesetzt.append(belegung.name(t, p).trimmed());
    // Empty seats trim to empty strings and sort first, so the last four entries are the seated
    // names: in doubles the 8 seats give 4 empty strings and 4 names. The comparison holds only if
    // spielerNamen returns its names in sorted order.
    gesetzt.sort();
    QCOMPARE(gesetzt.mid(gesetzt.size() - 4), alle.mid(0, 4));
}

void TestAuswahldialogSpeichern::saveAsksBeforeATableStaysNotFull_data()
{
    QTest::addColumn<int>("tische"); // 0: none chosen
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("gepickt");
    QTest::addColumn<QString>("frage"); // empty: no question
    QTest::addColumn<bool>("ja");
    const QString dreizehn =
        QStringLiteral("13 Spieler reichen für 3 volle Tische. Trotzdem an 4 Tischen auslosen?");
    // 16 players fill 4 doubles tables of 4 exactly, so nothing is asked; 13 fill 3 of them (13 /
    // 4 = 3, rest 1), which is the count the question names.
    QTest::newRow("4 tables doubles, 16: no question") << 4 << 1 << 16 << QString() << false;
    QTest::newRow("4 tables doubles, 13, Ja") << 4 << 1 << 13 << dreizehn << true;
    QTest::newRow("4 tables doubles, 13, Nein") << 4 << 1 << 13 << dreizehn << false;
    // Singles seat 2 a table, so 3 players fill 1 of the 2 tables, and the text takes the singular
    // vollen Tisch.
    QTest::newRow("2 tables singles, 3, Nein")
        << 2 << 0 << 3
        << QStringLiteral("3 Spieler reichen für 1 vollen Tisch. Trotzdem an 2 Tischen auslosen?")
        << false;
    // One player fills no table at all, worded as keinen vollen Tisch with the verb reicht.
    QTest::newRow("5 tables singles, 1, Ja")
        << 5 << 0 << 1
        << QStringLiteral("1 Spieler reicht für keinen vollen Tisch. Trotzdem an 5 Tischen "
                          "auslosen?")
        << true;
    // Without a table count no draw follows, so even 3 players raise no question.
    QTest::newRow("no table count: no draw, no question") << 0 << 1 << 3 << QString() << false;
}

// Before a draw that leaves a table not full the dialog asks, "Nein" the default. "Nein" stores
// nothing and draws nothing: selection files, settings and the stored seating stay, the dialog
// stays open with its lists. "Ja" draws exactly as without the question and reports the draw.
void TestAuswahldialogSpeichern::saveAsksBeforeATableStaysNotFull()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, gepickt);
    QFETCH(QString, frage);
    QFETCH(bool, ja);
    const QStringList alle = spielerNamen(20);
    oeffnenMit(alle);
    waehlen(tische, modus);
    if (tische != 0) {
        // The first gepickt names on the left are selected and moved with ">".
        waehleLinks(gepickt);
        QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    } else {
        // Without a table count only ">>" moves; take back what is not wanted.
        QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
        rechts()->clearSelection();
        // Everything from index gepickt onwards is selected on the right and sent back, which
        // leaves the first gepickt names.
        for (int i = gepickt; i < alle.size(); ++i)
            rechts()->item(i)->setSelected(true);
        QTest::mouseClick(ctl<QPushButton>("Button6"), Qt::LeftButton);
    }
    QCOMPARE(rechts()->count(), gepickt);
    // What an earlier evening left behind.
    auswahlDateienSchreiben({QStringLiteral("Alt")}, {QStringLiteral("Älter")});
    const std::optional<Tischanzahl> anzahl = Tischanzahl::aus(tische);
    // The table file for the chosen count gets marker content, so a later read shows whether it
    // was rewritten.
    if (anzahl)
        QVERIFY(writeFileBytes(tischdateiPfad(*anzahl), "frueher"));
    // A byte copy of the settings file, compared after a refused draw to prove nothing was stored.
    const QByteArray optionenVorher = readFileBytes(optionenDatei());
    const qint32 spielmodusVorher = Optionen.Spielmodus;
    Optionen.Spielmodus = 1 - modus; // in memory only: the save takes the mode on screen
    // Counts the dialog's gezogen signal; its first argument carries the table count.
    QSignalSpy gezogen(m_dlg.get(), &TDualListDlg::gezogen);

    // The seed is fixed so the draw can be repeated below, and so a refused draw can be seen to
    // leave the seed as set.
    platform::setRandSeed(31337);
    m_meldungen->answerNext(ja ? platform::Answer::Yes : platform::Answer::No);
    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    const QList<platform::Message>& gestellt = m_meldungen->messages();
    if (frage.isEmpty()) {
        // On failure, the joined texts of the unexpected messages are printed.
        QVERIFY2(gestellt.isEmpty(), qPrintable(m_meldungen->texts().join(u'|')));
    } else {
        QCOMPARE(gestellt.size(), 1);
        QCOMPARE(gestellt.first().text, frage);
        QCOMPARE(gestellt.first().buttons, platform::Buttons::YesNo);
        // Nein is the question's default button.
        QCOMPARE(gestellt.first().defaultAnswer, std::optional(platform::Answer::No));
    }

    if (!frage.isEmpty() && !ja) {
        QCOMPARE(auswahlNamenLesen(auswahldatei1()), QStringList{QStringLiteral("Alt")});
        QCOMPARE(auswahlNamenLesen(auswahldatei2()), QStringList{QStringLiteral("Älter")});
        QCOMPARE(readFileBytes(tischdateiPfad(*anzahl)), QByteArray("frueher"));
        QCOMPARE(readFileBytes(optionenDatei()), optionenVorher);
        QCOMPARE(Optionen.Spielmodus, 1 - modus);
        QCOMPARE(platform::randSeed(), 31337u);
        QVERIFY(m_dlg->isVisible());
        QVERIFY(!m_haupt->sichtbar());
        QCOMPARE(m_dlg->rechteEintraege(), alle.mid(0, gepickt));
        QCOMPARE(gezogen.size(), 0);
        // Puts back the in-memory mode flipped above, so the next test does not start with it.
        Optionen.Spielmodus = spielmodusVorher;
        return;
    }
    QCOMPARE(auswahlNamenLesen(auswahldatei2()), alle.mid(0, gepickt));
    QCOMPARE(gespeicherterSpielmodus(), modus);
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_haupt->sichtbar());
    // Without a table count the selection is saved and the dialog closes, but no draw is
    // signalled.
    if (!anzahl) {
        QCOMPARE(gezogen.size(), 0);
        return;
    }
    QCOMPARE(gezogen.size(), 1);
    QCOMPARE(gezogen.first().first().toInt(), tische);
    // The same seed without any question gives the same table file.
    const QByteArray gezogenDatei = readFileBytes(tischdateiPfad(*anzahl));
    QVERIFY(gezogenDatei != "frueher");
    // Reseeding and calling personen_zuweisen directly must give the same bytes. So the question
    // consumed no random numbers, and the dialog draws as a plain draw would.
    platform::setRandSeed(31337);
    QVERIFY(personen_zuweisen(*anzahl).gespeichert);
    QCOMPARE(readFileBytes(tischdateiPfad(*anzahl)), gezogenDatei);
}

void TestAuswahldialogSpeichern::saveCutsNamesToFiftyBytes()
{
    const QString vorname = QStringLiteral("Maximiliane-Theodora");             // 20
    const QString name = QStringLiteral("Müller-Lüdenscheidt-Oberhausen-Ätna"); // 35
    teilnehmerSchreiben(QList<QPair<QString, QString>>{{vorname, name}, {"", "Kurz"}});
    m_dlg->oeffnen();
    // Joined with one space, the full name has 20 + 1 + 35 = 56 characters; each is one byte in
    // CP1252, so 56 bytes, of which 50 are kept.
    const QString voll = vorname + QLatin1Char(' ') + name;
    // Kurz has no first name, so it shows without a leading space and sorts before the M name.
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{"Kurz", voll}));
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    const QList<TAuswahlRec> recs = auswahlLesen(auswahldatei2());
    QCOMPARE(recs.size(), 2);
    QCOMPARE(recs[1].Name.bytes(), platform::toCp1252(voll).left(50));
    // Each record takes 153 bytes, so two records make 306 whatever the name lengths.
    QCOMPARE(readFileBytes(auswahldatei2()).size(), 2 * 153);

    // Reopened and loaded, the right list shows the cut form: 50 characters equal 50 bytes here
    // because every character is single-byte.
    m_dlg->oeffnen();
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(m_dlg->rechteEintraege(), (QStringList{"Kurz", voll.left(50)}));
}

void TestAuswahldialogSpeichern::saveThatCannotWriteKeepsDialogAndDrawsNothing()
{
    const QStringList alle = spielerNamen(8); // two full tables: no question
    oeffnenMit(alle);
    waehlen(2, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    // A folder named aktuelle_Liste2.akt blocks that file from being written, and the message
    // names it.
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("aktuelle_Liste2.akt")));

    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("aktuelle_Liste2.akt")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht gespeichert werden")));
    // The failed save stops before any draw: there is no table file, and the dialog stays open
    // with all eight picked.
    QVERIFY(!QFile::exists(tischdateiPfad(2)));
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_haupt->sichtbar());
    QCOMPARE(m_dlg->rechteEintraege(), alle);
}

void TestAuswahldialogSpeichern::drawThatCannotBuildItsPoolKeepsDialogOpen()
{
    const QStringList alle = spielerNamen(8); // two full tables: no question
    oeffnenMit(alle);
    waehlen(2, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    // The pool file lives in the working folder; a folder of its name cannot be written.
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("Str_list.txt")));

    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    QCOMPARE(auswahlNamenLesen(auswahldatei2()), alle); // the selection itself is stored
    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("Str_list.txt")));
    // The selection was written but the pool was not, so only the draw fails: there is no table
    // file and the dialog stays open.
    QVERIFY(!QFile::exists(tischdateiPfad(2)));
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_haupt->sichtbar());
}

void TestAuswahldialogSpeichern::loadBringsBackBothLists()
{
    oeffnenMit({"zora", "Anton", "Anton", "Eva", "bert"});
    // A file written by hand, out of order and with duplicates: the lists sort it.
    auswahlDateienSchreiben({"zora", "Anton", "Anton"}, {"Eva", "bert"});
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    // Each list sorts without regard to case, so bert comes before Eva; duplicates stay.
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{"Anton", "Anton", "zora"}));
    QCOMPARE(m_dlg->rechteEintraege(), (QStringList{"bert", "Eva"}));
    // A non-empty right list enables save.
    QVERIFY(ctl<QPushButton>("Button2")->isEnabled());
    zaehlerPruefen();
}

// Without files no participant is picked: all of them are back on the left, none is lost.
void TestAuswahldialogSpeichern::loadWithoutFilesPicksNobody()
{
    oeffnenMit(spielerNamen(3));
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QVERIFY(ctl<QPushButton>("Button2")->isEnabled());
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(m_dlg->linkeEintraege(), spielerNamen(3));
    QCOMPARE(rechts()->count(), 0);
    // An empty right list disables save again.
    QVERIFY(!ctl<QPushButton>("Button2")->isEnabled());
    zaehlerPruefen();
    QVERIFY(m_meldungen->messages().isEmpty());
}

void TestAuswahldialogSpeichern::closeBoxLeavesPanelHidden()
{
    const QStringList alle = spielerNamen(4);
    oeffnenMit(alle);
    waehlen(2, 1);
    waehleLinks(2);
    QTest::mouseClick(ctl<QPushButton>("Button4"), Qt::LeftButton);
    m_dlg->close(); // what the title-bar close box does
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(!m_haupt->sichtbar());
    m_dlg->show();
    QCOMPARE(m_dlg->rechteEintraege(), alle.mid(0, 2));
    QCOMPARE(m_dlg->linkeEintraege(), alle.mid(2));
    // Closing through the close box writes no selection file.
    QVERIFY(!QFile::exists(auswahldatei2()));
}

void TestAuswahldialogSpeichern::beendenShowsPanel()
{
    oeffnenMit(spielerNamen(2));
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    // Button3 hides the dialog and shows the panel, keeps the right list and writes neither
    // selection file.
    QTest::mouseClick(ctl<QPushButton>("Button3"), Qt::LeftButton);
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_haupt->sichtbar());
    QCOMPARE(rechts()->count(), 2);
    QVERIFY(!QFile::exists(auswahldatei1()));
    QVERIFY(!QFile::exists(auswahldatei2()));
}

QTEST_MAIN(TestAuswahldialogSpeichern)
#include "tst_auswahldialog_speichern.moc"
