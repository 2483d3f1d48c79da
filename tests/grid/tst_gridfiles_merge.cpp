// The merge of the grid's own file with a shared copy that others save as well.
#include "common/testsupport.h"
#include "gridfilehelp.h"

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace grid;

namespace
{

// A grid of "Key | Name | Zeit" records for the merge; Zeit is the edit time as a number.
void datensaetze(FilterGridModel& g, const QStringList& rows)
{
    fillGrid(g, {QStringLiteral("Key"), QStringLiteral("Name"), QStringLiteral("Zeit")}, rows);
}

// A record as "Key|Name|Zeit".
QString satz(const FilterGridModel& g, int r)
{
    // Rows(r) gives the row's cells. Only the first three (key, name and time) go into the record,
    // so further columns never disturb a comparison.
    return g.Rows(r).mid(0, 3).join(QLatin1Char('|'));
}

// The data rows of a grid file as "Key|Name|Zeit", sorted by key.
QStringList gespeicherteZeilen(const QString& path)
{
    // A fresh grid reads the file. A failed load returns a marker entry, so a comparison fails
    // visibly instead of matching an empty list.
    FilterGridModel g;
    g.SetFileName(path);
    if (!g.LoadFromFile(false, false, -1, 0))
        return {QStringLiteral("<nicht lesbar>")};
    QStringList rows;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        rows << satz(g, r);
    // Sorted so that the order in which the merge writes records does not matter.
    rows.sort();
    return rows;
}

// The same records taken from a grid in memory, with fixed rows skipped. Sorting goes by UTF-16
// code, so "|" sorts after letters and a record without key comes last.
QStringList datenzeilen(const FilterGridModel& g)
{
    QStringList rows;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        rows << satz(g, r);
    rows.sort();
    return rows;
}

} // namespace

