// The backup and restore window: opening it, the state it keeps, setting up its two pages,
// starting a run and closing. Building the window is in back5_aufbau.cpp, the backup page in
// back5_sicherung.cpp, the restore page in back5_wiederherstellung.cpp.
#include "backup/ui/back5.h"

#include "backup/logic/sicherung.h"
#include "backup/ui/back5_zustand.h"
#include "backup/ui/laufwerkslisten.h"
#include "core/base/optionen.h"
#include "core/ui/hauptfensterdienste.h"
#include "platform/base/datafolder.h"
#include "platform/ui/messages.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace
{

const QString kEinAusgabeFehler =
    QStringLiteral("    Datei-Ein/Ausgabe-Fehler \n Legen Sie bitte eine Diskette ein.\n");
const QString kBisherigerOrdner =
    QStringLiteral("\n\nGespeichert bleibt der bisherige Sicherungsordner „%1“.");

QString sicherungsordner()
{
    return Optionen.SicherungsPfad.str();
}

} // namespace

namespace back5
{

Zustand& zustand()
{
    static Zustand z;
    return z;
}

QString gespeicherterOrdner()
{
    return gespeicherterSicherungsordner(sicherungsordner());
}

QString bisherigerOrdner()
{
    const QString ordner = gespeicherterOrdner();
    return ordner.isEmpty() ? standardSicherungsordner() : ordner;
}

void sicherungsordnerMerken(const QString& ordner)
{
    Optionen.SicherungsPfad.set(ordner);
}

QString ordnerZumSpeichern(const QString& eingabe)
{
    const Ordnerpruefung pruefung = ordnerPruefen(eingabe);
    if (pruefung.brauchbar && pruefung.speicherbar)
        return pruefung.ordner;
    platform::showMessage(pruefung.grund + kBisherigerOrdner.arg(bisherigerOrdner()),
                          platform::Buttons::Ok, platform::Icon::Warning);
    return {};
}

bool istDatenordner(const QString& ordner)
{
    return gleicherOrdner(ordner, Datenordner);
}

} // namespace back5

using back5::bisherigerOrdner;
using back5::gespeicherterOrdner;
using back5::istDatenordner;
using back5::ordnerZumSpeichern;
using back5::sicherungsordnerMerken;
using back5::Zustand;
using back5::zustand;

void sicherungOeffnen()
{
    hauptflaecheVerbergen();
    TBack5 fenster(hauptfenster());
    fenster.DatensichernWiederherstellen1Click();
    platform::runModal(fenster);
}

TBack5::TBack5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Back5"));
    setWindowTitle(QStringLiteral("Daten sichern/wiederherstellen"));
    platform::escapeDoesNothing(*this);
    aufbauen();
}

TBack5::~TBack5()
{
    sanduhr(false);
}

int TBack5::modus() const
{
    return zustand().modus;
}

bool TBack5::zielNichtSpeichern()
{
    return zustand().zielNichtSpeichern;
}

void TBack5::zustandZuruecksetzen()
{
    zustand() = Zustand{};
}

// ---------------------------------------------------------------- setting up the two pages

void TBack5::DatensichernWiederherstellen1Click()
{
    Zustand& z = zustand();
    z.modus = 0;
    platform::showFileError(optionen_lesen());
    z.quellordner = Datenordner;
    z.zielordner = gespeicherterOrdner();
    z.zielBeimOeffnen = z.zielordner;

    setWindowTitle(QStringLiteral("Zorbel-Master Datensicherung"));
    Edit1->setText(z.quellordner);
    Edit2->setText(z.zielordner.isEmpty() ? standardSicherungsordner() : z.zielordner);
    Panel4->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));

    FileListBox1->clear();
    FileListBox1->setEnabled(false);
    FileListBox1->setVisible(false);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(false);
    Button4->setEnabled(true);
    setzeKnopftext(Button1, QStringLiteral("Daten sichern >>"));
    Button1->setEnabled(true);
    z.dateiGewaehlt = false;
    z.namensmaske.clear(); // a name to restore comes only from a pick in this opening

    {
        const QSignalBlocker blocker(CheckBox1);
        CheckBox1->setChecked(Optionen.AutoSicherung == 1);
    }
    // The flag shown ticked works like a tick, but in memory only: nothing changed yet.
    if (CheckBox1->isChecked()) {
        if (Edit2->text().isEmpty())
            Edit2->setText(standardSicherungsordner());
        const Ordnerpruefung pruefung = ordnerPruefen(Edit2->text());
        if (pruefung.brauchbar && pruefung.speicherbar)
            sicherungsordnerMerken(pruefung.ordner);
        Button1->setEnabled(true);
    }
    // The folder list shows where the backup goes: the target, or as much of its path as
    // exists so far.
    const QString gezeigt = vorhandenerOrdner(ordnerPruefen(Edit2->text()).ordner);
    DirectoryListBox1->setDirectory(gezeigt.isEmpty() ? QDir::homePath() : gezeigt);
    DriveComboBox1->zeigeLaufwerkVon(DirectoryListBox1->directory());

    seiteZeigen(0);
}

