/*
 * Checks the TFilterGrid view against the FilterGridModel it shows. The early tests check that the
 * view's Qt model mirrors the grid's cells, widths and current cell in both directions, and that
 * showing the view reports its size back to the grid. The later tests build a table wider and
 * taller than the view with breiteTabelle, with a fixed first column. They then scroll, click and
 * press keys through QTest and compare the grid's Row, Col and LeftCol and the scroll bars. Pixels
 * are read through festRotLinks, so every such test first waits for the window to be exposed.
 */
#include "grid/ui/filtergrid.h"
#include "gridtesthelp.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

using namespace grid;

class TestFilterGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheCellsWithFixedRowsInside();
    void followsWidthsAndCurrentCell();
    void tellsTheModelItsSize();
    void fixedColumnStaysWhileTheRestScrolls_data();
    void fixedColumnStaysWhileTheRestScrolls();
    void aClickNeverScrolls_data();
    void aClickNeverScrolls();
    void keysScrollTheCurrentCellIntoSight();

private:
    // A member, so it is constructed before any test slot runs and lives as long as the test
    // object.
    GermanConventions m_german;
};

void TestFilterGrid::showsTheCellsWithFixedRowsInside()
{
    TFilterGrid view;
    view.setObjectName(QStringLiteral("FilterGrid1"));
    FilterGridModel& g = view.Grid();
    // Only what the checks below read is relied on from this feature string: two columns, with
    // "Name" in the title row of column 1.
    g.SetColFeatures(QStringLiteral(
        "2¯Nr.«37««-16777201«0« «0«36««-16777211¯Name«37««-16777201«0« «0«36««-16777211¯1"));
    g.SetCells(1, 1, QStringLiteral("Meier"));
    // The title row counts as a model row, which is why index(0, 1) reads the title "Name" and
    // index(1, 1) reads the first data row.
    QCOMPARE(view.model()->rowCount(), g.RowCount());
    QCOMPARE(view.model()->columnCount(), 2);
    QCOMPARE(view.model()->index(0, 1).data().toString(), QStringLiteral("Name"));
    QCOMPARE(view.model()->index(1, 1).data().toString(), QStringLiteral("Meier"));
    // Qt's own header is not used; the titles come from row 0, as the line above shows.
    QVERIFY(view.horizontalHeader()->isHidden());
    // Only checks that some accessible name exists, not its text.
    QVERIFY(!view.accessibleName().isEmpty());
}

void TestFilterGrid::followsWidthsAndCurrentCell()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    // fillGrid puts the titles into row 0 and each "|"-separated row below it, so this grid has 4
    // rows, the data in rows 1 to 3.
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b", "3|c"});
    g.SetColWidths(1, 120);
    // The view's column is wider than the grid's by the grid line, e.g. 121 pixels when
    // GridLineWidth is 1.
    QCOMPARE(view.columnWidth(1), 120 + g.GridLineWidth());
    // The current cell is kept in step both ways: from the grid to the view here, and from the
    // view back to the grid two lines down.
    g.SetRow(3);
    QCOMPARE(view.currentIndex().row(), 3);
    view.setCurrentIndex(view.model()->index(2, 1));
    QCOMPARE(g.Row(), 2);
    // Inserts a row at 1 whose cells are separated by CR LF, so the row count goes from 4 to 5 and
    // column 1 of the new row reads "neu".
    g.RowAdd(1, QStringLiteral("0\r\nneu"));
    QCOMPARE(view.model()->rowCount(), 5);
    QCOMPARE(view.model()->index(1, 1).data().toString(), QStringLiteral("neu"));
}

void TestFilterGrid::tellsTheModelItsSize()
{
    TFilterGrid view;
    view.resize(294, 392);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The grid is told the width of the whole control, 294, as set by resize.
    QCOMPARE(view.Grid().Width(), 294);
    // Once shown, the grid knows how many rows fit, so the count is above zero.
    QVERIFY(view.Grid().VisibleRowCount() > 0);
}

