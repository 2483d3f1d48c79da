// The backup page of the backup and restore window and the backup run.
#include "backup/ui/back5.h"

#include "backup/logic/sicherung.h"
#include "backup/logic/sicherungsmeldungen.h"
#include "backup/ui/back5_zustand.h"
#include "backup/ui/laufwerkslisten.h"
#include "core/base/optionen.h"
#include "platform/base/clock.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

using back5::bisherigerOrdner;
using back5::istDatenordner;
using back5::ordnerZumSpeichern;
using back5::sicherungsordnerMerken;
using back5::Zustand;
using back5::zustand;

namespace
{

const QString kZielFehlt =
    QStringLiteral("Bitte geben Sie das Zielverzeichnis an, in das die Daten gesichert "
                   "werden sollen.");
const QString kZielIstDatenordner =
    QStringLiteral("Das Zielverzeichnis ist das Datenverzeichnis des Programms selbst.\n"
                   "Bitte wählen Sie ein anderes Zielverzeichnis für die Datensicherung.");
const QString kGewaehlterOrdnerNichtGemerkt =
    QStringLiteral("\n\nEine Datensicherung in diesen Ordner ist trotzdem möglich; gespeichert "
                   "bleibt der bisherige Sicherungsordner „%1“.");
const QString kNichtGemerkt =
    QStringLiteral("\n\nDer Ordner wird deshalb nicht als Sicherungsordner gespeichert. "
                   "Gespeichert bleibt „%1“.");

} // namespace

// ---------------------------------------------------------------- backup page

void TBack5::Button4Click()
{
    Zustand& z = zustand();
    // An emptied field stands for the default folder, never for a folder relative to wherever
    // the program was started.
    const QString basis = Edit2->text().isEmpty() ? standardSicherungsordner() : Edit2->text();
    // The dated folder is stored by the next backup run, so it must survive the settings file.
    // Pressed again, the field keeps its one date; a folder dated another day gets today's date
    // in place of that one.
    const QString datiert = ordnerZumSpeichern(mitDatumsanhang(basis, platform::today()));
    if (datiert.isEmpty())
        return;
    sicherungsordnerMerken(z.zielBeimOeffnen);
    platform::showFileError(optionen_speichern());
    z.zielNichtSpeichern = true;
    Edit2->setText(datiert);
}

// A tick or untick is stored at once: closing the window by its frame must not lose it.
void TBack5::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        const QString ordner = ordnerZumSpeichern(
            Edit2->text().isEmpty() ? standardSicherungsordner() : Edit2->text());
        if (ordner.isEmpty()) {
            const QSignalBlocker blocker(CheckBox1);
            CheckBox1->setChecked(false);
            return;
        }
        Edit2->setText(ordner);
        sicherungsordnerMerken(ordner);
        Optionen.AutoSicherung = 1;
        Button1->setEnabled(true);
    } else {
        Optionen.AutoSicherung = 0;
    }
    platform::showFileError(optionen_speichern());
}

void TBack5::DirectoryListBox1Click()
{
    const QString ordner = DirectoryListBox1->directory();
    zustand().zielordner = ordner;
    Edit2->setText(ordner);
    const Ordnerpruefung pruefung = ordnerPruefen(ordner);
    if (!pruefung.speicherbar) {
        platform::showMessage(pruefung.grund +
                                  kGewaehlterOrdnerNichtGemerkt.arg(bisherigerOrdner()),
                              platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    sicherungsordnerMerken(ordner);
    platform::showFileError(optionen_speichern());
}

void TBack5::DriveComboBox1Change(const QString& wurzel)
{
    DirectoryListBox1->setDirectory(wurzel);
}

void TBack5::sichern()
{
    Zustand& z = zustand();
    if (Edit2->text().trimmed().isEmpty()) {
        platform::showMessage(kZielFehlt, platform::Buttons::Ok, platform::Icon::Information);
        Edit2->setFocus();
        return;
    }
    // A relative path would mean a folder below wherever the program was started.
    const Ordnerpruefung pruefung = ordnerPruefen(Edit2->text());
    if (!pruefung.brauchbar) {
        platform::showMessage(pruefung.grund, platform::Buttons::Ok, platform::Icon::Information);
        Edit2->setFocus();
        return;
    }
    // Copying the data files onto themselves would close the window as if a backup existed.
    if (istDatenordner(pruefung.ordner)) {
        platform::showMessage(kZielIstDatenordner, platform::Buttons::Ok,
                              platform::Icon::Information);
        Edit2->setFocus();
        return;
    }
    // A folder the settings file cannot hold is used for this backup but not stored: stored
    // cut or with "?" in it, it would name another folder.
    const bool merken = pruefung.speicherbar;
    z.zielordner = pruefung.ordner;
    bool einstellungenGespeichert = true;
    if (merken) {
        sicherungsordnerMerken(z.zielordner);
        einstellungenGespeichert = platform::showFileError(optionen_speichern());
    }

    sanduhr(true);
    z.zielordner = mitTrenner(pruefung.ordner);
    if (!verz_anl(z.zielordner)) {
        sanduhr(false);
        platform::showMessage(zielordnerGrundText(z.zielordner));
        laufBeenden();
        return;
    }
    z.quellordner = mitTrenner(z.quellordner);
    if (!z.zielNichtSpeichern && merken) {
        sicherungsordnerMerken(speicherform(z.zielordner));
        // A settings file that could not be written a moment ago has been reported once.
        const platform::WriteResult zweiterVersuch = optionen_speichern();
        if (einstellungenGespeichert)
            platform::showFileError(zweiterVersuch);
    }

    Button1->setEnabled(false);
    Kopierlauf lauf([this](const QString& quelle, const QString& ziel) {
        Edit1->setText(quelle);
        Edit2->setText(ziel);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const bool fertig = lauf.verz_lesen(z.quellordner, z.zielordner);
    sanduhr(false);
    Button1->setEnabled(true);
    if (!fertig) {
        platform::showMessages(lauf.meldungen());
        // The window stays open for another try; the fields show the folders again, not the
        // file that failed, so that nothing stores a file's path as the backup folder.
        Edit1->setText(z.quellordner);
        Edit2->setText(z.zielordner);
        return;
    }
    // One message says the backup is done, where and how many files; a folder that is not
    // stored is told in the same box.
    platform::Message bestaetigung =
        sicherungsbestaetigung(z.quellordner, z.zielordner, lauf.kopien().size());
    if (!merken) {
        bestaetigung.text +=
            QStringLiteral("\n\n") + pruefung.grund + kNichtGemerkt.arg(bisherigerOrdner());
        bestaetigung.icon = platform::Icon::Warning;
    }
    platform::showMessage(bestaetigung);
    laufBeenden();
}
