// The result window built: its tables with their pictures, name plates and captions, and the
// bar with its commands; what it shows and how it takes a change of style.
#include "draw/ui/ergebnisfenster.h"

#include "appearance/logic/lesbarkeit.h"
#include "core/base/datenmelder.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ergebnisintern.h"
#include "draw/ui/tischbild.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

using namespace ergebnis;

namespace
{

// In the order of the Platz indices 0 to 5, like the labels in TischEntwurf; each is joined to the
// table name for its name label, e.g. "Tisch 2, unten Mitte".
const char* const kOrte[] = {"oben links",  "oben Mitte",  "oben rechts",
                             "unten links", "unten Mitte", "unten rechts"};

} // namespace

namespace ergebnis
{

// Bold, and sized in pixels rather than points, so heights follow the design's pixel values and
// the large display's computed sizes; the families are tried in the order listed.
QFont namensSchrift(int pixel)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
                         QStringLiteral("Liberation Sans")});
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    return schrift;
}

// Same scheme as the name font, with serif families; the captions use 19 pixels at design size.
QFont titelSchrift(int pixel)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Book Antiqua"), QStringLiteral("Palatino Linotype"),
                         QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    return schrift;
}

} // namespace ergebnis

// The order matters: the bar frame must exist before the knopf lambda parents buttons to it, and
// FormCreate comes last because it sizes the window and lays out every control created here.
Ergebnisfenster::Ergebnisfenster(const FensterEntwurf& entwurf, QWidget* parent)
    : QDialog(parent), m_entwurf(entwurf)
{
    setObjectName(QString::fromLatin1(entwurf.klasse));
    setWindowTitle(QString::fromUtf8(entwurf.caption));
    setAccessibleName(windowTitle());
    setSizeGripEnabled(false);
    platform::escapeDoesNothing(*this);

    QWidget* flaeche = this;
    // With a container the tables are placed in a frame of 1073 x 673 design pixels; otherwise
    // they go straight onto the dialog.
    if (entwurf.behaelter) {
        m_behaelter = new QFrame(this);
        m_behaelter->setObjectName(QStringLiteral("Panel2"));
        m_behaelter->setAccessibleName(QStringLiteral("Tische"));
        m_behaelter->resize(1073, 673);
        flaeche = m_behaelter;
    }
    // Entry i of the design becomes table i + 1, so the order of the design array fixes the table
    // numbering.
    for (int i = 0; i < int(entwurf.tischEntwurf.size()); ++i)
        tischAnlegen(flaeche, entwurf.tischEntwurf[size_t(i)], i + 1);

    m_leiste = new QFrame(this);
    m_leiste->setObjectName(QStringLiteral("Panel1"));
    m_leiste->setAccessibleName(QStringLiteral("Befehle"));
    m_leiste->setFrameShape(QFrame::StyledPanel);
    // Without autoDefault, a focused button in this QDialog does not become the default button
    // that Enter would press.
    auto knopf = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, m_leiste);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text);
        b->setAutoDefault(false);
        return b;
    };
    m_beenden = knopf("Button1", QStringLiteral("Beenden"));
    m_mischen = knopf("Button2", QStringLiteral("Spieler neu mischen."));
    m_loeschen = knopf("Button3", QStringLiteral("Namen löschen"));
    m_beenden->setToolTip(QStringLiteral("Fenster schließen"));
    m_mischen->setToolTip(QStringLiteral("Die ausgewählten Spieler neu auf die Tische verteilen"));
    m_loeschen->setToolTip(QStringLiteral("Die gespeicherte Tischbelegung löschen"));
    connect(m_beenden, &QPushButton::clicked, this, &Ergebnisfenster::Button1Click);
    connect(m_mischen, &QPushButton::clicked, this, &Ergebnisfenster::Button2Click);
    connect(m_loeschen, &QPushButton::clicked, this, &Ergebnisfenster::Button3Click);

    m_neuePartner = new QCheckBox(QStringLiteral("Neue Partner"), m_leiste);
    m_neuePartner->setObjectName(QStringLiteral("CheckBox1"));
    m_neuePartner->setAccessibleName(m_neuePartner->text());
    m_neuePartner->setToolTip(QStringLiteral("Beim Mischen bekommt niemand einen Partner, mit dem "
                                             "er heute schon zusammen gespielt hat"));
    connect(m_neuePartner, &QCheckBox::clicked, this, &Ergebnisfenster::CheckBox1Click);

    m_drucken = knopf("druckenButton", QStringLiteral("Drucken"));
    m_gross = knopf("grossanzeigeButton", QStringLiteral("Großanzeige"));
    m_drucken->setToolTip(QStringLiteral("Die Tischbelegung drucken oder als PDF speichern"));
    m_gross->setToolTip(
        QStringLiteral("Die Tische bildschirmfüllend zeigen (F11, zurück mit F11 oder Esc)"));
    // Reflects only whether printing was installed before this window was built; setTischdruck
    // updates it later.
    m_drucken->setEnabled(bool(tischdruck()));
    m_gruppe.hinzufuegen(m_drucken);
    m_gruppe.hinzufuegen(m_gross);
    m_gruppe.hinzufuegen(m_neuePartner);
    connect(m_drucken, &QPushButton::clicked, this, &Ergebnisfenster::druckenKlick);
    connect(m_gross, &QPushButton::clicked, this, &Ergebnisfenster::grossanzeigeUmschalten);
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, &Ergebnisfenster::grossanzeigeUmschalten);
    // Escape does nothing in the window, except that it ends the large display.
    m_grossEnde = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Enabled only while the large display is on; grossanzeigeSetzen switches it, so in the normal
    // view Escape reaches keyPressEvent.
    m_grossEnde->setEnabled(false);
    connect(m_grossEnde, &QShortcut::activated, this, [this] { grossanzeigeSetzen(false); });

    // Every window hears every finished draw; ziehungBeendet drops results for another table
    // count.
    connect(&Ziehungsmelder::instanz(), &Ziehungsmelder::ziehungBeendet, this,
            &Ergebnisfenster::ziehungBeendet);
    // Every window hears every replaced file; dateiErsetzt reloads only for its own table file and
    // only while visible.
    connect(&Datenmelder::instanz(), &Datenmelder::dateiErsetzt, this,
            &Ergebnisfenster::dateiErsetzt);
    FormCreate();
}