namespace
{

// Opaque red in ARGB; it is what the BGR fixed colour 0x0000FF set in breiteTabelle paints as.
constexpr QRgb kRot = 0xFFFF0000;

// Five columns wider than the view together; the fixed column painted plainly in red.
void breiteTabelle(TFilterGrid& view, bool rowSelect)
{
    FilterGridModel& g = view.Grid();
    QStringList zeilen;
    for (int r = 1; r <= 30; ++r)
        zeilen << QStringLiteral("%1|a%1|b%1|c%1|d%1").arg(r);
    fillGrid(g, {"Nr.", "A", "B", "C", "D"}, zeilen);
    g.SetFixedColor(0x0000FF); // Windows colours are BGR
    g.SetDefaultDrawing(false);
    g.SetDrawingStyle(GridDrawingStyle::gdsClassic);
    // Adds row selection to the grid's options without clearing the others.
    if (rowSelect)
        g.SetOptions(g.Options() | goRowSelect);
    g.SetColWidths(0, 40);
    for (int c = 1; c < 5; ++c)
        g.SetColWidths(c, 150);
    view.resize(330, 240);
    view.show();
}

// The fixed column of row r is painted red at the control's left edge.
bool festRotLinks(TFilterGrid& view, int r)
{
    // The cell's rectangle in control coordinates; it is empty when the cell is not shown, and its
    // left edge must be the control's content edge for the fixed column to be where it should be.
    const QRect zelle = view.cellOnControl(0, r);
    if (zelle.isEmpty() || zelle.left() != view.contentsRect().left())
        return false;
    // Samples 3 pixels inside the cell's left edge at its vertical centre, clear of the grid
    // lines, on a grab of the widget as painted.
    const QImage bild = view.grab().toImage();
    return bild.pixel(zelle.left() + 3, zelle.center().y()) == kRot;
}

} // namespace

void TestFilterGrid::fixedColumnStaysWhileTheRestScrolls_data()
{
    QTest::addColumn<bool>("rowSelect");
    // Each test runs once per selection mode, since whole-row selection could paint the fixed
    // column differently.
    QTest::newRow("cells") << false;
    QTest::newRow("whole rows") << true;
}

void TestFilterGrid::fixedColumnStaysWhileTheRestScrolls()
{
    QFETCH(bool, rowSelect);
    TFilterGrid view;
    breiteTabelle(view, rowSelect);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    FilterGridModel& g = view.Grid();
    QVERIFY(festRotLinks(view, 3));
    QScrollBar* leiste = view.horizontalScrollBar();
    // Scrolls fully right so that the scrollable columns have moved under the fixed one.
    leiste->setValue(leiste->maximum());
    // Gives the view time to pass the scroll on to the grid before LeftCol is read.
    QTest::qWait(20);
    QVERIFY(g.LeftCol() > g.FixedCols());
    QVERIFY(festRotLinks(view, 3));
    // The title of the fixed column stays above it, the others' titles follow their columns.
    QCOMPARE(view.cellOnControl(0, 0).left(), view.contentsRect().left());
    // The title of the first scrollable column starts where its data cell in row 3 starts.
    QCOMPARE(view.cellOnControl(g.LeftCol(), 0).left(), view.cellOnControl(g.LeftCol(), 3).left());
    // A click on the fixed column makes its row current and scrolls nothing.
    const int vorher = leiste->value();
    const QRect nr = view.cellOnControl(0, 4);
    // The click goes to whichever child widget lies under the fixed cell, with the point mapped
    // into that widget's coordinates.
    QWidget* unter = view.childAt(nr.center());
    QVERIFY(unter);
    QTest::mouseClick(unter, Qt::LeftButton, {}, unter->mapFrom(&view, nr.center()));
    QCOMPARE(g.Row(), 4);
    // The horizontal scroll position is the one read before the click.
    QCOMPARE(leiste->value(), vorher);
    QVERIFY(festRotLinks(view, 4));
}

