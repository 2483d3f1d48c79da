// The main window's commands: each tool-bar button and menu item hides the main-screen panel
// where it belongs to the command and runs what the program wired to it.
#include "app/hauptfenster.h"

#include "app/weitereprogramme.h"
#include "core/base/hauptfensterwerte.h"
#include "core/base/optionen.h"
#include "core/ui/hauptfensterdienste.h"
#include "draw/logic/spielabend.h"
#include "platform/base/datafolder.h"
#include "platform/base/shell.h"
#include "platform/ui/help.h"
#include "platform/ui/messages.h"
#include "platform/ui/placement.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>
#include <QUrl>

namespace
{

// The help's section on the main window.
constexpr int kHilfeProgramm = 150;

} // namespace

// Records a button and a menu item under the command; either may be null. The entry is created if
// missing, and each is enabled only when an action is already wired, so this works in either order
// with befehlVerbinden.
void TForm1::befehlZuordnen(Befehl befehl, QToolButton* knopf, QAction* punkt)
{
    Befehlsplatz& platz = m_befehle[befehl];
    if (knopf) {
        platz.knoepfe.append(knopf);
        knopf->setEnabled(static_cast<bool>(platz.aktion));
    }
    if (punkt) {
        platz.punkte.append(punkt);
        punkt->setEnabled(static_cast<bool>(platz.aktion));
    }
}

// Replaces the action and brings every recorded button and menu item in line; an empty function
// disables them again.
void TForm1::befehlVerbinden(Befehl befehl, std::function<void()> aktion)
{
    Befehlsplatz& platz = m_befehle[befehl];
    platz.aktion = std::move(aktion);
    const bool verbunden = static_cast<bool>(platz.aktion);
    for (QToolButton* knopf : platz.knoepfe)
        knopf->setEnabled(verbunden);
    for (QAction* punkt : platz.punkte)
        punkt->setEnabled(verbunden);
}

// Uses find so that this const query never adds an entry to the map.
bool TForm1::befehlVerbunden(Befehl befehl) const
{
    const auto it = m_befehle.find(befehl);
    return it != m_befehle.end() && static_cast<bool>(it->second.aktion);
}

// Does nothing for a command that has no entry or no action.
void TForm1::ausfuehren(Befehl befehl)
{
    const auto it = m_befehle.find(befehl);
    if (it != m_befehle.end() && it->second.aktion)
        it->second.aktion();
}

void TForm1::SpeedButton1Click()
{
    Namenerfassen1Click();
}

// The panel is hidden only after the check, so an unwired command leaves the main screen as it
// was.
void TForm1::Namenerfassen1Click()
{
    if (!befehlVerbunden(Befehl::Erfassen))
        return;
    Panel5->hide();
    ausfuehren(Befehl::Erfassen);
}

// Only the tool-bar path hides the panel; the menu item below runs the command without hiding it.
void TForm1::SpeedButton3Click()
{
    if (!befehlVerbunden(Befehl::Auswahl))
        return;
    Panel5->hide();
    Personenfestlegen1Click();
}

void TForm1::Personenfestlegen1Click()
{
    ausfuehren(Befehl::Auswahl);
}

// Maps 2 ... 6 onto the array by tische - 2; for example 4 gives index 2, Tische4. This depends on
// the array keeping the order of the enum.
void TForm1::auswahlGezogen(int tische)
{
    static constexpr Befehl kTische[] = {Befehl::Tische2, Befehl::Tische3, Befehl::Tische4,
                                         Befehl::Tische5, Befehl::Tische6};
    if (tische >= 2 && tische <= 6)
        ausfuehren(kTische[tische - 2]);
}

void TForm1::SpeedButton12Click()
{
    Namenzuordnen1Click();
}

void TForm1::Spieler1Click()
{
    Namenzuordnen1Click();
}

void TForm1::Namenzuordnen1Click()
{
    if (!befehlVerbunden(Befehl::Anwesend))
        return;
    Panel5->hide();
    ausfuehren(Befehl::Anwesend);
}

void TForm1::SpeedButton4Click()
{
    Spielerfr2Tische1Click();
}

// The table commands do not hide the main-screen panel.
void TForm1::Spielerfr2Tische1Click()
{
    ausfuehren(Befehl::Tische2);
}

void TForm1::SpeedButton5Click()
{
    Spielerfr3Tische1Click();
}

