// The grid's own drawing and its answers to mouse, keys, editor and moves of the current cell.
#include "grid/logic/wincolors.h"
#include "grid/ui/filtergrid.h"
#include "grid/ui/griddrawer.h"
#include "grid/ui/gridinteraction.h"
#include "gridtesthelp.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace grid;

namespace
{

// The two-column feature string set by the tests that call SetColFeatures before filling the grid.
const QString kTwoColumns = QStringLiteral(
    "2¯Nr.«37««-16777201«0« «0«36««-16777211¯Name«37««-16777201«0« «0«36««-16777211¯");

// Paints one cell of the drawer's grid on a white image of the cell's size.
QImage paintCell(GridDrawer& drawer, const FilterGridModel& g, int col, int row,
                 GridDrawState state = 0)
{
    // The max with 1 keeps the image from being empty for a zero-width column or zero-height row;
    // a null QImage cannot be painted on.
    const QRect rect(0, 0, std::max(g.ColWidths(col), 1), std::max(g.RowHeights(row), 1));
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPalette palette;
    // The brush is set to the one the drawer itself chooses before DrawCell, so the painted
    // background is the grid's own.
    painter.setBrush(drawer.BaseBrushColor(col, row, state, palette));
    drawer.DrawCell(painter, palette, col, row, rect, state);
    return image;
}

// Rows of the image holding a pixel of the colour.
std::pair<int, int> rowsWith(const QImage& image, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

} // namespace

class TestGridDraw : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawText_data();
    void drawText();
    void sortedTitleWidensItsColumnAfterThePaint();
    void arrowHeightFollowsTheTitleRow_data();
    void arrowHeightFollowsTheTitleRow();
    void multiLineRowsGrowAndNeverShrink();
    void gradientRunsFromTheBrushByTheGridsStep();
    void pressNearATitleBorderDoesNotSort_data();
    void pressNearATitleBorderDoesNotSort();
    void titleClickInTheViewSorts();
    void releaseMovesToThePressedRow_data();
    void releaseMovesToThePressedRow();
    void cursorDownOnTheLastRowAppendsOneRow();
    void typingRaisesOnChangePerDifferingKeystroke();
    void enteringAnotherRowNoticesAChangedRow();
    void rowSelectDoesNotScrollSideways();
    void settersRepaintOnlyOnARealChange();
    void aColourHandlerThatSetsColoursDoesNotPaintForEver();

private:
    // A member, so it is constructed before any test slot runs and lives as long as the test
    // object.
    GermanConventions m_german;
};

void TestGridDraw::drawText_data()
{
    // Expected text pads the cell with distance spaces on each side. "Meier" at distance 1 becomes
    // " Meier ", and an empty cell becomes two spaces at distance 1 and four at distance 2. A
    // tab-marked cell or one starting with a control character draws one space whatever the
    // distance. A sorted title gets extra trailing spaces, three in all after "Name" at distance
    // 1.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("marked cell") << "\t" << 1 << false << " ";
    QTest::newRow("control char first") << "\x01xyz" << 2 << false << " ";
    QTest::newRow("empty, distance 1") << "" << 1 << false << "  ";
    QTest::newRow("empty, distance 2") << "" << 2 << false << "    ";
    QTest::newRow("text") << "Meier" << 1 << false << " Meier ";
    QTest::newRow("sorted title, size M") << "Name" << 1 << true << " Name   ";
}

void TestGridDraw::drawText()
{
    QFETCH(QString, cell);
    QFETCH(int, distance);
    QFETCH(bool, sorted);
    QFETCH(QString, drawn);
    FilterGridModel g;
    g.SetColFeatures(kTwoColumns);
    g.SetDistance(distance);
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b"});
    // The sorted case checks the title in row 0; the others a data cell in row 1.
    const int row = sorted ? 0 : 1;
    g.SetCells(1, row, cell);
    if (sorted)
        g.Sortiere(QStringLiteral("1"), false, 0, true);
    QCOMPARE(GridDrawer(g).DrawText(1, row), drawn);
}

