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
    QStringLiteral("In der Auswahl wird der Name auf 50 Zeichen gekürzt:\n„%1“");

} // namespace

void TAdressen::kuerzungshinweisAnlegen(QGridLayout& raster, int zeile)
{
    kuerzungsHinweis = new QLabel(GroupBox1);
    kuerzungsHinweis->setObjectName(QStringLiteral("kuerzungsHinweis"));
    kuerzungsHinweis->setAccessibleDescription(QStringLiteral("Hinweis zum Namen"));
    kuerzungsHinweis->setWordWrap(true);
    // The room of three lines is kept, shown or not, so the fields below never move while
    // typing: one for the sentence, two for the shortened name in the width of both columns.
    kuerzungsHinweis->setMinimumHeight(3 * kuerzungsHinweis->fontMetrics().lineSpacing());
    QSizePolicy platz = kuerzungsHinweis->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    kuerzungsHinweis->setSizePolicy(platz);
    kuerzungsHinweis->hide();
    raster.addWidget(kuerzungsHinweis, zeile, 0, 1, 2);
}

void TAdressen::kuerzungZeigen()
{
    const QString gekuerzt = adresseAuswahlGekuerzt(felder());
    const QString text = gekuerzt.isEmpty() ? QString() : kKuerzung.arg(gekuerzt);
    kuerzungsHinweis->setText(text);
    kuerzungsHinweis->setAccessibleName(text);
    kuerzungsHinweis->setVisible(!text.isEmpty());
}
