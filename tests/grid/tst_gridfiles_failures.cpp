// The grid's own file when it cannot be read or written: another version, a missing or damaged
// file, a full disk. The grid keeps what it holds.
#include "common/testsupport.h"
#include "gridfilehelp.h"

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace grid;

// Each test writes its bytes under m_dir, loads or saves a FilterGridModel, and checks both the
// platform::FileResult and what the grid still holds.
class TestGridFilesFailures : public QObject
{
    Q_OBJECT

private:
    // A QTemporaryDir removes its folder when it is destroyed, so the files end with the test
    // object.
    QTemporaryDir m_dir;
    QString file(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // initTestCase runs before all other slots, so a folder that could not be created stops the
    // run before any file is written.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void eineAndereVersionLaedtNichts()
    {
        const QString pfad = file(QStringLiteral("version2.grd"));
        QByteArray bytes = kBeispielBytes;
        // The first byte gives the file's version; 2 is refused because version 1 is expected by
        // default.
        bytes[0] = '2';
        QVERIFY(writeFileBytes(pfad, bytes));
        FilterGridModel g;
        g.SetFileName(pfad);
        g.SetCells(1, 1, QStringLiteral("bleibt"));
        g.ModiDaten_True();
        // The third argument is the version asked for: -1 here, 2 further down, where the same
        // file then loads.
        const platform::FileResult loaded = g.LoadFromFile(true, true, -1, 0);
        QVERIFY(!loaded);
        QVERIFY(loaded.contentFailed());
        // contentFailed with error code 0 marks a problem in the content rather than a system
        // error.
        QCOMPARE(loaded.errorCode, 0);
        QCOMPARE(loaded.reason,
                 QStringLiteral("Die Datei hat die Version 2; erwartet wird die Version 1."));
        // The version read is reported even though the load was refused.
        QCOMPARE(g.FileIstVersion(), 2);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("bleibt"));
        // Cells, row count and FileParam stay as they were before the load.
        QCOMPARE(g.RowCount(), 5);
        QVERIFY(g.FileParam().isEmpty());
        // Unsaved edits must not look saved.
        QVERIFY(g.ModifiedDaten());
        QVERIFY(platform::fileErrorMessage(loaded).contains(QStringLiteral("Version 2")));

        // Asked for version 2 explicitly, the same file loads.
        QVERIFY(g.LoadFromFile(true, true, 2, 0));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Müller"));
    }

    void eineFehlendeDateiLaesstDieTabelleStehen()
    {
        FilterGridModel g;
        beispiel(g);
        g.ModiDaten_True();
        g.SetFileName(file(QStringLiteral("gibtsnicht.grd")));
        const QStringList vorher = zustand(g);
        const platform::FileResult loaded = g.LoadFromFile(true, true, -1, 0);
        QVERIFY(!loaded);
        // A missing file fails with the system error ENOENT instead of a content failure, and
        // FileIstVersion is -1 because nothing was read.
        QCOMPARE(loaded.errorCode, ENOENT);
        QVERIFY(!loaded.contentFailed());
        QCOMPARE(zustand(g), vorher);
        QCOMPARE(g.FileIstVersion(), -1);
        QVERIFY(platform::fileErrorMessage(loaded).contains(QStringLiteral("gibtsnicht.grd")));
    }

