// The participant window's hint under the name fields: a name that the selection, the tables
// and their print can only show shortened is announced before it is saved.
#include "players/ui/adressen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

const QString kKuerzung =
    QStringLiteral("Auswahl und Tische zeigen den Namen gekürzt auf 50 Zeichen: „%1“");

} // namespace

void TAdressen::kuerzungshinweisAnlegen(QGridLayout& raster, int zeile)
{
    kuerzungsHinweis = new QLabel(GroupBox1);
    kuerzungsHinweis->setObjectName(QStringLiteral("kuerzungsHinweis"));
    kuerzungsHinweis->setAccessibleDescription(QStringLiteral("Hinweis zum Namen"));
    kuerzungsHinweis->setWordWrap(true);
    // Two lines are kept free, shown or not, so the fields below never move while typing.
    kuerzungsHinweis->setMinimumHeight(2 * kuerzungsHinweis->fontMetrics().lineSpacing());
    QSizePolicy platz = kuerzungsHinweis->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    kuerzungsHinweis->setSizePolicy(platz);
    kuerzungsHinweis->hide();
    raster.addWidget(kuerzungsHinweis, zeile, 1);
}

void TAdressen::kuerzungZeigen()
{
    const QString gekuerzt = adresseAuswahlGekuerzt(felder());
    const QString text = gekuerzt.isEmpty() ? QString() : kKuerzung.arg(gekuerzt);
    kuerzungsHinweis->setText(text);
    kuerzungsHinweis->setAccessibleName(text);
    kuerzungsHinweis->setVisible(!text.isEmpty());
}