// Panel and picture get the design position at the fixed design size, while the name labels and
// caption are created on the surface beside the panel, not inside it, so the layout can place them
// outside the picture.
void Ergebnisfenster::tischAnlegen(QWidget* flaeche, const TischEntwurf& entwurf, int nummer)
{
    const QString tischName = QStringLiteral("Tisch %1").arg(nummer);
    Tisch tisch;
    tisch.panel = new QFrame(flaeche);
    tisch.panel->setObjectName(QString::fromLatin1(entwurf.panel));
    tisch.panel->setAccessibleName(tischName);
    tisch.panel->setGeometry(entwurf.x, entwurf.y, kPanelBreite, kPanelHoehe);
    tisch.bild = new Tischbild(tisch.panel);
    tisch.bild->setObjectName(QString::fromLatin1(entwurf.bild));
    tisch.bild->setAccessibleName(QStringLiteral("Tischkicker, ") + tischName);
    tisch.bild->setGeometry(0, 0, kPanelBreite, kPanelHoehe);
    // Only container designs show the number on the picture; kForm5 has no caption labels to carry
    // it.
    if (m_entwurf.behaelter)
        tisch.bild->setTischnummer(nummer);

    for (int p = 0; p < kPlaetzeJeTisch; ++p) {
        auto* label =
            new NamensLabel(tischName + QStringLiteral(", ") + QLatin1String(kOrte[p]), flaeche);
        label->setObjectName(QString::fromLatin1(entwurf.labels[size_t(p)]));
        label->setFont(namensSchrift(m_entwurf.namensPixel));
        tisch.namen[size_t(p)] = label;
    }
    if (entwurf.titel) {
        tisch.titel = new QLabel(tischName, flaeche);
        tisch.titel->setObjectName(QString::fromLatin1(entwurf.titel));
        tisch.titel->setAccessibleName(tischName);
        tisch.titel->setFont(titelSchrift(19));
        tisch.titel->setAlignment(Qt::AlignCenter);
        titelFaerben(*tisch.titel);
    }
    // Appended in call order, so index t - 1 holds table t; namensLabel, namenZeigen and
    // angezeigteBelegung rely on this.
    m_tische.append(tisch);
}

void Ergebnisfenster::FormCreate()
{
    // With no primary screen the window falls back to 1100 x 700 at the origin.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QRect arbeitsbereich =
        bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1100, 700);
    setGeometry(arbeitsbereich);
    anordnen();
}

// Tables count from 1; a number outside 1 to the table count gives nullptr instead of an
// out-of-range access.
QLabel* Ergebnisfenster::namensLabel(int tisch, Platz platz) const
{
    if (tisch < 1 || tisch > m_tische.size())
        return nullptr;
    return m_tische.at(tisch - 1).namen[size_t(platz)];
}

QWidget* Ergebnisfenster::leiste() const
{
    return m_leiste;
}

// The reverse of namenZeigen: each label's text goes into a fresh seating of this window's table
// count.
Tischbelegung Ergebnisfenster::angezeigteBelegung() const
{
    Tischbelegung belegung(tische());
    for (int t = 1; t <= m_tische.size(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            belegung.setName(t, Platz(p), m_tische.at(t - 1).namen[size_t(p)]->text());
    return belegung;
}

// Maroon as designed, as far as the style's window colour leaves it legible; on a dark window
// it turns lighter until it reads.
void Ergebnisfenster::titelFaerben(QLabel& titel) const
{
    // The label's own palette is copied and only its text colour changed; the contrast is measured
    // against the dialog's window colour.
    QPalette farben = titel.palette();
    farben.setColor(QPalette::WindowText,
                    appearance::withContrast(QColor(0x80, 0x00, 0x00),
                                             palette().color(QPalette::Window),
                                             appearance::kMinimumContrast));
    titel.setPalette(farben);
}

// Another style draws the button captions in another width and the window in another colour.
void Ergebnisfenster::changeEvent(QEvent* event)
{
    // The base class runs first, so the new style, font or palette is in effect before the bar and
    // captions are redone.
    QDialog::changeEvent(event);
    const QEvent::Type art = event->type();
    if (art != QEvent::StyleChange && art != QEvent::FontChange && art != QEvent::PaletteChange)
        return;
    // The bar pointer is null until the constructor has created it.
    if (m_leiste)
        buttonsPlatzieren();
    // Captions depend on the window colour, so each one is recoloured; tables without a caption
    // are skipped.
    for (const Tisch& tisch : std::as_const(m_tische))
        if (tisch.titel)
            titelFaerben(*tisch.titel);
}
