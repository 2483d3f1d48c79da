// The restore page of the backup and restore window and the restore runs.
#include "backup/ui/back5.h"

#include "backup/logic/sicherung.h"
#include "backup/ui/back5_zustand.h"
#include "backup/ui/laufwerkslisten.h"
#include "core/base/datenmelder.h"
#include "core/base/optionen.h"
#include "platform/base/datafolder.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using back5::istDatenordner;
using back5::sicherungsordnerMerken;
using back5::Zustand;
using back5::zustand;

namespace
{

const QString kMarkieren = QStringLiteral("  Markieren Sie bitte mit der Maus die Datei,     \n"
                                          "      die wieder hergestellt werden soll.         \n");
const QString kDateiHergestellt =
    QStringLiteral(" Die Datei wurde wieder hergestellt.   \n") + QString(42, QLatin1Char(' '));
const QString kDateienHergestellt =
    QStringLiteral(" Die Dateien wurden wieder hergestellt.   \n") + QString(42, QLatin1Char(' '));
const QString kQuelleIstDatenordner =
    QStringLiteral("Das Quellverzeichnis ist das Datenverzeichnis des Programms selbst.\n"
                   "Bitte wählen Sie das Verzeichnis der Datensicherung, aus dem die Dateien "
                   "wieder hergestellt werden sollen.\nEs wurde keine Datei wieder hergestellt.");
const QString kKeineDateiPasst =
    QStringLiteral("Im Verzeichnis „%1“ gibt es keine Datei, die zu „%2“ passt.\n"
                   "Es wurde keine Datei wieder hergestellt.");
const QString kNichtsMarkiert =
    QStringLiteral("Markieren Sie bitte die Dateien, die wieder hergestellt werden sollen.\n"
                   "Es wurde keine Datei wieder hergestellt.");

// The folder of the restore page's list is stored with the next save only when the settings
// file can hold it; otherwise the earlier folder stays.
void quellordnerMerken(const QString& ordner)
{
    if (ordnerPruefen(ordner).speicherbar)
        sicherungsordnerMerken(ordner);
}

} // namespace

// ---------------------------------------------------------------- restore page

void TBack5::DriveComboBox2Change(const QString& wurzel)
{
    DirectoryListBox2->setDirectory(wurzel);
}

void TBack5::DirectoryListBox2Change()
{
    if (zustand().modus == 0)
        return;
    // A name picked in the folder shown before is no pick in this one: restoring it would
    // copy from a folder the window no longer shows.
    zustand().namensmaske.clear();
    FileListBox1->setDirectory(DirectoryListBox2->directory());
    Edit3->setText(DirectoryListBox2->directory());
    Edit4->setText(Datenordner);
}

void TBack5::DirectoryListBox2Click()
{
    FileListBox1->setDirectory(DirectoryListBox2->directory());
    if (zustand().modus == 1)
        quellordnerMerken(DirectoryListBox2->directory());
}

void TBack5::FileListBox1Click()
{
    Zustand& z = zustand();
    if (z.modus != 1 && z.modus != 2)
        return;
    const QString datei = FileListBox1->gewaehlteDatei();
    if (datei.isEmpty())
        return;
    const QString name = QFileInfo(datei).fileName();
    z.dateiGewaehlt = true;
    z.quelldatei = datei;
    z.zieldatei = mitTrenner(z.zielordner) + name;
    Edit3->setText(z.quelldatei);
    Edit4->setText(z.zieldatei);
    if (z.modus == 2) {
        z.quellordner = mitTrenner(DirectoryListBox2->directory());
        z.namensmaske = name.chopped(std::min<qsizetype>(4, name.size())) + QStringLiteral(".*");
    }
}

void TBack5::RadioButton1Click()
{
    zustand().modus = 1;
    FileListBox1->setMultiSelect(false);
    // The entry left marked after several were selected is the file restored, as shown.
    if (!FileListBox1->selectedItems().isEmpty())
        FileListBox1Click();
}

void TBack5::RadioButton2Click()
{
    zustand().modus = 2;
    FileListBox1->setMultiSelect(false);
    // A file picked before the switch counts as picked for this mode too.
    if (!FileListBox1->selectedItems().isEmpty())
        FileListBox1Click();
}

void TBack5::RadioButton3Click()
{
    zustand().modus = 3;
    FileListBox1->setMultiSelect(true);
}

