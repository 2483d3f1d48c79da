// TDualListDlg: the table count and the game mode, the hint and the caption that follow them,
// and the keys that reach the window itself.
#include "players/ui/auswahldialog.h"

#include "core/base/optionen.h"
#include "platform/ui/messages.h"
#include "players/logic/auswahlregeln.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

// --- table count and mode -----------------------------------------------------------------

int TDualListDlg::gewaehlteTische() const
{
    const int id = m_tischGruppe->checkedId();
    return id < 0 ? 0 : id;
}

int TDualListDlg::gewaehlterModus() const
{
    return m_modusGruppe->checkedId();
}

// The caption names the limit once a move to the right has reached it, and reads
// "Gruppen zusammenstellen" again as soon as the right list is below the limit in force.
void TDualListDlg::ueberschriftAktualisieren(bool nachRechts)
{
    const auto regel = auswahlRegel(gewaehlteTische(), gewaehlterModus());
    const bool erreicht = regel && DstList->count() >= regel->grenze;
    if (!erreicht)
        m_grenzeGezeigt = false;
    else if (nachRechts)
        m_grenzeGezeigt = true;
    setWindowTitle(m_grenzeGezeigt ? auswahlGrenzueberschrift(regel->grenze)
                                   : auswahlStandardueberschrift());
}

// Until a table count is chosen ">" moves nobody, and the hint line says what is missing.
void TDualListDlg::hinweisSetzen()
{
    if (gewaehlteTische() == 0)
        Label1->setText(auswahlTischanzahlFehlt());
    else if (const auto regel = auswahlRegel(gewaehlteTische(), gewaehlterModus()))
        Label1->setText(regel->hinweis);
    else if (Label1->text() == auswahlTischanzahlFehlt())
        Label1->clear();
}

void TDualListDlg::RadioButton1Click()
{
    tischanzahlGewaehlt();
}

void TDualListDlg::RadioButton2Click()
{
    tischanzahlGewaehlt();
}

void TDualListDlg::RadioButton3Click()
{
    tischanzahlGewaehlt();
}

void TDualListDlg::RadioButton4Click()
{
    tischanzahlGewaehlt();
}

void TDualListDlg::RadioButton5Click()
{
    tischanzahlGewaehlt();
}

void TDualListDlg::RadioButton7Click()
{
    modusGewaehlt(kEinzelspiele);
}

void TDualListDlg::RadioButton8Click()
{
    modusGewaehlt(kDoppelspiele);
}

void TDualListDlg::tischanzahlGewaehlt()
{
    hinweisSetzen();
    weiterFolgtGrenze();
    ueberschriftAktualisieren(false);
}

void TDualListDlg::modusGewaehlt(int modus)
{
    Optionen.Spielmodus = modus;
    daten_ansehen();
    // The refilled left list must be movable even after ">>" had emptied it.
    SetButtons();
    hinweisSetzen();
    ueberschriftAktualisieren(false);
    platform::showFileError(optionen_speichern());
}

// --- keys ---------------------------------------------------------------------------------

bool TDualListDlg::fensterHatSelbstDenFokus() const
{
    const QWidget* fokus = QApplication::focusWidget();
    return fokus == nullptr || fokus == this;
}

void TDualListDlg::tastenhinweisZeigen()
{
    if (gewaehlteTische() == 2 && gewaehlterModus() == kEinzelspiele)
        platform::showMessage(auswahlTastenhinweis());
}

void TDualListDlg::FormKeyPress()
{
    tastenhinweisZeigen();
}

void TDualListDlg::FormKeyUp()
{
    tastenhinweisZeigen();
}

// Only keys that reach the window itself count; a control's own keys do not.
void TDualListDlg::keyPressEvent(QKeyEvent* event)
{
    if (fensterHatSelbstDenFokus() && !event->text().isEmpty())
        FormKeyPress();
    // Escape does not close the dialog: the picks stay until "Beenden" or "Auswahl speichern".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDualListDlg::keyReleaseEvent(QKeyEvent* event)
{
    if (fensterHatSelbstDenFokus() && !event->isAutoRepeat())
        FormKeyUp();
    QDialog::keyReleaseEvent(event);
}
