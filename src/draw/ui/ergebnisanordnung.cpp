// How the result window places its tables, their names and the buttons of its bar on any
// size of the window.
#include "draw/ui/ergebnisfenster.h"

#include "draw/ui/ergebnisintern.h"
#include "draw/ui/tischbild.h"
#include "platform/ui/placement.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

using namespace ergebnis;

namespace
{

constexpr int kButtonBreite = 110;
// The design positions are laid out for a client area of about this size.
constexpr int kEntwurfBreite = 1100;
constexpr int kEntwurfHoehe = 655;
// How far the pictures grow on a work area larger than the design.
constexpr qreal kGroesstesWachstum = 1.6;
constexpr int kGruppenAbstand = 10; // between the three buttons and the commands beside them
constexpr int kLeistenRand = 8;     // at either end of the bar

// Below this share of the design area the pictures shrink with the window (small screens such
// as 1024 x 600), so that the name rows of neighbouring tables keep clear of each other.
constexpr qreal kKnapp = 0.92;
constexpr int kKleinsteNamen = 10;

qreal bildFaktor(qreal platz)
{
    if (platz >= 1.0)
        return std::min(platz, kGroesstesWachstum);
    return platz >= kKnapp ? 1.0 : platz / kKnapp;
}

} // namespace

void Ergebnisfenster::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    anordnen();
}

void Ergebnisfenster::buttonsPlatzieren()
{
    int breite = kButtonBreite;
    for (QPushButton* b : {m_beenden, m_mischen, m_loeschen})
        breite = std::max(breite, platform::captionWidth(*b));
    const int hoehe = std::max(28, m_beenden->sizeHint().height());
    const int y = (m_leiste->height() - hoehe) / 2;
    const int c = width() / 2;
    m_beenden->setGeometry(c - int(std::trunc(1.5 * breite)) - 15, y, breite, hoehe);
    m_mischen->setGeometry(c - breite / 2 - 10, y, breite, hoehe);
    m_loeschen->setGeometry(c + breite / 2 - 5, y, breite, hoehe);
    // Right of the three buttons; on a bar too narrow for that, left of them.
    m_gruppe.legen(
        {{m_loeschen->geometry().right() + 1 + kGruppenAbstand, m_leiste->width() - kLeistenRand},
         {kLeistenRand, m_beenden->x() - kGruppenAbstand}},
        y, hoehe);
}

// Places the tables by the proportions of the design: the tables' centres keep their relative
// positions, spread over the room the window has, and the whole arrangement is centred. On a
// work area larger than the design the pictures and the names grow with it, on a much smaller
// one they shrink with it; names get the room beside their table up to the neighbour.
void Ergebnisfenster::anordnen()
{
    if (!m_leiste)
        return;
    if (m_grossanzeige) {
        grossAnordnen();
        return;
    }
    const int leiste = m_entwurf.leistenHoehe;
    m_leiste->setGeometry(0, height() - leiste, width(), leiste);
    buttonsPlatzieren();

    QRect bereich(0, 0, width(), std::max(0, height() - leiste));
    if (m_behaelter) {
        m_behaelter->setGeometry(bereich);
        bereich = QRect(QPoint(0, 0), bereich.size());
    }
    bereich.adjust(kRand, kRand, -kRand, -kRand);

    const qreal faktor = bildFaktor(
        std::min(bereich.width() / qreal(kEntwurfBreite), bereich.height() / qreal(kEntwurfHoehe)));
    const QSize panelGroesse(int(std::lround(kPanelBreite * faktor)),
                             int(std::lround(kPanelHoehe * faktor)));
    // Names grow with the pictures, up to a size that still leaves room beside the tables.
    const QFont schrift = namensSchrift(
        std::clamp(int(std::lround(m_entwurf.namensPixel * faktor)), kKleinsteNamen, 20));
    const QFont titel = titelSchrift(std::min(26, int(std::lround(19 * faktor))));
    const int zeile = QFontMetrics(schrift).height() + 6;
    const int titelZeile = m_entwurf.behaelter ? 0 : QFontMetrics(titel).height() + 4;
    const int ueber = zeile + 3;
    const int unter = zeile + 3 + titelZeile;

    // Design centres of the panels and the span they cover.
    qreal minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const TischEntwurf& t : m_entwurf.tischEntwurf) {
        minX = std::min<qreal>(minX, t.x + kPanelBreite / 2.0);
        maxX = std::max<qreal>(maxX, t.x + kPanelBreite / 2.0);
        minY = std::min<qreal>(minY, t.y + kPanelHoehe / 2.0);
        maxY = std::max<qreal>(maxY, t.y + kPanelHoehe / 2.0);
    }
    const int gruppeBreite = panelGroesse.width() + 40;
    const int gruppeHoehe = ueber + panelGroesse.height() + unter;
    auto spreizung = [](qreal platz, qreal spanne, qreal hoechstens) {
        return spanne > 0 ? std::clamp(platz / spanne, 0.4, hoechstens) : 1.0;
    };
    const qreal sx = spreizung(bereich.width() - gruppeBreite, maxX - minX, 1.5 * faktor);
    const qreal sy = spreizung(bereich.height() - gruppeHoehe, maxY - minY, 1.25 * faktor);
    const QPointF mitte(bereich.center().x() + 0.5,
                        bereich.center().y() + 0.5 + (ueber - unter) / 2.0);

    QList<QRect> panels;
    for (const TischEntwurf& t : m_entwurf.tischEntwurf) {
        const qreal cx = mitte.x() + (t.x + kPanelBreite / 2.0 - (minX + maxX) / 2.0) * sx;
        const qreal cy = mitte.y() + (t.y + kPanelHoehe / 2.0 - (minY + maxY) / 2.0) * sy;
        panels.append(QRect(QPoint(int(std::lround(cx - panelGroesse.width() / 2.0)),
                                   int(std::lround(cy - panelGroesse.height() / 2.0))),
                            panelGroesse));
    }

    for (int i = 0; i < m_tische.size(); ++i) {
        const QRect p = panels.at(i);
        // Room for the names beside the table: half the gap to the nearest table in the same
        // row, or up to the window's edge.
        int links = p.left() - bereich.left();
        int rechts = bereich.right() - p.right();
        for (int j = 0; j < panels.size(); ++j) {
            const QRect q = panels.at(j);
            if (j == i || q.bottom() + unter < p.top() - ueber ||
                q.top() - ueber > p.bottom() + unter)
                continue;
            if (q.center().x() < p.center().x())
                links = std::min(links, (p.left() - q.right()) / 2 - 4);
            else
                rechts = std::min(rechts, (q.left() - p.right()) / 2 - 4);
        }
        const int hoechstens = int(std::lround(70 * faktor)) * m_entwurf.namensPixel / 12;
        const int ausLinks = std::clamp(links, 0, hoechstens);
        const int ausRechts = std::clamp(rechts, 0, hoechstens);

        const Tisch& tisch = m_tische.at(i);
        tisch.panel->setGeometry(p);
        tisch.bild->setGeometry(QRect(QPoint(0, 0), p.size()));
        for (NamensLabel* label : tisch.namen)
            label->setFont(schrift);
        const int zeilenLinks = p.left() - ausLinks;
        const int zeilenBreite = p.width() + ausLinks + ausRechts;
        namenszeileLegen(tisch, true, QRect(zeilenLinks, p.top() - 3 - zeile, zeilenBreite, zeile));
        namenszeileLegen(tisch, false, QRect(zeilenLinks, p.bottom() + 4, zeilenBreite, zeile));
        if (tisch.titel) {
            tisch.titel->setFont(titel);
            tisch.titel->setGeometry(p.left(), p.bottom() + 4 + zeile + 2, p.width(), titelZeile);
        }
    }
}

