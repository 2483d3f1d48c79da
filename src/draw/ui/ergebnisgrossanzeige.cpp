// The result window's large display (F11): the tables and names alone over the whole screen.
#include "draw/ui/ergebnisfenster.h"

#include "draw/logic/tischanordnung.h"
#include "draw/ui/ergebnisintern.h"
#include "draw/ui/tischbild.h"

#include <QFrame>
#include <QShortcut>
#include <algorithm>

using namespace ergebnis;

// The large display: the tables spread over the whole window, names as large as the room
// allows but at least 1/25 of the height, broken into lines rather than cut.
void Ergebnisfenster::grossAnordnen()
{
    // The container is stretched over the whole window from origin 0,0, so coordinates inside it
    // match the window's and one layout serves both kinds of design.
    QRect bereich = rect();
    if (m_behaelter)
        m_behaelter->setGeometry(bereich);
    bereich.adjust(kRand, kRand, -kRand, -kRand);
    const int hoehe = height();
    Anordnungswunsch wunsch;
    wunsch.namensSchrift = namensSchrift(m_entwurf.namensPixel);
    // Rounded up to at least 1/25 of the height: at 1080 pixels the smallest is (1080 + 24) / 25 =
    // 44 and the largest max(44, 1080 / 16 = 67) = 67; the gap is max(6, 9) = 9.
    wunsch.kleinstePixel = (hoehe + 24) / 25;
    wunsch.groesstePixel = std::max(wunsch.kleinstePixel, hoehe / 16);
    wunsch.titelSchrift = titelSchrift(19);
    wunsch.titel = !m_entwurf.behaelter;
    wunsch.innenRand = NamensLabel::kPlakettenRand;
    wunsch.abstand = std::max(6, hoehe / 120);
    Tischanordnung anordnung = tischeAnordnen(angezeigteBelegung(), bereich, wunsch);
    // Only one retry: a layout without captions that still does not fit is used as it is.
    if (!anordnung.passt && wunsch.titel) {
        // Short of room the captions give way; the pictures then carry the numbers.
        wunsch.titel = false;
        anordnung = tischeAnordnen(angezeigteBelegung(), bereich, wunsch);
    }
    for (int t = 0; t < m_tische.size(); ++t) {
        const Tisch& tisch = m_tische.at(t);
        if (tisch.titel)
            tisch.titel->setVisible(wunsch.titel);
        // Captions hidden, or a container design, move the number onto the picture; with captions
        // showing it gets 0.
        tisch.bild->setTischnummer(wunsch.titel && !m_entwurf.behaelter ? 0 : t + 1);
    }

    // One font for every name, so all names are the same size wherever they sit.
    const QFont schrift = namensSchrift(anordnung.namensPixel);
    for (const Tisch& tisch : std::as_const(m_tische))
        for (NamensLabel* label : tisch.namen)
            label->setFont(schrift);
    for (const TischFeld& feld : anordnung.tische) {
        const Tisch& tisch = m_tische.at(feld.nummer - 1);
        tisch.panel->setGeometry(feld.tisch);
        tisch.bild->setGeometry(QRect(QPoint(0, 0), feld.tisch.size()));
        if (tisch.titel && wunsch.titel) {
            tisch.titel->setFont(titelSchrift(anordnung.namensPixel));
            tisch.titel->setGeometry(feld.titel);
        }
    }
    // Each name field finds its label by the seat's 1-based table and its place.
    for (const NamensFeld& feld : anordnung.namen) {
        NamensLabel* label = m_tische.at(feld.sitz.tisch - 1).namen[size_t(feld.sitz.platz)];
        label->setAlignment(feld.ausrichtung | Qt::AlignVCenter);
        label->setGeometry(feld.feld);
    }
}

void Ergebnisfenster::grossanzeigeSetzen(bool an)
{
    // Returns early for an unchanged mode, so a second "on" cannot overwrite the saved state with
    // the full-screen one.
    if (an == m_grossanzeige)
        return;
    m_grossanzeige = an;
    m_grossEnde->setEnabled(an);
    m_leiste->setVisible(!an);
    for (const Tisch& tisch : std::as_const(m_tische))
        for (NamensLabel* label : tisch.namen)
            label->setUmbruch(an);
    if (an) {
        // Saved for the way back, e.g. the maximized state that zeigen set.
        m_vorGross = windowState();
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(m_vorGross);
        // Undoes what grossAnordnen may have switched: every caption is shown again and only
        // container designs keep numbers on their pictures.
        for (int t = 0; t < m_tische.size(); ++t) {
            const Tisch& tisch = m_tische.at(t);
            if (tisch.titel)
                tisch.titel->show();
            tisch.bild->setTischnummer(m_entwurf.behaelter ? t + 1 : 0);
        }
    }
    anordnen();
}

void Ergebnisfenster::grossanzeigeUmschalten()
{
    grossanzeigeSetzen(!m_grossanzeige);
}