void TestGridDraw::sortedTitleWidensItsColumnAfterThePaint()
{
    FilterGridModel g;
    g.SetColFeatures(kTwoColumns);
    fillGrid(g, {"Nr.", "Name"}, {"1|b", "2|a"});
    g.Sortiere(QStringLiteral("1"), false, 0, true);
    g.SetColWidths(1, 10);
    // The spy counts colWidthsChanged, to show that painting itself resizes nothing.
    QSignalSpy widths(&g, &TStringGrid::colWidthsChanged);
    GridDrawer drawer(g);

    // Painting the sorted title in a 10-pixel column records a wish for more width rather than
    // applying it.
    paintCell(drawer, g, 1, 0, gdFixed);
    QCOMPARE(widths.count(), 0); // nothing resized while painting
    QVERIFY(drawer.HasPendingSizes());
    // ApplyPendingSizes applies the recorded width and returns true; the width becomes the pixel
    // width of the title's drawn text " Name   " in the grid's font.
    QVERIFY(drawer.ApplyPendingSizes());
    const int expected =
        QFontMetrics(g.Font().toQFont()).horizontalAdvance(QStringLiteral(" Name   "));
    QCOMPARE(g.ColWidths(1), expected);

    // A second paint at the new width wants nothing more, so there is nothing left to apply and
    // ApplyPendingSizes returns false.
    paintCell(drawer, g, 1, 0, gdFixed);
    QVERIFY(!drawer.HasPendingSizes());
    QVERIFY(!drawer.ApplyPendingSizes());
}

void TestGridDraw::arrowHeightFollowsTheTitleRow_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");
    // With the title row 20 pixels high, the arrow's height is 20 divided by 5, 4 or 3, rounded
    // down: 4, 5 or 6.
    QTest::newRow("S: 20 div 5") << int(TSortIconSize::siSize_S) << 4;
    QTest::newRow("M: 20 div 4") << int(TSortIconSize::siSize_M) << 5;
    QTest::newRow("L: 20 div 3") << int(TSortIconSize::siSize_L) << 6;
}

void TestGridDraw::arrowHeightFollowsTheTitleRow()
{
    QFETCH(int, size);
    QFETCH(int, height);
    FilterGridModel g;
    g.SetRowHeights(0, 20);
    g.ShowSortIcon().Size = TSortIconSize(size);
    // Both directions must give the same vertical extent: the arrow starts 2 pixels from the top
    // and its lowest pixel lies height pixels below its highest.
    for (const TSortDirection sd : {TSortDirection::sdAufsteigend, TSortDirection::sdAbsteigend}) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        PaintIcon(g.ShowSortIcon(), g, painter, QRect(0, 0, 40, 20), sd);
        painter.end();
        const auto [top, bottom] = rowsWith(image, qRgb(0, 0, 0));
        QCOMPARE(top, 2);
        QCOMPARE(bottom - top, height);
    }
}

void TestGridDraw::multiLineRowsGrowAndNeverShrink()
{
    FilterGridModel g;
    fillGrid(g, {"Nr.", "Notiz"}, {"1|eins¯zwei¯drei"});
    // With DatAlign 16 on column 1, the three-word cell is drawn over several lines and asks for a
    // taller row.
    g.ColInfo_Create(1)->DatAlign = 16;
    const int standard = g.RowHeights(1);
    GridDrawer drawer(g);
    paintCell(drawer, g, 1, 1);
    QVERIFY(drawer.ApplyPendingSizes());
    const int grown = g.RowHeights(1);
    // At least three line spacings, less one pixel of tolerance.
    QVERIFY2(grown >= 3 * QFontMetrics(g.Font().toQFont()).lineSpacing() - 1,
             qPrintable(QString::number(grown)));
    QVERIFY(grown > standard);
    // Shorter text asks for nothing, so the row keeps its grown height: rows grow but never
    // shrink.
    g.SetCells(1, 1, QStringLiteral("eins"));
    paintCell(drawer, g, 1, 1);
    QVERIFY(!drawer.ApplyPendingSizes());
    QCOMPARE(g.RowHeights(1), grown);
}