class TestGridFilesMerge : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString file(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void zusammenfuehrenMitDerGemeinsamenDatei()
    {
        const QString pfad = file(QStringLiteral("gemeinsam.grd"));
        // Loaded by both at moment 100.
        FilterGridModel anfang;
        // All times are 10, below the moment 100 passed to the merge, so each record counts as
        // unchanged since both grids loaded it.
        datensaetze(anfang, {"K1|Anna|10", "K2|Bert|10", "K3|Carl|10", "K4|Dora|10", "K6|Emil|10"});
        anfang.SetFileName(pfad);
        QVERIFY(anfang.SaveToFile(false, 0));

        FilterGridModel hier;
        hier.SetFileName(pfad);
        QVERIFY(hier.LoadFromFile(false, false, -1, 0));

        // Elsewhere: K2 changed, K3 and K4 deleted, K5 created.
        FilterGridModel dort;
        dort.SetFileName(pfad);
        QVERIFY(dort.LoadFromFile(false, false, -1, 0));
        dort.SetCells(1, 2, QStringLiteral("Bert dort"));
        dort.SetCells(2, 2, QStringLiteral("120"));
        // Row 4 (K4) is deleted before row 3 (K3). In the other order, the first delete would
        // shift K4 up to row 3, and row 4 would then be K6.
        dort.RowDelete(4);
        dort.RowDelete(3);
        // The new record's cells are given as CR LF separated text. INT_MAX as position lies past
        // every row.
        dort.RowAdd(INT_MAX, QStringLiteral("K5\r\nFritz\r\n130\r\n"));
        QVERIFY(dort.SaveToFile(false, 0));

        // Here: K1 changed, K4 changed, K6 deleted, K7 created.
        hier.SetCells(1, 1, QStringLiteral("Anna hier"));
        hier.SetCells(2, 1, QStringLiteral("150"));
        hier.SetCells(1, 4, QStringLiteral("Dora hier"));
        hier.SetCells(2, 4, QStringLiteral("140"));
        // Row 5 is K6.
        hier.RowDelete(5);
        hier.RowAdd(INT_MAX, QStringLiteral("K7\r\nGert\r\n160\r\n"));
        QVERIFY(hier.ModifiedDaten());

        // Key column 0, time column 2, load moment 100. K2 comes from the file with time 120. K3
        // and K6 are each missing on one side and have time 10, not above 100, so they stay
        // deleted. K4 is missing in the file but was edited here at 140, so it stays. K5 at 130 is
        // added. K1 and K7 keep this grid's values.
        QVERIFY(hier.SaveToServerFile(0, 2, 100.0, false, 0));
        const QStringList erwartet{"K1|Anna hier|150", "K2|Bert dort|120", "K4|Dora hier|140",
                                   "K5|Fritz|130", "K7|Gert|160"};
        QCOMPARE(datenzeilen(hier), erwartet);
        // The merged records are both in the grid and in the file, so the merge also writes its
        // result.
        QCOMPARE(gespeicherteZeilen(pfad), erwartet);
        QVERIFY(!hier.ModifiedDaten());
    }

    void keineZeileOhneSchluesselOderZeitWirdGeloescht()
    {
        const QString pfad = file(QStringLiteral("leer.grd"));
        FilterGridModel dort;
        // The key in the file has spaces and lower case.
        datensaetze(dort, {" k1 |Anna|10"});
        dort.SetFileName(pfad);
        QVERIFY(dort.SaveToFile(false, 0));

        FilterGridModel hier;
        // A row without key and one without time are both missing from the file; neither may count
        // as deleted elsewhere.
        datensaetze(hier, {"K1|Anna|10", "|ohne Schlüssel|10", "K9|ohne Zeit|"});
        hier.SetFileName(pfad);
        QVERIFY(hier.SaveToServerFile(0, 2, 100.0, false, 0));
        // " k1 " and "K1" are one key: nothing added, nothing deleted.
        QCOMPARE(datenzeilen(hier),
                 (QStringList{"K1|Anna|10", "K9|ohne Zeit|", "|ohne Schlüssel|10"}));
    }

    // The temporary grid reads the file with this grid's fixed rows: a grid without title row
    // must not lose its first record.
    void ohneTitelzeileGehtDieErsteZeileNichtVerloren()
    {
        const QString pfad = file(QStringLiteral("ohnetitel.grd"));
        FilterGridModel g;
        g.SetColCount(3);
        g.SetRowCount(2);
        // Without fixed rows the first line, K1, is a record, not a title.
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        g.SetCells(0, 0, QStringLiteral("K1"));
        g.SetCells(2, 0, QStringLiteral("10"));
        g.SetCells(0, 1, QStringLiteral("K2"));
        g.SetCells(2, 1, QStringLiteral("10"));
        g.SetFileName(pfad);
        QVERIFY(g.SaveToFile(false, 0));
        // The file merged with is the grid's own, so the result must equal it: two records, with
        // K1 first.
        QVERIFY(g.SaveToServerFile(0, 2, 100.0, false, 0));
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.Cols(0), (QStringList{"K1", "K2"}));
    }

    void eineUngeleseneGemeinsameDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("grund"); // the start of the reason of a content failure
        // The first line is the version. Then come column count 3, row count 2, two empty lines
        // and the six cells row by row.
        QTest::newRow("andere Version")
            << QByteArray("2\n3\n2\n\n\nKey\nName\nZeit\nK1\nAnna\n10\n") << 0
            << QStringLiteral("Die Datei hat die Version 2;");
        // Only four of the six cells are present.
        QTest::newRow("abgeschnitten") << QByteArray("1\n3\n2\n\n\nKey\nName\nZeit\nK1\n") << 0
                                       << QStringLiteral("Die Datei ist beschädigt.");
        // Merged and saved, "1" would stand for the edit time 10.
        QTest::newRow("in der letzten Zelle abgeschnitten")
            << QByteArray("1\n3\n2\n\n\nKey\nName\nZeit\nK1\nSchulz\n1") << 0
            << QStringLiteral("Die Datei ist beschädigt. Sie ist unvollständig");
        // An empty content means no file is written. The read then fails with ENOENT and gives no
        // content reason.
        QTest::newRow("fehlt") << QByteArray() << ENOENT << QString();
    }

    void eineUngeleseneGemeinsameDateiAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, errorCode);
        QFETCH(QString, grund);
        const QString pfad = file(QStringLiteral("ungelesen.grd"));
        // The same path serves every data row, so a file left from the previous row is removed
        // first.
        QFile::remove(pfad);
        if (!inhalt.isEmpty())
            QVERIFY(writeFileBytes(pfad, inhalt));
        FilterGridModel hier;
        datensaetze(hier, {"K1|Anna|10", "K2|Bert|10"});
        hier.SetFileName(pfad);
        // Raised so that the state taken next includes a raised flag, which a failed merge must
        // leave as it is.
        hier.ModiDaten_True();
        const QStringList vorher = zustand(hier);
        const platform::FileResult saved = hier.SaveToServerFile(0, 2, 100.0, false, 0);
        QVERIFY(!saved);
        // The failure lies in reading the shared copy. contentFailed() is expected exactly for the
        // rows without a system error code.
        QCOMPARE(saved.action, platform::FileAction::Read);
        QCOMPARE(saved.errorCode, errorCode);
        QCOMPARE(saved.contentFailed(), errorCode == 0);
        if (!grund.isEmpty())
            QVERIFY2(saved.reason.startsWith(grund), qPrintable(saved.reason));
        QCOMPARE(zustand(hier), vorher);
        // A missing file is not created, and an unreadable one stays byte for byte as it was.
        if (inhalt.isEmpty())
            QVERIFY(!QFile::exists(pfad));
        else
            QCOMPARE(readFileBytes(pfad), inhalt);
    }

    void mitFilterWerdenAlleZeilenZusammengefuehrt()
    {
        const QString pfad = file(QStringLiteral("gefiltert.grd"));
        FilterGridModel anfang;
        datensaetze(anfang, {"K1|Anna|10", "K2|Bert|10", "K3|Carl|10", "K4|Dora|10"});
        anfang.SetFileName(pfad);
        QVERIFY(anfang.SaveToFile(false, 0));

        FilterGridModel hier;
        hier.SetFileName(pfad);
        QVERIFY(hier.LoadFromFile(false, false, -1, 0));

        FilterGridModel dort;
        dort.SetFileName(pfad);
        QVERIFY(dort.LoadFromFile(false, false, -1, 0));
        dort.SetCells(1, 3, QStringLiteral("Carl dort"));
        dort.SetCells(2, 3, QStringLiteral("120"));
        dort.RowAdd(INT_MAX, QStringLiteral("K5\r\nAnton\r\n130\r\n"));
        QVERIFY(dort.SaveToFile(false, 0));

        // Of the four names only Anna matches, so three records are hidden when the merge starts.
        hier.SetFilter(QStringLiteral("Name~A"));
        hier.SetFilterEd(true);
        QCOMPARE(dataColumn(hier, 1), (QStringList{"Anna"}));
        hier.SetCells(2, 1, QStringLiteral("150"));

        // Hidden records are merged like visible ones. Bert and Dora, not shown here, are not
        // taken as deleted, and Carl gets the newer values from the file.
        QVERIFY(hier.SaveToServerFile(0, 2, 100.0, false, 0));
        QCOMPARE(gespeicherteZeilen(pfad),
                 (QStringList{"K1|Anna|150", "K2|Bert|10", "K3|Carl dort|120", "K4|Dora|10",
                              "K5|Anton|130"}));
        // Filtered again afterwards.
        QStringList sichtbar = dataColumn(hier, 1);
        sichtbar.sort();
        // Anton, added by the merge, matches the filter too and is shown.
        QCOMPARE(sichtbar, (QStringList{"Anna", "Anton"}));
        // Bert, Carl and Dora.
        QCOMPARE(hier.HiddenRowCount(), 3);
        QVERIFY(!hier.ModifiedDaten());
    }

    void dieNeuerenParameterGewinnen_data()
    {
        QTest::addColumn<QString>("hier");
        QTest::addColumn<QString>("dort");
        QTest::addColumn<QString>("ergebnis");
        // Each row gives the first parameter here and in the file; ergebnis is the first parameter
        // expected after the merge.
        QTest::newRow("dort neuer") << "Zeit=200"
                                    << "Zeit=300"
                                    << "Zeit=300";
        QTest::newRow("hier neuer") << "Zeit=300"
                                    << "Zeit=200"
                                    << "Zeit=300";
        // With no Zeit entry in the file, this grid's first parameter stays.
        QTest::newRow("dort ohne Zeit") << "Zeit=200"
                                        << "x=1"
                                        << "Zeit=200";
    }

    void dieNeuerenParameterGewinnen()
    {
        QFETCH(QString, hier);
        QFETCH(QString, dort);
        QFETCH(QString, ergebnis);
        const QString pfad = file(QStringLiteral("parameter.grd"));
        FilterGridModel d;
        datensaetze(d, {"K1|Anna|10"});
        // The assignment goes to the grid's own list, so the save writes these two entries.
        d.FileParam() = QStringList{dort, QStringLiteral("Quelle=dort")};
        d.SetFileName(pfad);
        QVERIFY(d.SaveToFile(false, 0));

        FilterGridModel h;
        datensaetze(h, {"K1|Anna|10"});
        h.FileParam() = QStringList{hier, QStringLiteral("Quelle=hier")};
        h.SetFileName(pfad);
        QVERIFY(h.SaveToServerFile(0, 2, 100.0, false, 0));
        QCOMPARE(h.FileParam().first(), ergebnis);
        FilterGridModel gelesen;
        gelesen.SetFileName(pfad);
        QVERIFY(gelesen.LoadFromFile(false, false, -1, 0));
        // What the merge wrote to the file equals the parameters the grid holds afterwards.
        QCOMPARE(gelesen.FileParam(), h.FileParam());
    }

    void einMisslungenesSpeichernLaesstDasFlagStehen()
    {
        const QString pfad = file(QStringLiteral("gemeinsam-voll.grd"));
        FilterGridModel dort;
        datensaetze(dort, {"K1|Anna|10"});
        dort.SetFileName(pfad);
        QVERIFY(dort.SaveToFile(false, 0));
        const QByteArray vorher = readFileBytes(pfad);

        FilterGridModel hier;
        QStringList viele;
        for (int i = 0; i < 500; ++i)
            viele << QStringLiteral("N%1|Name mit etwas mehr Text %1|150").arg(i);
        datensaetze(hier, viele);
        hier.SetFileName(pfad);
        hier.ModiDaten_True();
        platform::FileResult saved;
        {
            // The limit holds only inside this block, so the checks below and later slots write
            // without it.
            FileSizeLimit limit(4096);
            saved = hier.SaveToServerFile(0, 2, 100.0, false, 0);
        }
        QVERIFY(!saved);
        // Reading the shared copy worked; writing failed.
        QCOMPARE(saved.action, platform::FileAction::Write);
        QVERIFY(saved.errorCode != 0);
        // The modification flag is cleared only by a successful merge.
        QVERIFY(hier.ModifiedDaten());
        QCOMPARE(readFileBytes(pfad), vorher);
    }
};

QTEST_MAIN(TestGridFilesMerge)
#include "tst_gridfiles_merge.moc"
