// The fixed rows and columns of the grid on screen: they stand in strips of their own around
// the scrolling cells, so scrolling never moves them out of sight.
#include "grid/ui/gridstrips.h"

#include "grid/ui/filtergrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace grid
{

// The strip is a child of the view and does not own it; mouse tracking lets moves with no button
// held update hot.
TitleStrip::TitleStrip(TFilterGrid* view) : QWidget(view), m_view(view)
{
    setObjectName(QStringLiteral("Spaltentitel"));
    setAccessibleName(QStringLiteral("Spaltentitel"));
    setMouseTracking(true);
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // All painting is done by the view; paintDone afterwards applies any sizes asked for while the
    // titles were painted.
    m_view->paintFixedRows(painter);
    m_view->paintDone();
}

void TitleStrip::mousePressEvent(QMouseEvent* event)
{
    // Presses are passed on in strip coordinates; the view maps them to the model.
    m_view->titlePressed(event->button(), event->position().toPoint());
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    m_view->titleReleased(event->button(), event->position().toPoint());
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint before = hot;
    hot = m_view->stripCellAt(event->position().toPoint());
    // Repaints only when the pointer reaches another cell, not on every move.
    if (hot != before)
        update();
}

void TitleStrip::leaveEvent(QEvent*)
{
    // Leaving the strip clears the hot cell, so no title stays highlighted.
    if (hot != QPoint(-1, -1)) {
        hot = QPoint(-1, -1);
        update();
    }
}

FixedColStrip::FixedColStrip(TFilterGrid* view) : QWidget(view), m_view(view)
{
    setObjectName(QStringLiteral("Festspalten"));
    setAccessibleName(QStringLiteral("Feste Spalten"));
    // Below the last row the strip looks like the empty part of the cells' area.
    setBackgroundRole(QPalette::Base);
    // The background is filled by the widget itself before paintFixedCols draws the cells.
    setAutoFillBackground(true);
}

void FixedColStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_view->paintFixedCols(painter);
    m_view->paintDone();
}

void FixedColStrip::mousePressEvent(QMouseEvent* event)
{
    m_view->fixedColPressed(event->button(), event->position().toPoint());
}

void FixedColStrip::mouseReleaseEvent(QMouseEvent* event)
{
    m_view->fixedColReleased(event->button(), event->position().toPoint());
}

// The wheel scrolls the rows beside the strip as it does over the cells.
void FixedColStrip::wheelEvent(QWheelEvent* event)
{
    // The wheel event goes to the vertical scroll bar, so the strip scrolls the rows as the
    // viewport would.
    QApplication::sendEvent(m_view->verticalScrollBar(), event);
}

// --- the fixed parts' geometry, painting and presses (members of TFilterGrid) ---

int TFilterGrid::fixedRowsHeight() const
{
    int height = 0;
    for (int r = 0; r < m_grid->FixedRows(); ++r)
        height += m_grid->RowHeights(r) + m_grid->GridLineWidth();
    return height;
}

int TFilterGrid::fixedColsWidth() const
{
    int width = 0;
    for (int c = 0; c < m_grid->FixedCols(); ++c)
        width += std::max(m_grid->ColWidths(c), 0) + m_grid->GridLineWidth();
    return width;
}

int TFilterGrid::columnLeft(int aCol) const
{
    if (aCol >= m_grid->FixedCols())
        return fixedColsWidth() + columnViewportPosition(aCol);
    int x = 0;
    for (int c = 0; c < aCol; ++c)
        x += std::max(m_grid->ColWidths(c), 0) + m_grid->GridLineWidth();
    return x;
}

int TFilterGrid::columnAtX(int x) const
{
    if (x < 0)
        return -1;
    int left = 0;
    for (int c = 0; c < m_grid->FixedCols(); ++c) {
        left += std::max(m_grid->ColWidths(c), 0) + m_grid->GridLineWidth();
        if (x < left)
            return c;
    }
    return columnAt(x - left);
}

void TFilterGrid::applyFixedParts()
{
    // The fixed rows and columns are shown by the strips, not by the table itself. Only the
    // first rows can change between hidden and shown; columns are few.
    const int fixedRows = m_grid->FixedRows();
    // Rows 0 to fixedRows are checked: the fixed ones are hidden, and the row just after them is
    // shown.
    for (int r = 0; r < std::min(m_grid->RowCount(), fixedRows + 1); ++r)
        if (isRowHidden(r) != (r < fixedRows))
            setRowHidden(r, r < fixedRows);
    const int fixedCols = m_grid->FixedCols();
    for (int c = 0; c < m_grid->ColCount(); ++c)
        if (isColumnHidden(c) != (c < fixedCols))
            setColumnHidden(c, c < fixedCols);
    const int top = fixedRowsHeight();
    const int left = fixedColsWidth();
    // Margins are set only when they differ, since this runs on every resize and model change.
    if (viewportMargins() != QMargins(left, top, 0, 0))
        setViewportMargins(left, top, 0, 0);
    const QRect area = viewport()->geometry();
    // The title strip sits in the top margin, starting at the left of the fixed-column strip and
    // spanning it and the viewport.
    m_strip->setGeometry(area.left() - left, area.top() - top, area.width() + left, top);
    // A strip with no height or width is hidden, so it takes no presses.
    m_strip->setVisible(top > 0);
    m_colStrip->setGeometry(area.left() - left, area.top(), left, area.height());
    m_colStrip->setVisible(left > 0);
    updateFixedParts();
}