void TestGridDraw::gradientRunsFromTheBrushByTheGridsStep()
{
    FilterGridModel g;
    fillGrid(g, {"Nr.", "Name"}, {"1|"});
    g.SetDrawingStyle(GridDrawingStyle::gdsGradient);
    g.SetGradientToAllCells(true);
    g.SetColor(0x646464); // 100, 100, 100; the step is DDDDDD - FFFFFF = -34 per channel
    const QPalette palette;
    // GradientShift adds the step per channel and stops at 0: (10, 200, 40) gives (10 − 34, 200 −
    // 34, 40 − 34) = (−24, 166, 6), and the −24 becomes 0.
    QCOMPARE(g.GradientShift(QColor(100, 100, 100), palette), QColor(66, 66, 66));
    QCOMPARE(g.GradientShift(QColor(10, 200, 40), palette), QColor(0, 166, 6));
    g.SetRowHeights(1, 30);
    GridDrawer drawer(g);
    const QImage image = paintCell(drawer, g, 1, 1);
    // The gradient starts at the brush's red of 100 in the cell's top pixel row and reaches the
    // shifted 66 in the bottom one, y = 29 of 30; the tolerances allow for rounding.
    QVERIFY(qAbs(QColor(image.pixel(1, 0)).red() - 100) <= 1);
    QVERIFY(qAbs(QColor(image.pixel(1, 29)).red() - 66) <= 2);

    // The classic style paints the same colour at top and bottom.
    g.SetDrawingStyle(GridDrawingStyle::gdsClassic);
    const QImage plain = paintCell(drawer, g, 1, 1);
    QCOMPARE(plain.pixel(1, 29), plain.pixel(1, 0));
}

void TestGridDraw::pressNearATitleBorderDoesNotSort_data()
{
    QTest::addColumn<int>("fromBorder");
    QTest::addColumn<bool>("sorts");
    // A press 2 pixels from the title's right border does not sort, one 4 pixels away does, and so
    // does one in the middle.
    QTest::newRow("2 pixels from the right border") << 2 << false;
    QTest::newRow("4 pixels from the right border") << 4 << true;
    QTest::newRow("middle") << 40 << true;
}

void TestGridDraw::pressNearATitleBorderDoesNotSort()
{
    QFETCH(int, fromBorder);
    QFETCH(bool, sorts);
    FilterGridModel g;
    fillGrid(g, {"Nr.", "Name"}, {"1|b", "2|a"});
    g.SetColWidths(0, 20);
    g.SetColWidths(1, 100);
    g.SetSortMouseEd(true);
    const QRect title = g.CellRect(1, 0);
    // title.left() + title.width() is one past the cell's last pixel, so fromBorder 2 lands on the
    // pixel before that last one.
    const int x = title.left() + title.width() - fromBorder;
    GridInteraction input(g);
    input.MouseDown(Qt::LeftButton, x, title.center().y());
    QCOMPARE(g.SortFieldFind(1) != nullptr, sorts);
    // A sorting press sorts column 1 ascending, "b", "a" becoming "a", "b"; otherwise the order
    // stays.
    QCOMPARE(dataColumn(g, 1), sorts ? QStringList({"a", "b"}) : QStringList({"b", "a"}));
    // With mouse sorting switched off, a press in the middle of the title adds no sort field.
    g.SetSortMouseEd(false);
    g.SortFieldsClear();
    input.MouseDown(Qt::LeftButton, title.center().x(), title.center().y());
    QVERIFY(!g.SortFieldFind(1));
}

void TestGridDraw::titleClickInTheViewSorts()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    fillGrid(g, {"Nr.", "Name"}, {"1|b", "2|c", "3|a"});
    g.SetColWidths(1, 120);
    g.SetSortMouseEd(true);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Titles are clicked on a strip widget of their own, so the point is mapped from the view into
    // the strip.
    QWidget* strip = view.titleStrip();
    QVERIFY(strip->isVisible());
    const QPoint middle = strip->mapFrom(&view, view.cellOnControl(1, 0).center());
    QTest::mouseClick(strip, Qt::LeftButton, {}, middle);
    QCOMPARE(dataColumn(g, 1), QStringList({"a", "b", "c"}));
    // A second click on the same title reverses the order.
    QTest::mouseClick(strip, Qt::LeftButton, {}, middle);
    QCOMPARE(dataColumn(g, 1), QStringList({"c", "b", "a"}));
    // The titles stay in sight while the rows scroll.
    QVERIFY(view.isRowHidden(0));
}