    void eineBeschaedigteDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // spalten is passed as both of LoadFromFile's first two arguments. Rows with false damage
        // the header or the cells; rows with true damage what follows the cells and ask for it to
        // be read. A file cut inside its last line fails either way.
        QTest::addColumn<bool>("spalten");
        // kopf holds the three leading numbers of a 2 × 2 file and two empty lines; with the four
        // cells of zellen it forms gut, the complete file the later rows extend.
        const QByteArray kopf("1\n2\n2\n\n\n");
        const QByteArray zellen("A\nB\nC\nD\n");
        const QByteArray gut = kopf + zellen;
        QTest::newRow("zwei Milliarden Zeilen")
            << QByteArray("1\n2\n2000000000\n\n\nA\nB\n") << false;
        QTest::newRow("Zeilenzahl 0") << QByteArray("1\n2\n0\n\n\n") << false;
        QTest::newRow("Spaltenzahl -3") << QByteArray("1\n-3\n2\n\n\nA\n") << false;
        QTest::newRow("Spaltenzahl keine Zahl") << QByteArray("1\nzwei\n2\n\n\nA\n") << false;
        QTest::newRow("Kopf abgeschnitten") << QByteArray("1\n2\n2\n") << false;
        QTest::newRow("Zellen abgeschnitten") << QByteArray(kopf + "A\nB\nC\n") << false;
        QTest::newRow("n weder 0 noch c") << QByteArray(gut + "3\na\nb\nc\n") << true;
        QTest::newRow("n keine Zahl") << QByteArray(gut + "x\n") << true;
        QTest::newRow("Breiten abgeschnitten") << QByteArray(gut + "0\n64\n") << true;
        QTest::newRow("Breite keine Zahl") << QByteArray(gut + "0\n64\nbreit\n") << true;
        QTest::newRow("Spaltentext falsch") << QByteArray(gut + "2\nNr.\xAB"
                                                                "abc\n\n")
                                            << true;
        QTest::newRow("Auswahl -1") << QByteArray(gut + "0\n64\n64\n-1\n0\n0\n0\n") << true;
        QTest::newRow("Auswahl ausserhalb") << QByteArray(gut + "0\n64\n64\n1\n0\n99\n1\n") << true;
        QTest::newRow("Auswahl verkehrt") << QByteArray(gut + "0\n64\n64\n1\n1\n0\n1\n") << true;
        QTest::newRow("Auswahl abgeschnitten") << QByteArray(gut + "0\n64\n64\n1\n1\n") << true;
        // Cut inside the last line: what is left of it reads like a complete item.
        QTest::newRow("in der letzten Zelle abgeschnitten")
            << QByteArray(kopf + "A\nB\nC\nSchu") << false;
        QTest::newRow("in der letzten Zelle abgeschnitten, Spalten verlangt")
            << QByteArray(kopf + "A\nB\nC\nSchu") << true;
        QTest::newRow("in der letzten Breite abgeschnitten")
            << QByteArray(gut + "0\n64\n6") << true;
        QTest::newRow("in der letzten Breite abgeschnitten, ohne Auswahl")
            << QByteArray(gut + "0\n64\n6") << false;
        QTest::newRow("im letzten Spaltentext abgeschnitten")
            << QByteArray(gut + "2\n\nName\xAB") << true;
        QTest::newRow("in der Auswahl abgeschnitten")
            << QByteArray(gut + "0\n64\n64\n1\n1\n1\n1") << true;
    }

    void eineBeschaedigteDateiAendertNichts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, spalten);
        const QString pfad = file(QStringLiteral("kaputt.grd"));
        QVERIFY(writeFileBytes(pfad, bytes));
        FilterGridModel g;
        g.SetColCount(2);
        g.SetRowCount(2);
        g.SetCells(0, 0, QStringLiteral("alt0"));
        g.SetCells(1, 1, QStringLiteral("alt1"));
        g.ColInfo_Create(1)->Titel = QStringLiteral("Alt");
        g.FileParam() = QStringList{QStringLiteral("p=1")};
        g.ModiDaten_True();
        g.SetFileName(pfad);
        // zustand lists size, cells, parameters, sort, selection, column widths and infos and the
        // modified flag, so the comparison below shows any of them that moved.
        const QStringList vorher = zustand(g);
        const platform::FileResult loaded = g.LoadFromFile(spalten, spalten, -1, 0);
        QVERIFY(loaded.contentFailed());
        QCOMPARE(loaded.errorCode, 0);
        // The reason says the file is damaged and then where.
        const QString beschaedigt = QStringLiteral("Die Datei ist beschädigt. ");
        QVERIFY2(loaded.reason.startsWith(beschaedigt), qPrintable(loaded.reason));
        QVERIFY(loaded.reason.size() > beschaedigt.size());
        // A damaged file changes nothing: nothing it read before the damage is kept.
        QCOMPARE(zustand(g), vorher);
        QVERIFY(platform::fileErrorMessage(loaded).contains(QStringLiteral("beschädigt")));
    }

    void eineAbgeschnitteneLetzteZeileSagtEsImGrund()
    {
        const QString pfad = file(QStringLiteral("schu.grd"));
        QByteArray bytes = kBeispielBytes;
        // Counting line breaks, the cut text is the file's ninth line, which the reason names.
        bytes.chop(4); // "M\xFCller\n" loses its end
        QVERIFY(writeFileBytes(pfad, bytes));
        FilterGridModel g;
        beispiel(g);
        g.SetFileName(pfad);
        const platform::FileResult loaded = g.LoadFromFile(true, true, -1, 0);
        QVERIFY(loaded.contentFailed());
        QCOMPARE(loaded.reason, QStringLiteral("Die Datei ist beschädigt. Sie ist unvollständig: "
                                               "Zeile 9 bricht ohne Zeilenende ab."));
        // The cell keeps the text set by beispiel.
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Müller"));
    }

    // A file that ends after a line break loads: the column part and the selection are
    // optional, and cells outside the file's columns and rows keep their text.
    void eineAmZeilenendeEndendeDateiLaedt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeile1");
        QTest::addColumn<int>("breite1"); // from the file's width part; -1: none there
        const QByteArray kopf("1\n2\n2\n\n\n");
        const QByteArray zellen("A\nB\nC\nSchulz\n");
        // The file's 2 × 2 cells overwrite rows 0 and 1 of columns 0 and 1 in the 3 × 3 grid, so
        // row 1 reads "C", "Schulz" and keeps "alt2" in column 2, and cell (1, 2) keeps "alt3".
        QTest::newRow("nach der letzten Zelle")
            << QByteArray(kopf + zellen) << QStringList{"C", "Schulz", "alt2"} << -1;
        // CR LF line ends load like LF.
        QTest::newRow("nach der letzten Zelle, CR LF")
            << QByteArray("1\r\n2\r\n2\r\n\r\n\r\nA\r\nB\r\nC\r\nSchulz\r\n")
            << QStringList{"C", "Schulz", "alt2"} << -1;
        // The widths 30 and 64 follow the 0, so column 1 becomes 64 instead of the 50 it had.
        QTest::newRow("nach der letzten Breite") << QByteArray(kopf + zellen + "0\n30\n64\n")
                                                 << QStringList{"C", "Schulz", "alt2"} << 64;
    }

    void eineAmZeilenendeEndendeDateiLaedt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zeile1);
        QFETCH(int, breite1);
        const QString pfad = file(QStringLiteral("ganz.grd"));
        QVERIFY(writeFileBytes(pfad, bytes));
        FilterGridModel g;
        g.SetColCount(3);
        g.SetRowCount(3);
        g.SetCells(2, 1, QStringLiteral("alt2"));
        g.SetCells(1, 2, QStringLiteral("alt3"));
        g.SetColWidths(1, 50);
        g.SetFileName(pfad);
        const platform::FileResult loaded = g.LoadFromFile(true, true, -1, 0);
        QVERIFY2(loaded, qPrintable(loaded.reason));
        QCOMPARE(g.Rows(1), zeile1);
        QCOMPARE(g.Cells(1, 2), QStringLiteral("alt3"));
        // Rows with -1 have no widths in the file, so no width is checked.
        if (breite1 >= 0)
            QCOMPARE(g.ColWidths(1), breite1);
    }

    void eineVolleplatteLaesstDateiUndFlagStehen()
    {
        FilterGridModel alt;
        beispiel(alt);
        alt.SetFileName(file(QStringLiteral("voll.grd")));
        QVERIFY(alt.SaveToFile(false, 0));
        const QByteArray vorher = readFileBytes(alt.FileName());

        FilterGridModel g;
        g.SetColCount(5);
        // Two thousand rows with text make the file far larger than the 4096-byte limit below.
        g.SetRowCount(2000);
        for (int r = 0; r < g.RowCount(); ++r)
            g.SetCells(1, r, QStringLiteral("Zeile %1 mit etwas Text").arg(r));
        g.SetFileName(alt.FileName());
        g.ModiDaten_True();
        platform::FileResult saved;
        {
            // The limit holds only within the braces, so the reads and the next save run without
            // it.
            FileSizeLimit limit(4096);
            saved = g.SaveToFile(true, 0);
        }
        QVERIFY(!saved);
        QCOMPARE(saved.action, platform::FileAction::Write);
        QVERIFY(!saved.reason.isEmpty());
        // The file on disk still holds the bytes saved at the start, and the unsaved data stays
        // marked as modified.
        QCOMPARE(readFileBytes(g.FileName()), vorher);
        QVERIFY(g.ModifiedDaten());
        QVERIFY(platform::fileErrorMessage(saved).contains(QStringLiteral("voll.grd")));

        // A folder that does not exist.
        g.SetFileName(file(QStringLiteral("fehlt/x.grd")));
        // Saving into a missing folder fails as a Write action too, and the modified flag stays
        // set.
        const platform::FileResult ohneOrdner = g.SaveToFile(false, 0);
        QVERIFY(!ohneOrdner);
        QCOMPARE(ohneOrdner.action, platform::FileAction::Write);
        QVERIFY(g.ModifiedDaten());
    }
};

// QTEST_MAIN supplies main() for the test class.
QTEST_MAIN(TestGridFilesFailures)
#include "tst_gridfiles_failures.moc"
