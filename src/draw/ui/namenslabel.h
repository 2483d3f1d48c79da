#pragma once

#include <QLabel>
#include <QStringList>

// A player's name at one place of a table. The text stays the stored name; on screen it is
// drawn on a small name plate, cut with "…" where the room ends (the full name is the tool
// tip), or, broken into lines, whole. Empty places are hidden.
class NamensLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kPlakettenRand = 6; // inner margin of a name plate

    NamensLabel(const QString& ort, QWidget* parent);

    void setName(const QString& name);
    // Whether the name is broken into lines at the label's width instead of cut.
    void setUmbruch(bool an);
    bool umbruch() const { return m_umbruch; }
    // The lines as drawn: one, cut to the label's width, or the name broken into lines.
    QStringList sichtbareZeilen() const;
    // The text as drawn, its lines joined.
    QString sichtbarerText() const;
    // The width the plate takes for the whole name.
    int volleBreite() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_ort; // "Tisch 1, oben links"
    bool m_umbruch = false;
};
