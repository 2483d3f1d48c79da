// The grid's own text file: the bytes it writes, how it reads them back and what a save keeps.
#include "common/testsupport.h"
#include "gridfilehelp.h"

#include "platform/base/cp1252.h"

#include <QTemporaryDir>
#include <QTest>

using namespace grid;

namespace
{

// The character a save writes in place of a line break inside a cell, title or file parameter. In
// the cp1252 code page the same character is the byte 0xAF.
const QString kMark = QString(QChar(0x00AF)); // "¯"

// Splits file bytes at each LF into lines. The empty piece after a final line end is dropped, so
// "a\nb\n" gives two lines, not three, and an empty file gives none.
QList<QByteArray> zeilen(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Records the progress messages posted to it as "phase:value".
class WaitRecorder : public QObject
{
public:
    // Entries in the order the events arrive.
    QStringList seen;

    // Only progress events are recorded and accepted by returning true; every other event goes on
    // to QObject. The type check has to come first because the cast to WaitEvent below is
    // unchecked.
    bool event(QEvent* e) override
    {
        if (e->type() != WaitEvent::eventType())
            return QObject::event(e);
        const auto* w = static_cast<WaitEvent*>(e);
        // Phase 1 with value 0, for instance, is stored as "1:0".
        seen << QStringLiteral("%1:%2").arg(w->phase).arg(w->value);
        return true;
    }
};

} // namespace

// All slots write into one temporary folder owned by the test object, and QTemporaryDir removes it
// with its contents when the object is destroyed.
class TestGridFilesFormat : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString file(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // If the folder could not be made, every path below would be useless. A failure in
    // initTestCase stops the remaining slots.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void speichernSchreibtDieBytesDesBeispiels()
    {
        FilterGridModel g;
        beispiel(g);
        g.SetFileName(file(QStringLiteral("beispiel.grd")));
        // The flag is raised first so that the check after the save shows the save cleared it.
        g.ModiDaten_True();
        // With false as first argument only the nine lines of the sample are written. With true,
        // as in the next slot, the column block and the selection follow them.
        const platform::FileResult saved = g.SaveToFile(false, 0);
        QVERIFY(saved);
        QCOMPARE(readFileBytes(g.FileName()), kBeispielBytes);
        QVERIFY(!g.ModifiedDaten());
    }

    void ladenUndSpeichernGibtDieZeilenEinsBisAchtWieder()
    {
        const QString quelle = file(QStringLiteral("quelle.grd"));
        QVERIFY(writeFileBytes(quelle, kBeispielBytes));
        FilterGridModel g;
        // The grid is sized to the sample beforehand. Loading does not shrink a grid that is
        // larger, and the save below would then write more cells than the sample holds.
        g.SetColCount(2);
        g.SetRowCount(2);
        g.SetFileName(quelle);
        // Raised so the load can be seen to clear it.
        g.ModiDaten_True();
        QVERIFY(g.LoadFromFile(true, true, -1, 0));
        QVERIFY(!g.ModifiedDaten());
        QCOMPARE(g.FileIstVersion(), 1);
        QCOMPARE(g.FileParam(), (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Müller"));

        g.SetFileName(file(QStringLiteral("kopie.grd")));
        QVERIFY(g.SaveToFile(true, 0));
        const QList<QByteArray> lines = zeilen(readFileBytes(g.FileName()));
        // The first nine lines match the sample byte for byte, so a load followed by a save keeps
        // data, parameters and the version line unchanged.
        QCOMPARE(lines.mid(0, 9), zeilen(kBeispielBytes));
        // No column has information: n = 0, both widths, then the selection.
        QCOMPARE(lines.size(), 9 + 1 + 2 + 4);
        // The count line is 0 because the load found no column information. A single entry would
        // make it the column count, as another slot checks.
        QCOMPARE(lines[9], QByteArray("0"));
        // With a count of 0, one width per column follows instead of the parameter lines: first
        // column 0, then column 1.
        QCOMPARE(lines[10].toInt(), g.ColWidths(0));
        QCOMPARE(lines[11].toInt(), g.ColWidths(1));
        const GridRect sel = g.Selection();
        // The last four lines are the selection as Top, Left, Bottom, Right, in this order.
        QCOMPARE(
            lines.mid(12),
            (QList<QByteArray>{QByteArray::number(sel.Top), QByteArray::number(sel.Left),
                               QByteArray::number(sel.Bottom), QByteArray::number(sel.Right)}));
    }

    void zeilenendenCrLfUndCrLesenSichWieLf_data()
    {
        QTest::addColumn<QByteArray>("ende");
        // LF alone needs no row, since the sample itself is written with it.
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void zeilenendenCrLfUndCrLesenSichWieLf()
    {
        QFETCH(QByteArray, ende);
        QByteArray bytes = kBeispielBytes;
        // Every LF becomes the tested ending. With CR alone the file contains no LF at all.
        bytes.replace("\n", ende);
        const QString pfad = file(QStringLiteral("zeilenenden.grd"));
        QVERIFY(writeFileBytes(pfad, bytes));
        FilterGridModel g;
        g.SetColCount(2);
        g.SetRowCount(2);
        g.SetFileName(pfad);
        QVERIFY(g.LoadFromFile(false, false, -1, 0));
        QCOMPARE(g.Cells(0, 0), QStringLiteral("Nr."));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Müller"));
        QCOMPARE(g.FileParam(), (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
        g.SetFileName(file(QStringLiteral("zeilenenden-neu.grd")));
        QVERIFY(g.SaveToFile(false, 0));
        // A save writes LF only, so the result equals the LF sample again whatever ending was
        // read.
        QCOMPARE(readFileBytes(g.FileName()), kBeispielBytes);
    }

    void zeichenAusserhalbDerCodeseiteWerdenFragezeichen()
    {
        FilterGridModel g;
        beispiel(g);
        // The code page holds € as 0x80 and ß as 0xDF. Ł has no byte there and becomes "?".
        g.SetCells(1, 1, QStringLiteral("Łukasz € ß"));
        // A character outside the basic plane is one "?", also beside a line break.
        g.SetCells(0, 1, QString::fromUtf8("\xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80"));
        g.SetFileName(file(QStringLiteral("codeseite.grd")));
        QVERIFY(g.SaveToFile(false, 0));
        const QList<QByteArray> lines = zeilen(readFileBytes(g.FileName()));
        // Cells are written row by row. In this two-by-two grid the last line is therefore cell
        // (1, 1), and the line before it is cell (0, 1).
        QCOMPARE(lines.last(), QByteArray("?ukasz \x80 \xDF"));
        QCOMPARE(lines.at(lines.size() - 2), QByteArray("?\xAF?"));
        FilterGridModel h;
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(false, false, -1, 0));
        // Reading maps 0x80 and 0xDF back to € and ß, while the "?" stays: the lost character
        // cannot be recovered.
        QCOMPARE(h.Cells(1, 1), QStringLiteral("?ukasz € ß"));
    }

    // Line breaks in cells, titles and column strings would shift every later line.
    void zeilenumbruecheInZellenWerdenZuMakron()
    {
        FilterGridModel g;
        g.SetColCount(2);
        g.SetRowCount(3);
        g.SetCells(0, 1, QStringLiteral("a\r\nb"));
        g.SetCells(1, 1, QStringLiteral("c\nd"));
        g.SetCells(0, 2, QStringLiteral("e\rf"));
        g.SetCells(1, 2, QStringLiteral("letzte"));
        g.ColInfo_Create(1)->Titel = QStringLiteral("zwei\nZeilen");
        g.ColInfo_Set(-1);
        // FileParam() returns the list itself, so this assignment changes what the save writes.
        // The CR LF inside the first entry is written as a macron, which the load below reads as a
        // separator.
        g.FileParam() = QStringList{QStringLiteral("x=1\r\n2"), QStringLiteral("y=3")};
        g.SetFileName(file(QStringLiteral("umbrueche.grd")));
        QVERIFY(g.SaveToFile(true, 0));

        FilterGridModel h;
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(true, true, -1, 0));
        // CR LF, LF and CR alone each turn into exactly one macron, so "a\r\nb" comes back as
        // three characters.
        QCOMPARE(h.Cells(0, 1), QStringLiteral("a") + kMark + QStringLiteral("b"));
        QCOMPARE(h.Cells(1, 1), QStringLiteral("c") + kMark + QStringLiteral("d"));
        QCOMPARE(h.Cells(0, 2), QStringLiteral("e") + kMark + QStringLiteral("f"));
        QCOMPARE(h.Cells(1, 2), QStringLiteral("letzte"));
        // The title was never written into a cell here. It comes back as the header cell of column
        // 1, with its LF turned into a macron as well.
        QCOMPARE(h.Cells(1, 0), QStringLiteral("zwei") + kMark + QStringLiteral("Zeilen"));
        QVERIFY(h.GetColInfo(1));
        QCOMPARE(h.GetColInfo(1)->Titel, h.Cells(1, 0));
        // FileParam keeps its own rule: every "¯" separates two entries.
        QCOMPARE(h.FileParam(),
                 (QStringList{QStringLiteral("x=1"), QStringLiteral("2"), QStringLiteral("y=3")}));
        QCOMPARE(h.Selection(), g.Selection());
    }

    void spalteninformationUndAuswahlKommenZurueck()
    {
        FilterGridModel g;
        fillGrid(g, {"Nr.", "Name", "Punkte"}, {"1|Meier|5", "2|Schulz|7", "3|Kurz|9"});
        TColInfo* name = g.ColInfo_Create(1);
        name->Titel = QStringLiteral("Name");
        // The width is stored with the column information and sets the column width again on
        // loading.
        name->Width = 120;
        TColInfo* punkte = g.ColInfo_Create(2);
        punkte->Titel = QStringLiteral("Punkte");
        punkte->Typ = QLatin1Char('I');
        punkte->DatAlign = 38;
        g.ColInfo_Set(-1);
        g.SetSortierCols(QStringLiteral("Name"));
        g.SetRow(3);
        g.SetSelection({1, 2, 2, 3});
        g.SetFileName(file(QStringLiteral("spalten.grd")));
        QVERIFY(g.SaveToFile(true, 0));

        FilterGridModel h;
        h.ColInfo_Create(0)->Titel = QStringLiteral("alt"); // replaced by the file's columns
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(true, true, -1, 0));
        // Column 0 has no information in the file. The entry made above is therefore gone, not
        // kept beside the loaded ones.
        QVERIFY(!h.GetColInfo(0));
        // Comparing the parameter strings checks each column's information as a whole rather than
        // field by field.
        QCOMPARE(h.ColInfoToParamStr(1), g.ColInfoToParamStr(1));
        QCOMPARE(h.ColInfoToParamStr(2), g.ColInfoToParamStr(2));
        QCOMPARE(h.ColWidths(1), 120);
        QCOMPARE(h.SortierCols(), QStringLiteral("Name"));
        QCOMPARE(h.Row(), 2);
        QCOMPARE(h.Selection(), (GridRect{1, 2, 2, 3}));
        // Stored without sorting.
        QCOMPARE(dataColumn(h, 1), (QStringList{"Meier", "Schulz", "Kurz", QString()}));

        // Without aRowSelect the selection stays.
        FilterGridModel k;
        k.SetFileName(g.FileName());
        const GridRect vorher = k.Selection();
        QVERIFY(k.LoadFromFile(true, false, -1, 0));
        QCOMPARE(k.Selection(), vorher);
    }

    void ladenLeertDieTabelleNicht()
    {
        const QString pfad = file(QStringLiteral("klein.grd"));
        QVERIFY(writeFileBytes(pfad, kBeispielBytes));
        FilterGridModel g;
        // The grid reaches five columns and five rows here, more than the sample holds.
        g.SetCells(4, 4, QStringLiteral("draussen"));
        g.SetCells(1, 1, QStringLiteral("drinnen"));
        g.SetFileName(pfad);
        QVERIFY(g.LoadFromFile(false, false, -1, 0));
        // The load fills only the cells the file holds. It keeps the grid's size and every cell
        // outside them.
        QCOMPARE(g.ColCount(), 5);
        QCOMPARE(g.RowCount(), 5);
        QCOMPARE(g.Cells(4, 4), QStringLiteral("draussen"));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Müller"));
    }

    void eineGespeicherteLeereAuswahlLaedtSich()
    {
        FilterGridModel g;
        beispiel(g);
        // After this the grid has no selection. The slot checks that such a save loads again and
        // leaves the current row at 1.
        g.CleanBlueCell();
        g.SetFileName(file(QStringLiteral("ohneauswahl.grd")));
        QVERIFY(g.SaveToFile(true, 0));
        FilterGridModel h;
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(true, true, -1, 0));
        QCOMPARE(h.Selection(), (GridRect{-1, -1, -1, -1}));
        QCOMPARE(h.Row(), 1);
    }

    // Information stored for the column after the last adds no column and is not written.
    void nurSpaltenUnterColCountZaehlen()
    {
        FilterGridModel g;
        beispiel(g);
        g.ColInfo_Create(2)->Titel = QStringLiteral("jenseits");
        QCOMPARE(g.ColCount(), 2);
        g.SetFileName(file(QStringLiteral("jenseits.grd")));
        QVERIFY(g.SaveToFile(true, 0));
        // The count line stays "0", as if no column had information.
        QCOMPARE(zeilen(readFileBytes(g.FileName())).value(9), QByteArray("0"));
        FilterGridModel h;
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(true, true, -1, 0));
    }

    void eineInformationMachtAlleSpaltenZuParameterzeilen()
    {
        FilterGridModel g;
        beispiel(g);
        // One column with a title is enough to switch the block from widths to one parameter line
        // per column.
        g.ColInfo_Create(1)->Titel = QStringLiteral("Name");
        g.SetFileName(file(QStringLiteral("eineinfo.grd")));
        QVERIFY(g.SaveToFile(true, 0));
        const QList<QByteArray> lines = zeilen(readFileBytes(g.FileName()));
        // The count is the column count, 2. Column 0, which has no information, gets an empty
        // line. Column 1's line begins with its title and the separator byte 0xAB.
        QCOMPARE(lines.value(9), QByteArray("2"));
        QCOMPARE(lines.value(10), QByteArray());
        QVERIFY(lines.value(11).startsWith("Name\xAB"));
    }

    // With a filter showing 2 of 6 rows, a save writes all 6 and the grid still shows 2.
    void versteckteZeilenWerdenMitgespeichert()
    {
        FilterGridModel g;
        fillGrid(
            g, {"Nr.", "Name", "Punkte"},
            {"1|Meier|5", "2|Schulz|12", "3|Reimann|10", "4|Kurz|20", "5|Knoth|19", "6|Adler|25"});
        g.ColInfo_Create(2)->Typ = QLatin1Char('I');
        // The filter has two conditions joined by ";". Of the Punkte values, only 20 and 19 fall
        // inside; 5, 12, 10 and 25 do not.
        g.SetFilter(QStringLiteral("Punkte>=19;Punkte<21"));
        g.SetFilterEd(true);
        // One fixed row plus the two matching rows.
        QCOMPARE(g.RowCount(), 3);
        // Taken before the save, to show afterwards that writing all rows did not change what the
        // grid shows.
        QStringList sichtbar = zustand(g);
        g.SetFileName(file(QStringLiteral("filter.grd")));
        QVERIFY(g.SaveToFile(false, 0));
        sichtbar.removeLast(); // the modification flag
        QCOMPARE(zustand(g).mid(0, sichtbar.size()), sichtbar);
        // The four rows outside the filter are still hidden, not lost.
        QCOMPARE(g.HiddenRowCount(), 4);
        QCOMPARE(dataColumn(g, 1), (QStringList{"Kurz", "Knoth"}));

        FilterGridModel h;
        h.SetFileName(g.FileName());
        QVERIFY(h.LoadFromFile(false, false, -1, 0));
        // Loaded without a filter, all six records appear beside the fixed row.
        QCOMPARE(h.RowCount(), 7);
        QStringList namen = dataColumn(h, 1);
        // Sorted because the order of the records in the file is not part of the check.
        namen.sort();
        QCOMPARE(namen, (QStringList{"Adler", "Knoth", "Kurz", "Meier", "Reimann", "Schulz"}));
    }

    void fortschrittsmeldungenBeimSpeichernUndLaden()
    {
        WaitRecorder recorder;
        // The previous receiver is returned so that it can be put back at the end.
        QObject* before = setWaitMessageReceiver(&recorder);
        FilterGridModel g;
        beispiel(g);
        // A step of 1 gives the exact sequence checked below.
        g.SetWaitStep(1);
        g.SetFileName(file(QStringLiteral("fortschritt.grd")));
        // With 7 as last argument messages are posted. With 0, in the last block, none are.
        QVERIFY(g.SaveToFile(false, 7));
        // Messages are posted as events, so they reach the recorder only when the event loop runs.
        QCoreApplication::processEvents();
        // A step per cell, with the row as value.
        QCOMPARE(recorder.seen, (QStringList{"0:2", "1:0", "1:0", "1:1", "1:1", "2:0"}));

        recorder.seen.clear();
        QVERIFY(g.LoadFromFile(false, false, -1, 7));
        QCoreApplication::processEvents();
        // Loading reports once per row instead of once per cell: "1:0" and "1:1" for the two rows,
        // between the same opening and closing phases.
        QCOMPARE(recorder.seen, (QStringList{"0:2", "1:0", "1:1", "2:0"}));

        recorder.seen.clear();
        QVERIFY(g.SaveToFile(false, 0));
        QVERIFY(g.LoadFromFile(false, false, -1, 0));
        QCoreApplication::processEvents();
        // With 0 as last argument, neither saving nor loading posts anything.
        QVERIFY(recorder.seen.isEmpty());
        setWaitMessageReceiver(before);
    }
};

QTEST_MAIN(TestGridFilesFormat)
#include "tst_gridfiles_format.moc"
