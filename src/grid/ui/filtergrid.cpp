/*
 * Shows a FilterGridModel in a QTableView whose own headers, fixed rows and fixed columns are
 * hidden; the fixed parts are painted instead by two strip widgets that sit in the viewport
 * margins. Model signals drive sizes, options, the current cell and repaints through the apply
 * functions and showCurrentCell. View events such as presses, keys, scrolling and resizes are
 * turned into model coordinates and handed to GridInteraction, or written back through MoveTo,
 * SetTopRow, SetLeftCol and SetViewGeometry. m_syncing stops the current cell bouncing between
 * showCurrentCell and currentChanged, and m_mouse marks that a click is being answered, so a move
 * made then does not scroll.
 */
#include "grid/ui/filtergrid.h"

#include "grid/ui/gridstrips.h"
#include "platform/ui/messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

namespace grid
{

namespace
{

// Name of a property set on an editor once its text has come from the model; setEditorData checks
// it so that it loads the text only once.
const char* const kGeholt = "zorbelEditTextFetched";

// Every cell is drawn by the grid; the in-place editor hands each keystroke to the grid.
class GridDelegate : public QStyledItemDelegate
{
public:
    // The delegate is parented to the view, so m_view outlives it; the delegate does not own the
    // view.
    explicit GridDelegate(TFilterGrid* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // QStyledItemDelegate's own painting is skipped entirely; selected and focused looks come
        // from drawState, not from option.state.
        m_view->paintCell(*painter, option.palette, index.column(), index.row(), option.rect);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAccessibleName(QStringLiteral("Zelle bearbeiten"));
        const int col = index.column();
        const int row = index.row();
        FilterGridModel* g = &m_view->Grid();
        // Column and row are captured when the editor is made, and every edit goes straight to
        // SetEditText, which is why setModelData can do nothing.
        connect(editor, &QLineEdit::textEdited, editor,
                [g, col, row](const QString& text) { g->SetEditText(col, row, text); });
        return editor;
    }

    // The editor fetches the cell once; the view asks again after every stored keystroke,
    // which would move the text editing began with.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Editors that are not a QLineEdit, and editors already filled once, are left untouched.
        if (!line || line->property(kGeholt).toBool())
            return;
        line->setText(m_view->Grid().GetEditText(index.column(), index.row()));
        line->setProperty(kGeholt, true);
    }

    // Every keystroke is stored already.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    TFilterGrid* m_view;
};

} // namespace