void TestFilterGrid::aClickNeverScrolls_data()
{
    QTest::addColumn<bool>("rowSelect");
    // Four cases: each selection mode, with a cell wholly in sight or cut off at the view's edges.
    QTest::addColumn<bool>("teilweise"); // the clicked cell is only partly in sight
    QTest::newRow("cells, whole cell") << false << false;
    QTest::newRow("cells, partly shown cell") << false << true;
    QTest::newRow("whole rows, whole cell") << true << false;
    QTest::newRow("whole rows, partly shown cell") << true << true;
}

void TestFilterGrid::aClickNeverScrolls()
{
    QFETCH(bool, rowSelect);
    QFETCH(bool, teilweise);
    TFilterGrid view;
    breiteTabelle(view, rowSelect);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    FilterGridModel& g = view.Grid();
    QScrollBar* waagrecht = view.horizontalScrollBar();
    QScrollBar* senkrecht = view.verticalScrollBar();
    // Scrolls to just past half of the horizontal range and two steps down, so that neither scroll
    // bar is at either end.
    waagrecht->setValue(waagrecht->maximum() / 2 + 1);
    senkrecht->setValue(2);
    QTest::qWait(20);
    const int leftCol = g.LeftCol();
    QVERIFY(leftCol > g.FixedCols());
    const int links = waagrecht->value();
    const int oben = senkrecht->value();
    const QRect sicht = view.viewport()->rect();
    // A cell whose right part lies outside the view, in the last row partly shown, or one
    // wholly inside.
    const QPoint punkt = teilweise ? QPoint(sicht.right() - 2, sicht.bottom() - 2)
                                   : view.visualRect(g.index(g.TopRow() + 1, leftCol)).center();
    const QModelIndex zelle = view.indexAt(punkt);
    // Makes sure the point lies on a cell, so the click below selects something.
    QVERIFY(zelle.isValid());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, punkt);
    // Longer than a scroll the view might put off until a double click is ruled out.
    QTest::qWait(QApplication::doubleClickInterval() + 150);
    // The clicked row becomes current, while both scroll bars and LeftCol keep the values read
    // before the click.
    QCOMPARE(g.Row(), zelle.row());
    QCOMPARE(waagrecht->value(), links);
    QCOMPARE(senkrecht->value(), oben);
    QCOMPARE(g.LeftCol(), leftCol);
    // Checks the fixed column is still painted in the row that became current.
    QVERIFY(festRotLinks(view, zelle.row()));
}

void TestFilterGrid::keysScrollTheCurrentCellIntoSight()
{
    TFilterGrid view;
    breiteTabelle(view, false);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    FilterGridModel& g = view.Grid();
    view.setFocus();
    // Starts at column 1 of row 1; three presses of Right go to column 4, the last one, which lies
    // beyond the view.
    g.MoveTo(1, 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(g.Col(), 4);
    QVERIFY(g.LeftCol() > g.FixedCols());
    const QRect zelle = view.visualRect(g.index(1, 4));
    // Moving by keys scrolls the current cell's right edge into the viewport.
    QVERIFY(zelle.right() <= view.viewport()->width());
    QVERIFY(festRotLinks(view, 1));
    // Back to the first column: it comes out from under nothing, right after the fixed one.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(g.Col(), 1);
    // Back at column 1, the grid is scrolled fully left, with LeftCol right after the fixed
    // columns.
    QCOMPARE(g.LeftCol(), g.FixedCols());
    // QRect::right() is left() + width() − 1, so the + 2 leaves one pixel column between the fixed
    // cell and the next one.
    QCOMPARE(view.cellOnControl(1, 1).left(), view.cellOnControl(0, 1).right() + 2);
    QVERIFY(festRotLinks(view, 1));
    // More presses than there are rows; the current row stops at the last one, 30.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(g.Row(), 30);
    // The last row was scrolled down into the viewport.
    QVERIFY(view.visualRect(g.index(30, 1)).bottom() <= view.viewport()->height());
}

// QTEST_MAIN supplies main() with a QApplication, which these widget tests need.
QTEST_MAIN(TestFilterGrid)
#include "tst_filtergrid.moc"
