// What the result window does when opened, when a draw ends and on its buttons, its check box
// and its keys.
#include "draw/ui/ergebnisfenster.h"

#include "core/base/datenmelder.h"
#include "core/base/optionen.h"
#include "core/ui/hauptfensterdienste.h"
#include "draw/logic/spielabend.h"
#include "draw/logic/tischfuellung.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ziehungsfrage.h"
#include "platform/ui/messages.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

void Ergebnisfenster::namenLeeren()
{
    namenZeigen(Tischbelegung(tische()));
}

void Ergebnisfenster::namenZeigen(const Tischbelegung& belegung)
{
    for (int t = 1; t <= m_tische.size(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            m_tische.at(t - 1).namen[size_t(p)]->setName(belegung.name(t, Platz(p)));
    anordnen();
}

void Ergebnisfenster::ziehungBeendet(const Ziehungsergebnis& ergebnis)
{
    // A draw that did not happen leaves the stored seating on screen, as it stays in its file.
    if (ergebnis.tische != tische().zahl() || !ergebnis.gezogen)
        return;
    namenZeigen(ergebnis.belegung);
    m_loeschen->setEnabled(true);
}

void Ergebnisfenster::belegungLaden()
{
    namenLeeren();
    const platform::Read<Tischbelegung> lesung = tischLesen(tische());
    platform::showMessages(lesung.messages);
    if (lesung.found())
        namenZeigen(lesung.value);
    if (tische().zahl() <= 3) {
        // Only a doubles seating fills table 1's top-left place.
        const QString obenLinks = namensLabel(1, Platz::ObenLinks)->text();
        m_loeschen->setEnabled(
            QString::compare(obenLinks, QStringLiteral("  "), Qt::CaseSensitive) >= 0);
    }
}

// An open window shows the seating that a restore put back into its table file.
void Ergebnisfenster::dateiErsetzt(const QString& pfad)
{
    if (isVisible() && Datenmelder::betrifft(pfad, tischdateiPfad(tische())))
        belegungLaden();
}

void Ergebnisfenster::zeigen()
{
    grossanzeigeSetzen(false);
    hauptflaecheVerbergen();
    belegungLaden();
    // Another window may have changed the option since this one was shown.
    m_neuePartner->setChecked(neuePartnerGespeichert());
    setWindowState(windowState() | Qt::WindowMaximized);
    platform::runModal(*this);
}

// Escape does not close the window: only "Beenden" brings the main-screen panel back.
void Ergebnisfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Ergebnisfenster::Button1Click()
{
    accept();
    hauptflaecheZeigen();
}

void Ergebnisfenster::Button2Click()
{
    // "Nein" keeps the seating on screen and in its file.
    if (!ziehungFreigeben(tische(), Optionen.Spielmodus, spielerDerNaechstenZiehung()))
        return;
    platform::showMessages(personen_zuweisen(tische()).meldungen);
}

void Ergebnisfenster::Button3Click()
{
    // A file that stays on disk would come back at the next opening: keep showing it.
    if (const platform::FileResult geloescht = tischLoeschen(tische()); !geloescht) {
        platform::showMessage(platform::errorMessage(tischLoeschMeldung(geloescht)));
        return;
    }
    namenLeeren();
    if (tische().zahl() <= 4)
        m_loeschen->setEnabled(false);
}

void Ergebnisfenster::CheckBox1Click()
{
    platform::showMessages(neuePartnerSetzen(m_neuePartner->isChecked()));
    // A state that could not be stored would not hold for the next draw.
    m_neuePartner->setChecked(neuePartnerGespeichert());
}