// m_drawer and m_interaction take *m_grid, which works because m_grid is declared before them and
// so is built first.
TFilterGrid::TFilterGrid(QWidget* parent)
    : QTableView(parent), m_grid(new FilterGridModel(this)), m_drawer(*m_grid),
      m_interaction(*m_grid), m_strip(new TitleStrip(this)), m_colStrip(new FixedColStrip(this))
{
    // The model must be set before the delegate and the apply calls below, which read its columns
    // and rows.
    setModel(m_grid);
    setItemDelegate(new GridDelegate(this));
    setAccessibleName(QStringLiteral("Tabelle"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Row heights come only from the model through applyRowHeights; the user cannot drag them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 0 keeps a zero model width plus a zero line width from being widened by the
    // header.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // The grid keeps the selection; the view only shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Editing stays off until applyOptions reads goEditing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns scroll by the pixel, so a column wider than the view can be seen to its end.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view does not scroll to the cell a click made current; keys and the program do
    // (keyPressEvent, showCurrentCell).
    setAutoScroll(false);
    connect(m_grid, &FilterGridModel::meldung, this,
            [](const platform::Message& message) { platform::showMessage(message); });
    connect(m_grid, &TStringGrid::colWidthsChanged, this, &TFilterGrid::applyColWidths);
    connect(m_grid, &TStringGrid::rowHeightsChanged, this, &TFilterGrid::applyRowHeights);
    connect(m_grid, &QAbstractItemModel::modelReset, this, [this] {
        applyColWidths();
        applyRowHeights();
        showCurrentCell();
    });
    // A column or row put before the fixed ones would take their place.
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved,
                        &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_grid, signal, this, &TFilterGrid::applyFixedParts);
    // The moved signals have a different signature from the four above, so they cannot share the
    // loop's initializer list.
    connect(m_grid, &QAbstractItemModel::columnsMoved, this, &TFilterGrid::applyFixedParts);
    connect(m_grid, &QAbstractItemModel::rowsMoved, this, &TFilterGrid::applyFixedParts);
    // Changed data repaints only the strips; the table repaints its own viewport.
    connect(m_grid, &QAbstractItemModel::dataChanged, this, &TFilterGrid::updateFixedParts);
    connect(m_grid, &TStringGrid::currentCellChanged, this, &TFilterGrid::showCurrentCell);
    connect(m_grid, &TStringGrid::selectionChanged, this, [this] {
        viewport()->update();
        updateFixedParts();
    });
    connect(m_grid, &TStringGrid::appearanceChanged, this, [this] {
        applyOptions();
        applyFixedParts();
        viewport()->update();
    });
    // Lets eventFilter see the scroll bar being shown or hidden.
    verticalScrollBar()->installEventFilter(this);
    // The model's state at construction is applied once here, since the signals only report later
    // changes.
    applyOptions();
    applyColWidths();
    applyRowHeights();
    showCurrentCell();
}

TFilterGrid::~TFilterGrid() = default;

QWidget* TFilterGrid::titleStrip() const
{
    return m_strip;
}

QWidget* TFilterGrid::fixedColStrip() const
{
    return m_colStrip;
}

void TFilterGrid::applyOptions()
{
    const GridOptions o = m_grid->Options();
    // The view can only show all grid lines or none, so either line option turns them on.
    setShowGrid(o & (goVertLine | goHorzLine));
    // AnyKeyPressed lets typing in a cell start the editor.
    setEditTriggers((o & goEditing)
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void TFilterGrid::applyColWidths()
{
    for (int c = 0; c < m_grid->ColCount(); ++c)
        setColumnWidth(c, std::max(m_grid->ColWidths(c), 0) + m_grid->GridLineWidth());
    applyFixedParts();
}

void TFilterGrid::applyRowHeights()
{
    const int standard = m_grid->DefaultRowHeight();
    verticalHeader()->setDefaultSectionSize(standard + m_grid->GridLineWidth());
    for (int r = 0; r < m_grid->RowCount(); ++r)
        if (m_grid->RowHeights(r) != standard)
            setRowHeight(r, m_grid->RowHeights(r) + m_grid->GridLineWidth());
    applyFixedParts();
}

GridDrawState TFilterGrid::drawState(int aCol, int aRow) const
{
    // Cells in fixed rows or columns are always gdFixed; hot tracking and pressed come from the
    // title strip's hot and pressed cells.
    if (aCol < m_grid->FixedCols() || aRow < m_grid->FixedRows()) {
        GridDrawState state = gdFixed;
        if (QPoint(aCol, aRow) == m_strip->hot)
            state |= gdHotTrack;
        if (QPoint(aCol, aRow) == m_strip->pressed)
            state |= gdPressed;
        return state;
    }
    GridDrawState state = 0;
    const GridRect sel = m_grid->Selection();
    // The selection rectangle is inclusive on all four sides.
    if (aCol >= sel.Left && aCol <= sel.Right && aRow >= sel.Top && aRow <= sel.Bottom)
        state |= gdSelected;
    // The focus look is shown only while the view itself has keyboard focus.
    if (aCol == m_grid->Col() && aRow == m_grid->Row() && hasFocus())
        state |= gdFocused;
    return state;
}

bool TFilterGrid::viewportToGrid(const QPoint& viewportPos, QPoint& gridPos) const
{
    const int col = columnAt(viewportPos.x());
    const int row = rowAt(viewportPos.y());
    if (col < 0 || row < 0)
        return false;
    const QRect cell = m_grid->CellRect(col, row);
    if (cell.isEmpty())
        return false;
    // The result is the cell's model top-left plus the offset inside the view cell; for example, a
    // click at (130, 40) in a cell starting at (100, 30), with CellRect at (260, 50), gives (290,
    // 60).
    gridPos = cell.topLeft() + viewportPos -
              QPoint(columnViewportPosition(col), rowViewportPosition(row));
    return true;
}

void TFilterGrid::paintCell(QPainter& painter, const QPalette& palette, int aCol, int aRow,
                            const QRect& rect)
{
    const GridDrawState state = drawState(aCol, aRow);
    // The save and restore keep the clip and brush of one cell from reaching the next; the clip is
    // intersected, so a cell cannot draw past its rect.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setBrush(m_drawer.BaseBrushColor(aCol, aRow, state, palette));
    m_drawer.DrawCell(painter, palette, aCol, aRow, rect, state);
    painter.restore();
}

void TFilterGrid::paintEvent(QPaintEvent* event)
{
    // Counted for paintCount.
    ++m_paints;
    QTableView::paintEvent(event);
    paintDone();
}

void TFilterGrid::paintDone()
{
    // Sizes asked for while painting are applied once the paint is over; a real change
    // repaints once more, no change repaints nothing.
    if (!m_drawer.HasPendingSizes() || m_sizesQueued)
        return;
    m_sizesQueued = true;
    // A zero-delay timer runs the apply after the current paint has returned to the event loop.
    QTimer::singleShot(0, this, [this] {
        m_sizesQueued = false;
        m_drawer.ApplyPendingSizes();
    });
}

void TFilterGrid::mousePressEvent(QMouseEvent* event)
{
    // MouseGuard restores the earlier value of m_mouse, so the flag stays right even when guards
    // nest.
    const MouseGuard guard(m_mouse);
    const QPoint pos = event->position().toPoint();
    // The table's own press handling runs first; after it, the press goes to GridInteraction in
    // model coordinates, and only when it hit a cell.
    QTableView::mousePressEvent(event);
    QPoint gridPos;
    if (viewportToGrid(pos, gridPos))
        m_interaction.MouseDown(event->button(), gridPos.x(), gridPos.y());
}

void TFilterGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const MouseGuard guard(m_mouse);
    QPoint gridPos;
    if (viewportToGrid(event->position().toPoint(), gridPos))
        m_interaction.MouseUp(event->button(), gridPos.x(), gridPos.y());
    // MouseUp may have changed LeftCol, so the view is lined up with it before the base release
    // runs.
    showLeftCol();
    QTableView::mouseReleaseEvent(event);
}

// The model's LeftCol is the first scrolling column in sight, maybe in part; the view moves
// only when another column is to come first.
void TFilterGrid::showLeftCol()
{
    // Fixed columns are hidden in the view, so the column at x = 0 is the first scrolling column
    // in sight.
    const int shown = columnAt(0);
    const int wanted = m_grid->LeftCol();
    // Nothing to do when no column is shown, when the wanted column is already first, or when it
    // is hidden, as fixed columns are.
    if (shown < 0 || shown == wanted || isColumnHidden(wanted))
        return;
    // With per-pixel scrolling, the scroll bar value is the column's left edge in pixels.
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(wanted));
}

void TFilterGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    m_interaction.KeyDown(key, event->modifiers());
    // When key is 0 after KeyDown, the event is accepted here and the table never sees it.
    if (key == 0) {
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // A key that moved the current cell brings it into sight.
    if (currentIndex().isValid() && currentIndex() != before)
        scrollTo(currentIndex());
}

QModelIndex TFilterGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QTableView::moveCursor(cursorAction, modifiers);
    // A target in a fixed row or column is pushed to the first scrolling one; for example, with
    // one fixed row and column, (0, 0) becomes row 1, column 1. Note that index takes the row
    // first.
    if (!to.isValid() || (to.column() >= m_grid->FixedCols() && to.row() >= m_grid->FixedRows()))
        return to;
    return m_grid->index(std::max(to.row(), m_grid->FixedRows()),
                         std::max(to.column(), m_grid->FixedCols()));
}

