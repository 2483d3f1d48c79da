#pragma once

#include <QPoint>
#include <QWidget>

namespace grid
{

class TFilterGrid;

// The fixed rows above the scrolling ones, across the whole width: their cells in the fixed
// columns stand still, the others follow the horizontal scrolling.
class TitleStrip : public QWidget
{
public:
    explicit TitleStrip(TFilterGrid* view);

    QPoint hot{-1, -1};
    QPoint pressed{-1, -1};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TFilterGrid* m_view;
};

// The fixed columns left of the scrolling ones, beside the scrolling rows: they follow the
// vertical scrolling only.
class FixedColStrip : public QWidget
{
public:
    explicit FixedColStrip(TFilterGrid* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TFilterGrid* m_view;
};

} // namespace grid