void TBack5::Datenrcksicherung1Click()
{
    Zustand& z = zustand();
    z.kopiert = false;
    z.modus = 1;
    {
        const QSignalBlocker blocker(RadioButton1);
        RadioButton1->setChecked(true);
    }
    FileListBox1->setMultiSelect(false);

    z.quellordner = gespeicherterOrdner();
    z.zielordner = Datenordner;
    Edit2->setText(Datenordner);
    Edit4->setText(Datenordner);

    setWindowTitle(QStringLiteral("Zorbel-Master Datenwiederherstellung"));
    setzeKnopftext(Button1, QStringLiteral("Wiederherstellen"));
    Button1->setEnabled(true);
    Panel5->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Quellverzeichnis."));

    const QFileInfo quelle(z.quellordner);
    if (!z.quellordner.isEmpty() && quelle.isDir()) {
        if (quelle.isReadable() && QDir(z.quellordner).isReadable())
            DirectoryListBox2->setDirectory(z.quellordner);
        else
            platform::showMessage(kEinAusgabeFehler, platform::Buttons::Ok, platform::Icon::Error);
    } else {
        // The backup folder is missing (a USB stick not plugged in): the list stays where it
        // is, but never on the data folder.
        if (istDatenordner(DirectoryListBox2->directory()))
            DirectoryListBox2->setDirectory(QDir::homePath());
        z.quellordner = DirectoryListBox2->directory();
    }
    Edit3->setText(z.quellordner);

    Button4->setEnabled(false);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    FileListBox1->setVisible(true);
    FileListBox1->setEnabled(true);
    FileListBox1->setMask(QStringLiteral("*.*"));
    FileListBox1->setDirectory(DirectoryListBox2->directory());

    seiteZeigen(1);
}

void TBack5::PageControl1Change(int seite)
{
    if (seite == 0)
        DatensichernWiederherstellen1Click();
    else
        Datenrcksicherung1Click();
}

// ---------------------------------------------------------------- runs

void TBack5::Button1Click()
{
    if (zustand().modus == 0)
        sichern();
    else
        wiederherstellen();
}

// ---------------------------------------------------------------- closing

void TBack5::laufBeenden()
{
    sanduhr(false);
    accept();
    hauptflaecheZeigen();
}

void TBack5::Button2Click()
{
    Zustand& z = zustand();
    if (z.modus != 0)
        z.zielNichtSpeichern = true;
    sanduhr(false);
    if (!z.zielNichtSpeichern)
        zielfeldSpeichern();
    accept();
    hauptflaecheZeigen();
}

// "Beenden" on the backup page stores the target field. An emptied field stands for the
// default folder, as before; a folder the settings file cannot hold is refused with a message.
void TBack5::zielfeldSpeichern()
{
    QString ordner;
    if (!Edit2->text().isEmpty()) {
        ordner = ordnerZumSpeichern(Edit2->text());
        if (ordner.isEmpty())
            return;
    }
    sicherungsordnerMerken(ordner);
    platform::showFileError(optionen_speichern());
}

void TBack5::done(int result)
{
    sanduhr(false);
    titel_zeigen();
    QDialog::done(result);
}