void TestGridDraw::releaseMovesToThePressedRow_data()
{
    QTest::addColumn<int>("pressedRow");
    QTest::addColumn<int>("selectionBottom");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("leftCol");
    // The selection is Left 1, Top 1, Right 1 and Bottom selectionBottom, with row 1 current. A
    // press on data row 3 makes row 3 current and undoes the sideways scroll back to LeftCol 1. A
    // press on the title row changes nothing and leaves LeftCol at 2. With rows 1 and 2 selected,
    // only the scroll is undone and row 1 stays current.
    QTest::newRow("data row: current, sideways scroll undone") << 3 << 1 << 3 << 1;
    QTest::newRow("title row: nothing") << 0 << 1 << 1 << 2;
    QTest::newRow("several rows selected: only the scroll undone") << 3 << 2 << 1 << 1;
}

void TestGridDraw::releaseMovesToThePressedRow()
{
    QFETCH(int, pressedRow);
    QFETCH(int, selectionBottom);
    QFETCH(int, row);
    QFETCH(int, leftCol);
    FilterGridModel g;
    fillGrid(g, {"Nr.", "Name", "Ort"}, {"1|a|x", "2|b|y", "3|c|z"});
    g.SetSelection({1, 1, 1, selectionBottom});
    GridInteraction input(g);
    const QPoint press = g.CellRect(1, pressedRow).center();
    input.MouseDown(Qt::LeftButton, press.x(), press.y());
    // Setting LeftCol between press and release stands for the sideways scroll a press could
    // cause.
    g.SetLeftCol(2); // the press scrolled sideways
    input.MouseUp(Qt::LeftButton, press.x(), press.y());
    QCOMPARE(g.Row(), row);
    QCOMPARE(g.LeftCol(), leftCol);
}

void TestGridDraw::cursorDownOnTheLastRowAppendsOneRow()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b"});
    g.SetRowAddAuto(true);
    int appended = 0;
    g.OnRowAddAuto = [&](QObject*) { ++appended; };
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    g.SetRow(1);
    // From row 1, Down only moves to row 2, the last one, and appends nothing.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(g.RowCount(), 3);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(appended, 0);
    // Down on the last row appends one empty row, makes it current and calls OnRowAddAuto once.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(g.RowCount(), 4);
    QCOMPARE(appended, 1);
    QCOMPARE(g.Row(), 3);
    QVERIFY(g.RowEmpty(3));
    // With the option off, Down on the last row leaves the row count at 4.
    g.SetRowAddAuto(false);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(g.RowCount(), 4);
}

void TestGridDraw::typingRaisesOnChangePerDifferingKeystroke()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    fillGrid(g, {"Nr.", "Name"}, {"1|x"});
    g.SetOptions(g.Options() | goEditing);
    int changes = 0;
    g.OnChange = [&](QObject*) { ++changes; };
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex cell = g.index(1, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = view.findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("x"));
    editor->selectAll();
    // OnChange is raised for each keystroke whose result differs from the text editing began with,
    // and the cell follows the editor as the user types.
    QTest::keyClicks(editor, QStringLiteral("ab")); // "a", "ab"
    QCOMPARE(changes, 2);
    QCOMPARE(g.Cells(1, 1), QStringLiteral("ab"));
    QTest::keyClick(editor, Qt::Key_Backspace);    // "a"
    QTest::keyClick(editor, Qt::Key_Backspace);    // ""
    // "a" and "" each count, giving 4, but typing back to "x" does not.
    QTest::keyClicks(editor, QStringLiteral("x")); // back to the text editing began with
    QCOMPARE(changes, 4);
    // The data stays marked as modified, though the text is back where it began.
    QVERIFY(g.ModifiedDaten());
    // Return commits without a further OnChange and leaves the cell at "x".
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(changes, 4);
    QCOMPARE(g.Cells(1, 1), QStringLiteral("x"));
}