void TFilterGrid::showCurrentCell()
{
    // setCurrentIndex calls currentChanged, and the flag keeps the move from going back into the
    // model.
    if (m_syncing)
        return;
    m_syncing = true;
    const QModelIndex cell = m_grid->index(m_grid->Row(), m_grid->Col());
    // The index is invalid when the model's Row or Col lies outside its ranges.
    if (cell.isValid() && cell != currentIndex()) {
        setCurrentIndex(cell);
        // The program moved the current cell: it comes into sight. A click leaves the view
        // where it is.
        if (!m_mouse)
            scrollTo(cell);
    }
    m_syncing = false;
    // Repaints even when nothing moved, because the focus look follows the model's Col and Row.
    viewport()->update();
    updateFixedParts();
}

void TFilterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // While m_syncing is set, the change came from the model and is not written back.
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    const bool moved = m_grid->MoveTo(current.column(), current.row());
    m_syncing = false;
    // MoveTo can refuse; the view is then reset to the model's cell on a later event loop turn,
    // not inside currentChanged.
    if (!moved)
        QTimer::singleShot(0, this, &TFilterGrid::showCurrentCell);
}

void TFilterGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int left = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // With goRowSelect, the horizontal scroll position from before the call is put back, so only
    // vertical scrolling is left.
    if (m_grid->Options() & goRowSelect)
        horizontalScrollBar()->setValue(left);
}

void TFilterGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The fixed columns stand still; the titles of the others follow the cells.
    const int fixedW = fixedColsWidth();
    if (dx != 0)
        m_strip->scroll(
            dx, 0, QRect(fixedW, 0, std::max(m_strip->width() - fixedW, 0), m_strip->height()));
    if (dy != 0)
        m_colStrip->scroll(0, dy);
    // After each scroll the model learns its new TopRow and LeftCol.
    followScrolling();
}

void TFilterGrid::followScrolling()
{
    const int top = rowAt(0);
    const int left = columnAt(0);
    if (top >= 0)
        m_grid->SetTopRow(top);
    if (left >= 0)
        m_grid->SetLeftCol(std::max(left, m_grid->FixedCols()));
}

void TFilterGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A resize moves the viewport, so the strips and margins are laid out again.
    applyFixedParts();
    tellGeometry();
}

void TFilterGrid::tellGeometry()
{
    // The whole control's width, but only the viewport's height, the rows' area without the title
    // strip.
    const int w = width();
    const int h = viewport()->height();
    const bool bar = verticalScrollBar()->isVisible();
    // The model is told, and the signal sent, only when one of the three values really changed.
    if (w == m_grid->Width() && h == m_grid->ClientHeight() &&
        bar == m_grid->ShowsVerticalScrollBar())
        return;
    m_grid->SetViewGeometry(w, h, bar);
    Q_EMIT geometrieGeaendert();
}

bool TFilterGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The vertical scroll bar comes and goes without the grid changing its size.
    if (watched == verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        QTimer::singleShot(0, this, &TFilterGrid::tellGeometry);
    return QTableView::eventFilter(watched, event);
}

} // namespace grid