// The names of one side share its row in the order left, centre, right. Each name gets the
// width it needs while the row has room; when it has not, the short names keep theirs and the
// long ones share the rest equally (and are cut with "…"). The centre name stays as close to
// the middle as its neighbours allow.
void Ergebnisfenster::namenszeileLegen(const Tisch& tisch, bool oben, QRect zeile)
{
    constexpr int kAbstand = 6;
    const int erster = oben ? 0 : 3;
    QList<NamensLabel*> belegt;
    for (int p = erster; p < erster + 3; ++p) {
        NamensLabel* label = tisch.namen[size_t(p)];
        if (label->text().trimmed().isEmpty())
            label->setGeometry(zeile.left(), zeile.top(), 0, zeile.height());
        else
            belegt.append(label);
    }
    const int anzahl = int(belegt.size());
    if (anzahl == 0)
        return;

    QList<int> breite(anzahl, 0);
    QList<int> offen;
    for (int i = 0; i < anzahl; ++i)
        offen.append(i);
    std::sort(offen.begin(), offen.end(), [&](int a, int b) {
        return belegt.at(a)->volleBreite() < belegt.at(b)->volleBreite();
    });
    int rest = zeile.width() - kAbstand * (anzahl - 1);
    for (int k = 0; k < anzahl; ++k) {
        const int i = offen.at(k);
        breite[i] = std::max(0, std::min(belegt.at(i)->volleBreite(), rest / (anzahl - k)));
        rest -= breite[i];
    }

    int frei = zeile.left(); // first x not yet taken
    for (int i = 0; i < anzahl; ++i) {
        NamensLabel* label = belegt.at(i);
        const int spalte =
            int(std::find(tisch.namen.begin(), tisch.namen.end(), label) - tisch.namen.begin()) -
            erster;
        int folgende = 0;
        for (int j = i + 1; j < anzahl; ++j)
            folgende += breite.at(j) + kAbstand;
        const int spaetestens = zeile.left() + zeile.width() - folgende - breite.at(i);
        int x = frei;
        if (spalte == 1)
            x = zeile.left() + (zeile.width() - breite.at(i)) / 2;
        else if (spalte == 2)
            x = spaetestens;
        x = std::clamp(x, frei, std::max(frei, spaetestens));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(x, zeile.top(), breite.at(i), zeile.height());
        frei = x + breite.at(i) + kAbstand;
    }
}
