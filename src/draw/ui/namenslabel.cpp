/*
 * Draws a place's name on a rounded plate inside the label. The name is cut with "…" to one line,
 * or broken into lines by namenszeilen, and the tool tip, accessible name and visibility follow
 * the trimmed name. setName and setUmbruch change what sichtbareZeilen returns. paintEvent and
 * sichtbarerText both read it, so the drawn text and the reported text come from the same lines.
 */
#include "draw/ui/namenslabel.h"

#include "draw/logic/tischanordnung.h"

#include <QPainter>
#include <algorithm>

NamensLabel::NamensLabel(const QString& ort, QWidget* parent) : QLabel(parent), m_ort(ort)
{
    // Starts empty, so a new label is hidden and its accessible name reads "<ort>: frei".
    setName({});
}

void NamensLabel::setName(const QString& name)
{
    setText(name);
    const QString sichtbar = name.trimmed();
    setToolTip(sichtbar);
    setAccessibleName(m_ort + QStringLiteral(": ") +
                      (sichtbar.isEmpty() ? QStringLiteral("frei") : sichtbar));
    // A name of only blanks counts as empty and hides the label, though text() keeps the blanks.
    setVisible(!sichtbar.isEmpty());
    update();
}

void NamensLabel::setUmbruch(bool an)
{
    if (m_umbruch == an)
        return;
    m_umbruch = an;
    update();
}

int NamensLabel::volleBreite() const
{
    // A few pixels more than the text, so that rounding never cuts a name that fits.
    return fontMetrics().horizontalAdvance(text().trimmed()) + 2 * kPlakettenRand + 4;
}

QStringList NamensLabel::sichtbareZeilen() const
{
    // The plate's inner margin comes off both sides; clamped at 0 so a label narrower than two
    // margins gives no negative width.
    const int breite = std::max(0, width() - 2 * kPlakettenRand);
    if (m_umbruch)
        return namenszeilen(text(), font(), breite);
    const QString zeile = fontMetrics().elidedText(text().trimmed(), Qt::ElideRight, breite);
    return zeile.isEmpty() ? QStringList() : QStringList{zeile};
}

QString NamensLabel::sichtbarerText() const
{
    return sichtbareZeilen().join(QString());
}

void NamensLabel::paintEvent(QPaintEvent*)
{
    const QStringList zeilen = sichtbareZeilen();
    if (zeilen.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int textBreite = 0;
    for (const QString& zeile : zeilen)
        textBreite = std::max(textBreite, fontMetrics().horizontalAdvance(zeile.trimmed()));
    // The plate fits the widest trimmed line plus both margins but is never wider than the label.
    const int breite = std::min(width(), textBreite + 2 * kPlakettenRand);
    int links = 0;
    if (alignment() & Qt::AlignRight)
        links = width() - breite;
    else if (alignment() & Qt::AlignHCenter)
        links = (width() - breite) / 2;
    const QRectF plakette(links + 0.5, 0.5, breite - 1.0, height() - 1.0);
    painter.setPen(QPen(QColor(0x9c, 0x8a, 0x6a), 1.0));
    painter.setBrush(QColor(0xff, 0xfd, 0xf4, 240));
    painter.drawRoundedRect(plakette, 5, 5);
    painter.setPen(Qt::black);
    const int zeilenhoehe = fontMetrics().lineSpacing();
    // Several lines are centred as a block; a single line instead gets the whole plate's height
    // and is centred there by AlignCenter.
    qreal y = (height() - zeilenhoehe * qreal(zeilen.size())) / 2;
    if (zeilen.size() == 1)
        y = plakette.top();
    const qreal hoehe = zeilen.size() == 1 ? plakette.height() : zeilenhoehe;
    for (const QString& zeile : zeilen) {
        painter.drawText(QRectF(plakette.left(), y, plakette.width(), hoehe), Qt::AlignCenter,
                         zeile.trimmed());
        y += zeilenhoehe;
    }
}