void TBack5::wiederherstellen()
{
    Kopierlauf lauf([this](const QString& quelle, const QString& ziel) {
        Edit3->setText(quelle);
        Edit4->setText(ziel);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Ausgang ausgang = Ausgang::Nichts;
    switch (zustand().modus) {
    case 1:
        ausgang = einzelneDateiWiederherstellen(lauf);
        break;
    case 2:
        ausgang = namensgleicheDateienWiederherstellen(lauf);
        break;
    case 3:
        ausgang = selektierteDateienWiederherstellen(lauf);
        break;
    default:
        break;
    }
    if (ausgang == Ausgang::Fehlgeschlagen)
        platform::showMessages(lauf.meldungen());
    einstellungenNachWiederherstellung(lauf);
    // The open windows that show a file copied back show it anew.
    Datenmelder::instanz().dateienErsetzt(lauf.kopien());
    FileListBox1->aktualisieren();
    // A restore that copied nothing has said so; the window stays open for another choice.
    if (ausgang == Ausgang::Kopiert)
        laufBeenden();
}

bool TBack5::quelleIstDatenordner(const QString& ordner)
{
    if (!istDatenordner(ordner))
        return false;
    platform::showMessage(kQuelleIstDatenordner, platform::Buttons::Ok,
                          platform::Icon::Information);
    return true;
}

TBack5::Ausgang TBack5::einzelneDateiWiederherstellen(Kopierlauf& lauf)
{
    Zustand& z = zustand();
    // After another folder was opened the source field names that folder, not a file.
    if (!z.dateiGewaehlt || QFileInfo(Edit3->text()).isDir()) {
        platform::showMessage(kMarkieren, platform::Buttons::Ok, platform::Icon::Information);
        return Ausgang::Nichts;
    }
    if (quelleIstDatenordner(QFileInfo(Edit3->text()).absolutePath()))
        return Ausgang::Nichts;
    setzeBeschriftung(Label5, Edit3, QStringLiteral("Kopiere Dateien von:"));
    setzeBeschriftung(Label6, Edit4, QStringLiteral("Kopiere Dateien nach:"));
    quellordnerMerken(DirectoryListBox2->directory());
    platform::showFileError(optionen_speichern());
    z.quelldatei = Edit3->text();
    z.zieldatei = Edit4->text();
    if (!lauf.KopiereDatei(z.quelldatei, z.zieldatei))
        return Ausgang::Fehlgeschlagen;
    z.kopiert = true;
    platform::showMessage(kDateiHergestellt, platform::Buttons::Ok, platform::Icon::Information);
    return Ausgang::Kopiert;
}

TBack5::Ausgang TBack5::namensgleicheDateienWiederherstellen(Kopierlauf& lauf)
{
    Zustand& z = zustand();
    // The name to restore must come from a pick in this opening, never from an earlier one.
    if (!z.dateiGewaehlt || z.namensmaske.isEmpty()) {
        platform::showMessage(kMarkieren, platform::Buttons::Ok, platform::Icon::Information);
        return Ausgang::Nichts;
    }
    if (quelleIstDatenordner(z.quellordner))
        return Ausgang::Nichts;
    setzeBeschriftung(Label5, Edit3, QStringLiteral("Kopiere Dateien von:"));
    setzeBeschriftung(Label6, Edit4, QStringLiteral("Kopiere Dateien nach:"));
    if (!lauf.Dir_lesen(z.quellordner, z.zielordner, z.namensmaske))
        return Ausgang::Fehlgeschlagen;
    // Only what this run copied counts, not a copy made earlier on the page.
    if (!lauf.kopiert()) {
        platform::showMessage(
            kKeineDateiPasst.arg(QDir::toNativeSeparators(z.quellordner), z.namensmaske),
            platform::Buttons::Ok, platform::Icon::Information);
        return Ausgang::Nichts;
    }
    z.kopiert = true;
    platform::showMessage(kDateienHergestellt, platform::Buttons::Ok, platform::Icon::Information);
    return Ausgang::Kopiert;
}

TBack5::Ausgang TBack5::selektierteDateienWiederherstellen(Kopierlauf& lauf)
{
    Zustand& z = zustand();
    const QStringList namen = FileListBox1->selectedNames();
    if (namen.isEmpty()) {
        platform::showMessage(kNichtsMarkiert, platform::Buttons::Ok, platform::Icon::Information);
        return Ausgang::Nichts;
    }
    z.quellordner = mitTrenner(DirectoryListBox2->directory());
    if (quelleIstDatenordner(z.quellordner))
        return Ausgang::Nichts;
    setzeBeschriftung(Label5, Edit3, QStringLiteral("Kopiere Dateien von:"));
    setzeBeschriftung(Label6, Edit4, QStringLiteral("Kopiere Dateien nach:"));
    const QString ziel = mitTrenner(z.zielordner);
    for (const QString& name : namen) {
        Edit3->setText(z.quellordner + name);
        Edit4->setText(ziel + name);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!lauf.KopiereDatei(z.quellordner + name, ziel + name))
            return Ausgang::Fehlgeschlagen;
        z.kopiert = true;
    }
    platform::showMessage(kDateienHergestellt, platform::Buttons::Ok, platform::Icon::Information);
    return Ausgang::Kopiert;
}

// A restored settings file must become the settings in memory, or the next save of any
// window would write the old ones over it.
void TBack5::einstellungenNachWiederherstellung(const Kopierlauf& lauf)
{
    const QString einstellungen = QFileInfo(optionenDatei()).absoluteFilePath();
    for (const QString& kopie : lauf.kopien()) {
        if (QFileInfo(kopie).absoluteFilePath() == einstellungen) {
            platform::showFileError(optionen_lesen());
            return;
        }
    }
}
