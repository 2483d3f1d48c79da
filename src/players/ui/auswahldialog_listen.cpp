// TDualListDlg: moving players between the two lists (">", ">>", "<", "<<" and a click into
// a list) and what follows a move: counts, buttons, the limit.
#include "players/ui/auswahldialog.h"

#include "core/base/optionen.h"
#include "players/logic/auswahlregeln.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

// --- list helpers -------------------------------------------------------------------------

// Adds every entry of `von`, in its order, to the sorted list `nach`. A stable sort of the
// joined lists puts each entry where inserting them one by one would, in one step.
void TDualListDlg::alleAnhaengen(const QListWidget* von, QListWidget* nach)
{
    listeFuellen(nach, eintraege(nach) + eintraege(von));
}

QStringList TDualListDlg::eintraege(const QListWidget* list)
{
    QStringList texte;
    texte.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texte.append(list->item(i)->text());
    return texte;
}

void TDualListDlg::listeFuellen(QListWidget* list, const QStringList& texte)
{
    QStringList sortiert = texte;
    std::stable_sort(sortiert.begin(), sortiert.end(), auswahlVor);
    list->clear();
    list->addItems(sortiert);
}

QStringList TDualListDlg::linkeEintraege() const
{
    return eintraege(SrcList);
}

QStringList TDualListDlg::rechteEintraege() const
{
    return eintraege(DstList);
}

void TDualListDlg::MoveSelected(QListWidget* List, QListWidget* Items)
{
    // Taken last first, as the entries were always moved; one merge places them all.
    QStringList bleiben;
    QStringList wandern;
    for (int i = List->count() - 1; i >= 0; --i)
        (List->item(i)->isSelected() ? wandern : bleiben).append(List->item(i)->text());
    if (wandern.isEmpty())
        return;
    std::reverse(bleiben.begin(), bleiben.end());
    const AuswahlMischung mischung = auswahlEinsortieren(eintraege(Items), wandern);
    List->clear();
    List->addItems(bleiben);
    neuBefuellen(Items, mischung);
}

// Refills a list with the merged entries; the entries it held keep their selection, the
// current one stays current and the list stays scrolled where it was.
void TDualListDlg::neuBefuellen(QListWidget* list, const AuswahlMischung& mischung)
{
    QList<qsizetype> markiert;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            markiert.append(mischung.stellen.at(i));
    const int aktuell = list->currentRow();
    const int rollstand = list->verticalScrollBar()->value();
    list->clear();
    list->addItems(mischung.eintraege);
    if (aktuell >= 0)
        list->selectionModel()->setCurrentIndex(
            list->model()->index(int(mischung.stellen.at(aktuell)), 0),
            QItemSelectionModel::NoUpdate);
    QItemSelection auswahl;
    for (qsizetype k = 0; k < markiert.size();) {
        qsizetype ende = k + 1;
        while (ende < markiert.size() && markiert.at(ende) == markiert.at(ende - 1) + 1)
            ++ende;
        auswahl.select(list->model()->index(int(markiert.at(k)), 0),
                       list->model()->index(int(markiert.at(ende - 1)), 0));
        k = ende;
    }
    if (!auswahl.isEmpty())
        list->selectionModel()->select(auswahl, QItemSelectionModel::Select);
    list->verticalScrollBar()->setValue(rollstand);
}

int TDualListDlg::GetFirstSelection(const QListWidget* List)
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->isSelected())
            return i;
    return -1;
}

void TDualListDlg::SetItem(QListWidget* List, int Index)
{
    List->setFocus();
    const int letzter = List->count() - 1;
    if (Index == -1)
        Index = 0;
    else if (Index > letzter)
        Index = letzter;
    if (Index >= 0 && Index <= letzter)
        List->setCurrentRow(Index, QItemSelectionModel::Select);
    SetButtons();
}

void TDualListDlg::SetButtons()
{
    const bool linksVoll = SrcList->count() > 0;
    const bool rechtsVoll = DstList->count() > 0;
    weiterFolgtGrenze();
    Button5->setEnabled(linksVoll);
    Button6->setEnabled(rechtsVoll);
    Button7->setEnabled(rechtsVoll);
}

bool TDualListDlg::grenzeErreicht() const
{
    const auto regel = auswahlRegel(gewaehlteTische(), gewaehlterModus());
    return regel && DstList->count() >= regel->grenze;
}

// Without a table count and at the limit ">" would move nothing; disabled, it shows so where
// the user acts.
void TDualListDlg::weiterFolgtGrenze()
{
    Button4->setEnabled(SrcList->count() > 0 && gewaehlteTische() != 0 && !grenzeErreicht());
}

void TDualListDlg::anzahlenZeigen()
{
    Label3->setText(QString::number(SrcList->count()));
    Label6->setText(QString::number(DstList->count()));
}

void TDualListDlg::speichernFolgtRechterListe()
{
    Button2->setEnabled(DstList->count() > 0);
}

// --- moves --------------------------------------------------------------------------------

void TDualListDlg::Button4Click()
{
    const int erster = GetFirstSelection(SrcList);
    const auto regel = auswahlRegel(gewaehlteTische(), gewaehlterModus());
    const int vorher = DstList->count();
    if (regel && vorher < regel->grenze) {
        MoveSelected(SrcList, DstList);
        if (regel->tische == 2 && gewaehlterModus() == kEinzelspiele)
            Optionen.AuswahlKennung.set(QStringLiteral("E2"));
    }
    SetItem(SrcList, erster);
    ueberschriftAktualisieren(true);
    anzahlenZeigen();
    speichernFolgtRechterListe();
}

void TDualListDlg::SrcListClick()
{
    Button4->setEnabled(true);
    Button5->setEnabled(true);
    Label3->setText(QString::number(SrcList->count()));
    Button4Click();
    Label6->setText(QString::number(DstList->count()));
}

void TDualListDlg::Button5Click()
{
    alleAnhaengen(SrcList, DstList);
    SrcList->clear();
    SetItem(SrcList, 0);
    ueberschriftAktualisieren(false);
    anzahlenZeigen();
    speichernFolgtRechterListe();
}

void TDualListDlg::Button6Click()
{
    const int erster = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, erster);
    Button1->setEnabled(SrcList->count() > 0);
    ueberschriftAktualisieren(false);
    anzahlenZeigen();
    speichernFolgtRechterListe();
}

void TDualListDlg::DstListClick()
{
    Button6Click();
    Button6->setEnabled(true);
    Button7->setEnabled(true);
    Button1->setEnabled(true);
    Label6->setText(QString::number(DstList->count()));
}

void TDualListDlg::Button7Click()
{
    alleAnhaengen(DstList, SrcList);
    DstList->clear();
    SetItem(DstList, 0);
    ueberschriftAktualisieren(false);
    anzahlenZeigen();
    speichernFolgtRechterListe();
}
