// TDualListDlg: loading and saving the selection, the draw that follows a save, and closing.
#include "players/ui/auswahldialog.h"

#include "core/base/optionen.h"
#include "core/ui/hauptfensterdienste.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ziehungsfrage.h"
#include "platform/ui/messages.h"
#include "players/logic/auswahlpaar.h"
#include "players/logic/auswahlregeln.h"

#include <optional>

// --- load, save, close --------------------------------------------------------------------

void TDualListDlg::Button1Click()
{
    const AuswahlPaar paar = auswahlPaarLaden();
    listeFuellen(SrcList, paar.links);
    listeFuellen(DstList, paar.rechts);
    // Both lists are new, so the move buttons follow them as after every other change.
    SetButtons();
    ueberschriftAktualisieren(false);
    anzahlenZeigen();
    speichernFolgtRechterListe();
}

void TDualListDlg::Button2Click()
{
    const int tische = gewaehlteTische();
    const int modus = gewaehlterModus() == kEinzelspiele || gewaehlterModus() == kDoppelspiele
                          ? gewaehlterModus()
                          : int(Optionen.Spielmodus);
    // Asked before anything is stored: "Nein" leaves files, settings and the stored seating as
    // they were, and the dialog open to pick more players.
    if (const std::optional<Tischanzahl> anzahl = Tischanzahl::aus(tische);
        anzahl && !ziehungFreigeben(*anzahl, modus, int(rechteEintraege().size())))
        return;
    Optionen.Spielmodus = modus;
    // A selection that could not be stored must not be drawn from the files of an earlier
    // evening: the message names the file, the dialog stays open with both lists intact.
    if (!platform::showFileError(auswahlSchreiben(auswahldatei1(), linkeEintraege())))
        return;
    if (!platform::showFileError(auswahlSchreiben(auswahldatei2(), rechteEintraege())))
        return;
    platform::showFileError(optionen_speichern());
    // A draw that could not build its pool has told why; the dialog stays open, as it was.
    if (tische != 0) {
        const Ziehungsergebnis ergebnis = personen_zuweisen(tische);
        platform::showMessages(ergebnis.meldungen);
        if (!ergebnis.gezogen)
            return;
    }
    close();
    hauptflaecheZeigen();
    if (tische != 0)
        Q_EMIT gezogen(tische);
}

void TDualListDlg::Button3Click()
{
    close();
    hauptflaecheZeigen();
}