void TestGridDraw::enteringAnotherRowNoticesAChangedRow()
{
    FilterGridModel g;
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b"});
    QObject target;
    QString shown;
    // Binds column 1 to target; the setter stores the row's value in shown each time a row is
    // entered.
    g.ColInfo_AddComp(
        1, &target, [](QObject*, QObject*) { return QString(); },
        [&](QObject*, QObject*, const QString& v) { shown = v; });
    QVERIFY(g.MoveTo(1, 2));
    QCOMPARE(shown, QStringLiteral("b"));
    // On entering row 2, the grid keeps the row's text, each cell followed by CR LF.
    QCOMPARE(g.OldRowText(), QStringLiteral("2\r\nb\r\n"));
    QVERIFY(!g.ModifiedDaten());
    g.SetCells(1, 2, QStringLiteral("B"));
    QVERIFY(g.MoveTo(1, 1));
    // The change to row 2 is noticed as modified by the time another row has been entered.
    QVERIFY(g.ModifiedDaten());
    QCOMPARE(shown, QStringLiteral("a"));
    QVERIFY(!g.MoveTo(0, 1)); // a fixed cell never becomes current
    // The title row is refused as well, so the current cell stays at column 1, row 1.
    QVERIFY(!g.MoveTo(1, 0));
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);
}

void TestGridDraw::rowSelectDoesNotScrollSideways()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b", "3|c"});
    g.SetOptions(g.Options() | goRowSelect);
    g.SetColWidths(0, 30);
    // Column 1 alone is three times as wide as the 200-pixel view.
    g.SetColWidths(1, 600); // wider than the view
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    g.SetRow(3);
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(g.Row(), 2);
    // With whole-row selection, moving up keeps the horizontal scroll at 0 and column 1 still
    // starts right after the fixed column.
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
    QCOMPARE(view.cellOnControl(1, 2).left(), view.cellOnControl(0, 2).right() + 2);
}

void TestGridDraw::settersRepaintOnlyOnARealChange()
{
    FilterGridModel g;
    // appearanceChanged is the grid's request to repaint.
    QSignalSpy repaint(&g, &TStringGrid::appearanceChanged);
    g.SetSelectRowColor(wincolor::clInactiveCaption);
    // The first call changes the colour and emits once; this relies on the default differing from
    // clInactiveCaption.
    QCOMPARE(repaint.count(), 1);
    // Setting each property, TopRow and LeftCol included, to the value it already holds emits
    // nothing, so the count stays 1.
    g.SetSelectRowColor(wincolor::clInactiveCaption);
    g.SetGradientToAllCells(false);
    g.SetColor(g.Color());
    g.SetFixedColor(g.FixedColor());
    g.SetFont(g.Font());
    g.SetDrawingStyle(g.DrawingStyle());
    g.SetGradientStartColor(g.GradientStartColor());
    g.SetGradientEndColor(g.GradientEndColor());
    g.SetTopRow(g.TopRow());
    g.SetLeftCol(g.LeftCol());
    QCOMPARE(repaint.count(), 1);
}

void TestGridDraw::aColourHandlerThatSetsColoursDoesNotPaintForEver()
{
    TFilterGrid view;
    FilterGridModel& g = view.Grid();
    g.SetColFeatures(kTwoColumns);
    g.SetDrawingStyle(GridDrawingStyle::gdsGradient);
    g.SetGradientToAllCells(true);
    g.SetOptions(g.Options() | goRowSelect);
    fillGrid(g, {"Nr.", "Name"}, {"1|a", "2|b", "3|c"});
    g.Sortiere(QStringLiteral("1"), false, 0, true);
    // A 5-pixel column is too narrow for the sorted title, so painting leads to a width change and
    // a further paint.
    g.SetColWidths(1, 5); // the sorted title asks for more room while painting
    // The handler sets the select colour on every call; by the previous test only the first such
    // call can cause a repaint.
    g.RowColorProc = [&g](QObject*, int&, QPainter* can, int, int aRow, GridDrawState) {
        g.SetSelectRowColor(wincolor::clInactiveCaption);
        if (aRow == g.Row())
            can->setPen(QColor(128, 0, 0));
    };
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Waits for the first paints and the width change to settle, then checks that no paint follows
    // over the next 300 ms.
    QTest::qWait(150);
    const int settled = view.paintCount();
    QTest::qWait(300);
    QCOMPARE(view.paintCount(), settled);
    // The title's wish for width was still applied.
    QVERIFY(g.ColWidths(1) > 5);
}

// QTEST_MAIN supplies main() with a QApplication, which the view tests need.
QTEST_MAIN(TestGridDraw)
#include "tst_griddraw.moc"
