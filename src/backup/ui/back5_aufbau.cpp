// Building the backup and restore window: its two pages, the button bar and its placing.
#include "backup/ui/back5.h"

#include "backup/ui/laufwerkslisten.h"
#include "platform/base/datafolder.h"
#include "platform/ui/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// The field belongs to parent through Qt's parent-child tree, so the window deletes it. Its object
// name is the name of the member it is stored in.
QLineEdit* neuesFeld(const QString& name, QWidget* parent)
{
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(name);
    return feld;
}

QLabel* neueBeschriftung(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Builds the sunken heading line at the top of each page: centred bold text, at least 28 pixels
// high. The page setup methods change its text later.
QLabel* neueKopfzeile(const QString& name, QWidget* parent)
{
    auto* zeile = new QLabel(parent);
    zeile->setObjectName(name);
    zeile->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    zeile->setAlignment(Qt::AlignCenter);
    zeile->setMinimumHeight(28);
    QFont schrift = zeile->font();
    schrift.setBold(true);
    zeile->setFont(schrift);
    return zeile;
}

} // namespace

// ---------------------------------------------------------------- building the window

void TBack5::aufbauen()
{
    // The two page builders and knopfleiste create every widget the connections below use, so they
    // must run first. A connect on a member that is still null would link nothing.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Datensicherung und Datenwiederherstellung"));
    PageControl1->addTab(sicherungsseite(), QStringLiteral("Datensicherung"));
    PageControl1->addTab(wiederherstellungsseite(), QStringLiteral("Datenwiederherstellung"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(knopfleiste());
    resize(640, 560);

    // A tab picked by the user runs PageControl1Change, which sets its page up again. Tab changes
    // made from code go through seiteZeigen, which blocks this signal.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TBack5::PageControl1Change);
    connect(Button1, &QPushButton::clicked, this, &TBack5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBack5::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TBack5::Button4Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TBack5::CheckBox1Click);
    // On the restore page, a single click and a double click both run DirectoryListBox2Click. They
    // refill the file list from the folder shown.
    connect(DirectoryListBox1, &DirectoryListBox::clicked, this, &TBack5::DirectoryListBox1Click);
    connect(DirectoryListBox2, &DirectoryListBox::changed, this, &TBack5::DirectoryListBox2Change);
    connect(DirectoryListBox2, &DirectoryListBox::clicked, this, &TBack5::DirectoryListBox2Click);
    connect(DirectoryListBox2, &DirectoryListBox::doubleClicked, this,
            &TBack5::DirectoryListBox2Click);
    // A mouse click can fire both this signal and the selection signal below. FileListBox1Click
    // only sets the same fields again from the current pick, so running it twice changes nothing.
    connect(FileListBox1, &QListWidget::itemClicked, this, &TBack5::FileListBox1Click);
    // Keyboard users pick with the arrow keys; the file list is refilled with its signals off.
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TBack5::FileListBox1Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &TBack5::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TBack5::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TBack5::RadioButton3Click);
    connect(DriveComboBox1, &DriveComboBox::laufwerkGewechselt, this,
            &TBack5::DriveComboBox1Change);
    connect(DriveComboBox2, &DriveComboBox::laufwerkGewechselt, this,
            &TBack5::DriveComboBox2Change);
    // Keeps each drive box on the drive of its folder list after any change of folder. That covers
    // a click, a drive change or setDirectory from code.
    connect(DirectoryListBox1, &DirectoryListBox::changed, this,
            [this] { DriveComboBox1->zeigeLaufwerkVon(DirectoryListBox1->directory()); });
    connect(DirectoryListBox2, &DirectoryListBox::changed, this,
            [this] { DriveComboBox2->zeigeLaufwerkVon(DirectoryListBox2->directory()); });

    // List 1 starts on the data folder. DatensichernWiederherstellen1Click later moves it to the
    // backup target or the part of its path that exists.
    DirectoryListBox1->setDirectory(Datenordner);
    // Restoring from the data folder would copy the files onto themselves.
    DirectoryListBox2->setDirectory(QDir::homePath());
}

// The drive box and folder list take three parts of the width, and the check box and date button
// take two. The source and target fields sit below them.
QWidget* TBack5::sicherungsseite()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Panel4 = neueKopfzeile(QStringLiteral("Panel4"), TabSheet1);
    Panel4->setText(QStringLiteral("Bitte wählen Sie bei Bedarf ein anderes Zielverzeichnis."));

    DriveComboBox1 = new DriveComboBox(TabSheet1);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DirectoryListBox1 = new DirectoryListBox(TabSheet1);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(QStringLiteral("Zielverzeichnis wählen"));
    // Screen readers get the box's own text as its name.
    CheckBox1 =
        new QCheckBox(QStringLiteral("Automatische Datensicherung nach Programmende."), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setAccessibleName(CheckBox1->text());
    Button4 = new QPushButton(TabSheet1);
    Button4->setObjectName(QStringLiteral("Button4"));
    // Button4 appends a date to the target folder through Button4Click.
    setzeKnopftext(Button4, QStringLiteral("Datum anfügen"));
    // Enter in a path field must neither append a date nor start a copy.
    Button4->setAutoDefault(false);

    Label1 = neueBeschriftung(QStringLiteral("Label1"),
                              QStringLiteral("Kopiere Dateien von Quellverzeichnis:"), TabSheet1);
    Edit1 = neuesFeld(QStringLiteral("Edit1"), TabSheet1);
    Label2 = neueBeschriftung(QStringLiteral("Label2"),
                              QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"), TabSheet1);
    Edit2 = neuesFeld(QStringLiteral("Edit2"), TabSheet1);
    // The label becomes the field's buddy, so its shortcut moves focus to the field. The field's
    // accessible name is the label text.
    setzeBeschriftung(Label1, Edit1, Label1->text());
    setzeBeschriftung(Label2, Edit2, Label2->text());

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(CheckBox1);
    rechts->addSpacing(12);
    rechts->addWidget(Button4, 0, Qt::AlignLeft);
    rechts->addStretch(1);

    auto* ordner = new QVBoxLayout;
    ordner->addWidget(DriveComboBox1);
    ordner->addWidget(DirectoryListBox1, 1);

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(ordner, 3);
    mitte->addSpacing(12);
    mitte->addLayout(rechts, 2);

    auto* layout = new QVBoxLayout(TabSheet1);
    layout->addWidget(Panel4);
    layout->addLayout(mitte, 1);
    layout->addSpacing(6);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addWidget(Label2);
    layout->addWidget(Edit2);
    return TabSheet1;
}

// The folder list and the file list share the width equally. The three radio buttons set modus 1,
// 2 or 3 through RadioButton1Click to RadioButton3Click, which the restore run reads.
QWidget* TBack5::wiederherstellungsseite()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    Panel5 = neueKopfzeile(QStringLiteral("Panel5"), TabSheet2);
    Panel5->setText(QStringLiteral("Bitte wählen Sie bei Bedarf ein neues Zielverzeichnis:"));

    DriveComboBox2 = new DriveComboBox(TabSheet2);
    DriveComboBox2->setObjectName(QStringLiteral("DriveComboBox2"));
    DirectoryListBox2 = new DirectoryListBox(TabSheet2);
    DirectoryListBox2->setObjectName(QStringLiteral("DirectoryListBox2"));
    DirectoryListBox2->setAccessibleName(QStringLiteral("Backup Verzeichnis wählen"));
    FileListBox1 = new FileListBox(TabSheet2);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(QStringLiteral("Dateien im Backup Verzeichnis"));

    RadioButton1 = new QRadioButton(QStringLiteral("Dateien einzeln wiederherstellen."), TabSheet2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(
        QStringLiteral("Alle Dateien eines Namens gemeinsam wiederherstellen."), TabSheet2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 =
        new QRadioButton(QStringLiteral("Selektierte Dateien wiederherstellen"), TabSheet2);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    for (QRadioButton* knopf : {RadioButton1, RadioButton2, RadioButton3})
        knopf->setAccessibleName(knopf->text());

    // Label5 and Label6 start empty and get their texts from setzeBeschriftung below. Each restore
    // run then sets shorter texts.
    Label5 = neueBeschriftung(QStringLiteral("Label5"), QString(), TabSheet2);
    Edit3 = neuesFeld(QStringLiteral("Edit3"), TabSheet2);
    // Edit3 shows the picked file or the source folder, and only code writes it.
    Edit3->setReadOnly(true);
    Label6 = neueBeschriftung(QStringLiteral("Label6"), QString(), TabSheet2);
    Edit4 = neuesFeld(QStringLiteral("Edit4"), TabSheet2);
    setzeBeschriftung(Label5, Edit3, QStringLiteral("Kopiere Dateien von Backup Verzeichnis:"));
    setzeBeschriftung(Label6, Edit4, QStringLiteral("Kopiere Dateien nach Zielverzeichnis:"));

    auto* ordner = new QVBoxLayout;
    ordner->addWidget(DriveComboBox2);
    ordner->addWidget(DirectoryListBox2, 1);

    auto* listen = new QHBoxLayout;
    listen->addLayout(ordner, 1);
    listen->addSpacing(8);
    listen->addWidget(FileListBox1, 1);

    auto* layout = new QVBoxLayout(TabSheet2);
    layout->addWidget(Panel5);
    layout->addLayout(listen, 1);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(RadioButton3);
    layout->addSpacing(6);
    layout->addWidget(Label5);
    layout->addWidget(Edit3);
    layout->addWidget(Label6);
    layout->addWidget(Edit4);
    return TabSheet2;
}

// Button1 ends 10 pixels left of the window's centre, Button2 starts 5 pixels left of it.
QWidget* TBack5::knopfleiste()
{
    Knopfleiste = new QWidget(this);
    Knopfleiste->setObjectName(QStringLiteral("Knopfleiste"));
    Button1 = new QPushButton(Knopfleiste);
    Button1->setObjectName(QStringLiteral("Button1"));
    setzeKnopftext(Button1, QStringLiteral("Daten sichern"));
    Button2 = new QPushButton(Knopfleiste);
    Button2->setObjectName(QStringLiteral("Button2"));
    setzeKnopftext(Button2, QStringLiteral("Beenden"));
    // Without this, Enter in any field of the window could press one of the bar's buttons.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    // The buttons are at least 30 pixels high, and the bar is 8 pixels taller, leaving 4 above and
    // below. The buttons are in no layout: they are sized here and moved by knoepfePlatzieren.
    const int hoehe = std::max(Button1->sizeHint().height(), 30);
    Knopfleiste->setFixedHeight(hoehe + 8);
    Button1->resize(150, hoehe);
    Button2->resize(150, hoehe);
    // Lets eventFilter see the bar's resize events, so the buttons are placed again each time the
    // window changes width.
    Knopfleiste->installEventFilter(this);
    return Knopfleiste;
}

// Only watches events: every event still goes on to QDialog, so nothing is swallowed.
bool TBack5::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Knopfleiste && ereignis->type() == QEvent::Resize)
        knoepfePlatzieren();
    return QDialog::eventFilter(objekt, ereignis);
}

void TBack5::knoepfePlatzieren()
{
    // The window's centre converted into the bar's own coordinates. With width 640 and the bar at
    // x 9, mitte is 311. A 150-pixel Button1 then moves to x 151 and Button2 to x 306.
    const int mitte = width() / 2 - Knopfleiste->x();
    // Centres the buttons vertically. With the sizes from knopfleiste this is always (hoehe + 8 -
    // hoehe) / 2 = 4.
    const int oben = (Knopfleiste->height() - Button1->height()) / 2;
    Button1->move(mitte - 10 - Button1->width(), oben);
    Button2->move(mitte - 5, oben);
}

void TBack5::showEvent(QShowEvent* event)
{
    // The size is cut before placing, so placeDialog works with the final width. The buttons are
    // placed last because both steps may move or resize the window.
    QDialog::showEvent(event);
    breiteBegrenzen();
    platform::placeDialog(*this);
    knoepfePlatzieren();
}

// Never wider than the work area, whatever the entries of the lists are.
void TBack5::breiteBegrenzen()
{
    // screen() can be null for a window not yet on a screen, so the primary screen is used.
    // Without any screen, no limit is set.
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const int breite = bildschirm->availableGeometry().width();
    // Also caps later resizing by the user, not just the present width.
    setMaximumWidth(breite);
    if (width() > breite)
        resize(breite, height());
}

void TBack5::setzeKnopftext(QPushButton* knopf, const QString& text)
{
    knopf->setText(text);
    knopf->setAccessibleName(text);
}

void TBack5::setzeBeschriftung(QLabel* label, QLineEdit* feld, const QString& text)
{
    label->setText(text);
    label->setBuddy(feld);
    feld->setAccessibleName(text);
}

void TBack5::sanduhr(bool an)
{
    // The override cursor is a stack that needs one restore for each set. The flag makes repeated
    // sanduhr(false) calls from laufBeenden, done and the destructor pop it only once.
    if (an == m_sanduhr)
        return;
    m_sanduhr = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TBack5::seiteZeigen(int seite)
{
    // Without the block, the change would fire currentChanged and run PageControl1Change. That
    // would start the page setup again from inside the setup that called seiteZeigen.
    const QSignalBlocker blocker(PageControl1);
    PageControl1->setCurrentIndex(seite);
}
