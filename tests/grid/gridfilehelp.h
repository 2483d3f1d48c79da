#pragma once

// What the tests of the grid's own file share: the example grid and its bytes, and the state a
// load may change.

#include "gridtesthelp.h"

#include <QByteArray>
#include <QStringList>

// Everything a load may change, one entry per item, so a failed comparison shows what moved.
inline QStringList zustand(grid::FilterGridModel& g)
{
    QStringList s;
    s << QStringLiteral("size %1x%2").arg(g.ColCount()).arg(g.RowCount());
    for (int r = 0; r < g.RowCount(); ++r)
        s << g.Rows(r).join(QLatin1Char('|'));
    s << QStringLiteral("param ") + g.FileParam().join(QLatin1Char('/'));
    s << QStringLiteral("sort ") + g.SortierCols();
    const grid::GridRect sel = g.Selection();
    s << QStringLiteral("sel %1 %2 %3 %4 row %5")
             .arg(sel.Left)
             .arg(sel.Top)
             .arg(sel.Right)
             .arg(sel.Bottom)
             .arg(g.Row());
    for (int c = 0; c < g.ColCount(); ++c)
        s << QStringLiteral("col %1 width %2 info %3")
                 .arg(c)
                 .arg(g.ColWidths(c))
                 .arg(g.ColInfoToParamStr(c));
    s << QStringLiteral("modified %1").arg(g.ModifiedDaten());
    return s;
}

// The example: two columns, two rows, FileParam a=1 and b=2, no sort columns.
inline void beispiel(grid::FilterGridModel& g)
{
    g.SetColCount(2);
    g.SetRowCount(2);
    g.SetCells(0, 0, QStringLiteral("Nr."));
    g.SetCells(1, 0, QStringLiteral("Name"));
    g.SetCells(0, 1, QStringLiteral("1"));
    g.SetCells(1, 1, QStringLiteral("Müller"));
    g.FileParam() = QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")};
}

inline const QByteArray kBeispielBytes("1\n2\n2\na=1\xAF"
                                       "b=2\xAF\n\nNr.\nName\n1\nM\xFCller\n");