void TForm1::Spielerfr3Tische1Click()
{
    ausfuehren(Befehl::Tische3);
}

void TForm1::SpeedButton2Click()
{
    Spielerfr4Tische1Click();
}

void TForm1::Spielerfr4Tische1Click()
{
    ausfuehren(Befehl::Tische4);
}

void TForm1::SpeedButton8Click()
{
    Spielerfr5TischeClick();
}

void TForm1::Spielerfr5TischeClick()
{
    ausfuehren(Befehl::Tische5);
}

void TForm1::SpeedButton6Click()
{
    Spielerfr6Tische1Click();
}

void TForm1::Spielerfr6Tische1Click()
{
    ausfuehren(Befehl::Tische6);
}

void TForm1::SpeedButton7Click()
{
    DatensichernWiederherstellen1Click();
}

void TForm1::DatensichernWiederherstellen1Click()
{
    ausfuehren(Befehl::Sicherung);
}

void TForm1::SpeedButton10Click()
{
    ausfuehren(Befehl::Farben);
}

void TForm1::Adressendrucken1Click()
{
    ausfuehren(Befehl::Drucken);
}

// Help is closed first. With AutoSicherung set to 1, the window closes only when the backup
// reports success; if no backup function is set, it closes without one.
void TForm1::SpeedButton11Click()
{
    platform::closeHelp();
    // A failed automatic backup keeps the program open, so the organiser can try again.
    if (Optionen.AutoSicherung == 1 && automatischeSicherung && !automatischeSicherung())
        return;
    close();
}

void TForm1::AufverfgbareUpdateprfen1Click()
{
    updateStarten();
}

void TForm1::Update1Click()
{
    updateStarten();
}

// The program path is Datenordner with the file name joined directly to it. Results of 32 or below
// count as a failed start, as with the Windows ShellExecute convention.
void TForm1::updateStarten()
{
    const QString programm = Datenordner + QStringLiteral("Update.Exe");
    const int ergebnis = platform::shellExecute(programm, Datenordner);
    // Only a started update program takes over; after a failed start the organiser goes on
    // with whatever was typed but not yet saved.
    if (ergebnis <= 32) {
        platform::showMessage(updateMeldung(ergebnis, programm), platform::Buttons::Ok,
                              platform::Icon::Error);
        return;
    }
    close();
}

void TForm1::WeitereProgramme1Click()
{
    weitereProgrammeZeigen();
}

void TForm1::WeitereProgramme2Click()
{
    weitereProgrammeZeigen();
}

// The size is fitted before placeDialog so that the placement uses the current size; raise and
// activateWindow bring an already open window to the front. The panel stays hidden.
void TForm1::weitereProgrammeZeigen()
{
    Panel5->hide();
    m_weitereProgramme->adjustSize();
    platform::placeDialog(*m_weitereProgramme);
    m_weitereProgramme->show();
    m_weitereProgramme->raise();
    m_weitereProgramme->activateWindow();
}

// The panel is shown again after the question, whatever the answer and whether or not the browser
// opened.
void TForm1::Websitebesuchen1Click()
{
    Panel5->hide();
    const platform::Answer antwort =
        platform::showMessage(websiteFrage(), platform::Buttons::YesNo, platform::Icon::Question);
    if (antwort == platform::Answer::Yes) {
        const QString adresse = websiteAdresse();
        if (!platform::openUrl(QUrl(adresse)))
            platform::showMessage(websiteFehler(adresse), platform::Buttons::Ok,
                                  platform::Icon::Warning);
    }
    Panel5->show();
}

// "Neuer Abend": the rounds so far no longer count for "Neue Partner".
void TForm1::NeuerAbend1Click()
{
    // neuenAbendBeginnen runs only on Yes; the messages it returns are shown, and an empty list
    // means none are shown.
    const platform::Answer antwort = platform::showMessage(
        {QStringLiteral("Einen neuen Spielabend beginnen?\nFür \"Neue Partner\" zählen die "
                        "bisherigen Runden dann nicht mehr."),
         platform::Buttons::YesNo,
         platform::Icon::Question,
         {},
         platform::Answer::No});
    if (antwort == platform::Answer::Yes)
        platform::showMessages(neuenAbendBeginnen());
}

// Opens the help at the main window's section.
void TForm1::Hilfe1Click()
{
    hilfeZeigen(kHilfeProgramm);
}