void TFilterGrid::updateFixedParts()
{
    m_strip->update();
    m_colStrip->update();
}

QRect TFilterGrid::cellOnControl(int aCol, int aRow) const
{
    if (aCol < 0 || aCol >= m_grid->ColCount() || aRow < 0 || aRow >= m_grid->RowCount())
        return {};
    const int fixedW = fixedColsWidth();
    const int fixedH = fixedRowsHeight();
    // The cells' area with the strips, in the control's coordinates.
    const QRect area = viewport()->geometry().adjusted(-fixedW, -fixedH, 0, 0);
    QRect shown = area;
    const bool fixedCol = aCol < m_grid->FixedCols();
    const bool fixedRow = aRow < m_grid->FixedRows();
    int y = 0;
    // A fixed row is summed from the top; a scrolling row takes its view position below the strip,
    // and the rows above it are cut off.
    if (fixedRow) {
        for (int r = 0; r < aRow; ++r)
            y += m_grid->RowHeights(r) + m_grid->GridLineWidth();
    } else {
        if (isRowHidden(aRow))
            return {};
        y = fixedH + rowViewportPosition(aRow);
        shown.setTop(area.top() + fixedH);
    }
    if (!fixedCol) {
        if (isColumnHidden(aCol))
            return {};
        shown.setLeft(area.left() + fixedW);
    }
    const int height =
        fixedRow ? m_grid->RowHeights(aRow) : rowHeight(aRow) - m_grid->GridLineWidth();
    const QRect cell(area.left() + columnLeft(aCol), area.top() + y,
                     std::max(m_grid->ColWidths(aCol), 0), height);
    // Cutting by shown trims scrolling cells that slide under the strips or out of the viewport,
    // and gives an empty rect when none is left.
    return cell.intersected(shown);
}

