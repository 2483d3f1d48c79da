#include "auswahldialog_umgebung.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/tischdatei.h"
#include "platform/base/cp1252.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

class TestAuswahldialogSpeichern : public QObject, private AuswahldialogUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void saveWritesBothFilesAndDraws_data();
    void saveWritesBothFilesAndDraws();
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
    QTest::newRow("no table count: no draw") << 0 << 1 << -1;
    QTest::newRow("table count without mode: mode unchanged (singles)") << 2 << -1 << 0;
    QTest::newRow("2 tables doubles") << 2 << 1 << 1;
    QTest::newRow("3 tables singles") << 3 << 0 << 0;
}

void TestAuswahldialogSpeichern::saveWritesBothFilesAndDraws()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, spielmodusGezogen);
    const QStringList alle = spielerNamen(10);
    oeffnenMit(alle);
    waehlen(tische, modus);
    // Pick the first four.
    ladenMit(alle.mid(4), alle.mid(0, 4));

    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    QCOMPARE(auswahlNamenLesen(auswahldatei1()), alle.mid(4));
    QCOMPARE(auswahlNamenLesen(auswahldatei2()), alle.mid(0, 4));
    for (const TAuswahlRec& rec : auswahlLesen(auswahldatei2())) {
        QVERIFY(rec.Nummer.isEmpty());
        QVERIFY(rec.Vorname.isEmpty());
    }
    QCOMPARE(gespeicherterSpielmodus(), modus >= 0 ? modus : 0);
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_haupt->sichtbar());
    QVERIFY(m_meldungen->messages().isEmpty());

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
    for (int t = 1; t <= 2; ++t)
        for (Platz p : plaetze)
            gesetzt.append(belegung.name(t, p).trimmed());
    gesetzt.sort();
    QCOMPARE(gesetzt.mid(gesetzt.size() - 4), alle.mid(0, 4));
}

void TestAuswahldialogSpeichern::saveCutsNamesToFiftyBytes()
{
    const QString vorname = QStringLiteral("Maximiliane-Theodora");             // 20
    const QString name = QStringLiteral("Müller-Lüdenscheidt-Oberhausen-Ätna"); // 35
    teilnehmerSchreiben(QList<QPair<QString, QString>>{{vorname, name}, {"", "Kurz"}});
    m_dlg->oeffnen();
    const QString voll = vorname + QLatin1Char(' ') + name;
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{"Kurz", voll}));
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    const QList<TAuswahlRec> recs = auswahlLesen(auswahldatei2());
    QCOMPARE(recs.size(), 2);
    QCOMPARE(recs[1].Name.bytes(), platform::toCp1252(voll).left(50));
    QCOMPARE(readFileBytes(auswahldatei2()).size(), 2 * 153);

    m_dlg->oeffnen();
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(m_dlg->rechteEintraege(), (QStringList{"Kurz", voll.left(50)}));
}

void TestAuswahldialogSpeichern::saveThatCannotWriteKeepsDialogAndDrawsNothing()
{
    const QStringList alle = spielerNamen(4);
    oeffnenMit(alle);
    waehlen(2, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("aktuelle_Liste2.akt")));

    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("aktuelle_Liste2.akt")));
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("konnte nicht gespeichert werden")));
    QVERIFY(!QFile::exists(tischdateiPfad(2)));
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_haupt->sichtbar());
    QCOMPARE(m_dlg->rechteEintraege(), alle);
}

void TestAuswahldialogSpeichern::drawThatCannotBuildItsPoolKeepsDialogOpen()
{
    const QStringList alle = spielerNamen(4);
    oeffnenMit(alle);
    waehlen(2, 1);
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    // The pool file lives in the working folder; a folder of its name cannot be written.
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("Str_list.txt")));

    QTest::mouseClick(ctl<QPushButton>("Button2"), Qt::LeftButton);

    QCOMPARE(auswahlNamenLesen(auswahldatei2()), alle); // the selection itself is stored
    QCOMPARE(m_meldungen->messages().size(), 1);
    QVERIFY(m_meldungen->lastText().contains(QStringLiteral("Str_list.txt")));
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
    QCOMPARE(m_dlg->linkeEintraege(), (QStringList{"Anton", "Anton", "zora"}));
    QCOMPARE(m_dlg->rechteEintraege(), (QStringList{"bert", "Eva"}));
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
    QVERIFY(!QFile::exists(auswahldatei2()));
}

void TestAuswahldialogSpeichern::beendenShowsPanel()
{
    oeffnenMit(spielerNamen(2));
    QTest::mouseClick(ctl<QPushButton>("Button5"), Qt::LeftButton);
    QTest::mouseClick(ctl<QPushButton>("Button3"), Qt::LeftButton);
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_haupt->sichtbar());
    QCOMPARE(rechts()->count(), 2);
    QVERIFY(!QFile::exists(auswahldatei1()));
    QVERIFY(!QFile::exists(auswahldatei2()));
}

QTEST_MAIN(TestAuswahldialogSpeichern)
#include "tst_auswahldialog_speichern.moc"