void TFilterGrid::paintFixedRows(QPainter& painter)
{
    ++m_paints;
    const QPalette pal = palette();
    const QColor lineColor =
        QColor::fromRgba(uint(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
    const int line = m_grid->GridLineWidth();
    const int fixedW = fixedColsWidth();
    const bool vertLines = m_grid->Options() & goFixedVertLine;
    auto paintRowCell = [&](int c, int r, int x, int y, int h) {
        const QRect rect(x, y, std::max(m_grid->ColWidths(c), 0), h);
        paintCell(painter, pal, c, r, rect);
        if (vertLines) {
            painter.setPen(lineColor);
            // The vertical line goes in the one-line gap just right of the cell's width.
            painter.drawLine(rect.right() + 1, y, rect.right() + 1, y + h);
        }
    };
    int y = 0;
    for (int r = 0; r < m_grid->FixedRows(); ++r) {
        const int h = m_grid->RowHeights(r);
        // The scrolling columns slide under the fixed ones.
        painter.save();
        // Scrolling titles are clipped to the right of the fixed columns and painted first; the
        // fixed titles are painted over them after the restore.
        painter.setClipRect(QRect(fixedW, y, std::max(m_strip->width() - fixedW, 0), h + line));
        for (int c = m_grid->FixedCols(); c < m_grid->ColCount(); ++c) {
            if (isColumnHidden(c))
                continue;
            const int x = columnLeft(c);
            // Skips columns lying wholly left of the fixed area or past the strip's right edge.
            if (x + m_grid->ColWidths(c) < fixedW || x > m_strip->width())
                continue;
            paintRowCell(c, r, x, y, h);
        }
        painter.restore();
        int x = 0;
        for (int c = 0; c < m_grid->FixedCols(); ++c) {
            // Fixed title cells are placed by summed widths, without any scroll offset.
            paintRowCell(c, r, x, y, h);
            x += std::max(m_grid->ColWidths(c), 0) + line;
        }
        if (m_grid->Options() & goFixedHorzLine) {
            painter.setPen(lineColor);
            painter.drawLine(0, y + h, m_strip->width(), y + h);
        }
        y += h + line;
    }
}

void TFilterGrid::paintFixedCols(QPainter& painter)
{
    ++m_paints;
    const int first = rowAt(0);
    // With no row in sight there is nothing to paint.
    if (first < 0)
        return;
    const QPalette pal = palette();
    const QColor lineColor =
        QColor::fromRgba(uint(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
    const int line = m_grid->GridLineWidth();
    for (int r = first; r < m_grid->RowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        // The strip's top equals the viewport's top, so the view's row positions serve unchanged.
        const int y = rowViewportPosition(r);
        // Rows are in order, so the loop stops at the first one below the strip.
        if (y > m_colStrip->height())
            break;
        const int h = rowHeight(r) - line;
        int x = 0;
        for (int c = 0; c < m_grid->FixedCols(); ++c) {
            const QRect rect(x, y, std::max(m_grid->ColWidths(c), 0), h);
            paintCell(painter, pal, c, r, rect);
            painter.setPen(lineColor);
            if (m_grid->Options() & goFixedVertLine)
                painter.drawLine(rect.right() + 1, y, rect.right() + 1, y + h);
            if (m_grid->Options() & goFixedHorzLine)
                painter.drawLine(x, y + h, rect.right() + 1, y + h);
            // Uses the drawn width, with negatives already counted as 0.
            x += rect.width() + line;
        }
    }
}

bool TFilterGrid::stripToGrid(const QPoint& stripPos, QPoint& gridPos) const
{
    const int col = columnAtX(stripPos.x());
    if (col < 0 || stripPos.y() < 0)
        return false;
    int top = 0;
    for (int r = 0; r < m_grid->FixedRows(); ++r) {
        const int h = m_grid->RowHeights(r) + m_grid->GridLineWidth();
        if (stripPos.y() < top + h) {
            const QRect cell = m_grid->CellRect(col, r);
            if (cell.isEmpty())
                return false;
            gridPos = cell.topLeft() + stripPos - QPoint(columnLeft(col), top);
            return true;
        }
        top += h;
    }
    // A point below the last fixed row is outside every title cell.
    return false;
}

bool TFilterGrid::colStripToGrid(const QPoint& stripPos, QPoint& gridPos) const
{
    const int col = columnAtX(stripPos.x());
    // The strip shares the viewport's top, so rowAt takes the strip's y as it stands.
    const int row = rowAt(stripPos.y());
    // Only fixed columns are in this strip; an x that is past them counts as outside it.
    if (col < 0 || col >= m_grid->FixedCols() || row < 0)
        return false;
    const QRect cell = m_grid->CellRect(col, row);
    if (cell.isEmpty())
        return false;
    gridPos = cell.topLeft() + stripPos - QPoint(columnLeft(col), rowViewportPosition(row));
    return true;
}

QPoint TFilterGrid::stripCellAt(const QPoint& stripPos) const
{
    QPoint gridPos;
    int c = -1;
    int r = -1;
    // c and r stay -1 when the point is not on a title cell.
    if (stripToGrid(stripPos, gridPos))
        m_interaction.CellAt(gridPos.x(), gridPos.y(), c, r);
    return QPoint(c, r);
}

void TFilterGrid::titlePressed(Qt::MouseButton button, const QPoint& stripPos)
{
    // Presses on the strip never reach QTableView's own handling, so focus is taken here.
    setFocus(Qt::MouseFocusReason);
    QPoint gridPos;
    if (!stripToGrid(stripPos, gridPos))
        return;
    // The pressed cell is set and repainted before MouseDown runs.
    m_strip->pressed = stripCellAt(stripPos);
    m_strip->update();
    const MouseGuard guard(m_mouse);
    m_interaction.MouseDown(button, gridPos.x(), gridPos.y());
}

void TFilterGrid::titleReleased(Qt::MouseButton button, const QPoint& stripPos)
{
    // Cleared wherever the release happens, so no title stays drawn as pressed.
    m_strip->pressed = QPoint(-1, -1);
    m_strip->update();
    QPoint gridPos;
    const MouseGuard guard(m_mouse);
    if (stripToGrid(stripPos, gridPos))
        m_interaction.MouseUp(button, gridPos.x(), gridPos.y());
    // MouseUp may have changed LeftCol, so the view is lined up with it.
    showLeftCol();
}

void TFilterGrid::fixedColPressed(Qt::MouseButton button, const QPoint& stripPos)
{
    // As for the title strip, focus is taken here because the table never sees this press.
    setFocus(Qt::MouseFocusReason);
    QPoint gridPos;
    const MouseGuard guard(m_mouse);
    if (colStripToGrid(stripPos, gridPos))
        m_interaction.MouseDown(button, gridPos.x(), gridPos.y());
}

void TFilterGrid::fixedColReleased(Qt::MouseButton button, const QPoint& stripPos)
{
    QPoint gridPos;
    const MouseGuard guard(m_mouse);
    if (colStripToGrid(stripPos, gridPos))
        m_interaction.MouseUp(button, gridPos.x(), gridPos.y());
    showLeftCol();
}

} // namespace grid
