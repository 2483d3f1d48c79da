// The five result windows TForm8 ... TForm66: their designs and the one window of each table
// count the program keeps.
#include "draw/ui/ergebnisfenster.h"

#include "core/ui/hauptfensterdienste.h"
#include "draw/ui/ergebnisintern.h"

namespace ergebnis
{

// Indexed by table count, so slots 0 and 1 stay empty. QPointer turns an entry null when its
// window is destroyed, and ergebnisfensterAnlegen then fills it again.
std::array<QPointer<Ergebnisfenster>, kMaxTische + 1>& fensterListe()
{
    static std::array<QPointer<Ergebnisfenster>, kMaxTische + 1> liste;
    return liste;
}

} // namespace ergebnis

using namespace ergebnis;

namespace
{

// ---- the five window designs ------------------------------------------------------------

constexpr TischEntwurf kForm8[] = {
    {"Panel3",
     "Image1",
     {"Label1", "Label11", "Label2", "Label3", "Label12", "Label4"},
     "Label9",
     187,
     200},
    {"Panel4",
     "Image2",
     {"Label5", "Label13", "Label6", "Label7", "Label14", "Label8"},
     "Label10",
     563,
     200},
};

// Two tables on top and the third alone below; its x of 350 lies between the upper 195 and 525.
constexpr TischEntwurf kForm7[] = {
    {"Panel8",
     "Image4",
     {"Label19", "Label1", "Label18", "Label20", "Label2", "Label17"},
     "Label11",
     195,
     110},
    {"Panel9",
     "Image5",
     {"Label16", "Label3", "Label15", "Label14", "Label4", "Label13"},
     "Label12",
     525,
     110},
    {"Panel12",
     "Image9",
     {"Label31", "Label5", "Label32", "Label33", "Label6", "Label34"},
     "Label35",
     350,
     426},
};

// No caption labels: kEntwurf5 puts these tables into the container, where the pictures carry the
// numbers.
constexpr TischEntwurf kForm5[] = {
    {"Panel11",
     "Image7",
     {"Label22", "Label1", "Label23", "Label21", "Label2", "Label24"},
     nullptr,
     206,
     78},
    {"Panel10",
     "Image1",
     {"Label25", "Label3", "Label26", "Label27", "Label4", "Label28"},
     nullptr,
     592,
     78},
    {"Panel13",
     "Image10",
     {"Label44", "Label5", "Label43", "Label45", "Label6", "Label42"},
     nullptr,
     203,
     388},
    {"Panel14",
     "Image11",
     {"Label41", "Label7", "Label40", "Label39", "Label8", "Label38"},
     nullptr,
     592,
     388},
};

// Three tables in the upper row and two below, offset between them.
constexpr TischEntwurf kForm55[] = {
    {"Panel11",
     "Image7",
     {"Label22", "Label1", "Label23", "Label21", "Label2", "Label24"},
     "Label30",
     30,
     78},
    {"Panel10",
     "Image6",
     {"Label25", "Label3", "Label26", "Label27", "Label4", "Label28"},
     "Label29",
     360,
     78},
    {"Panel13",
     "Image10",
     {"Label44", "Label5", "Label43", "Label45", "Label6", "Label42"},
     "Label37",
     678,
     76},
    {"Panel14",
     "Image11",
     {"Label41", "Label7", "Label40", "Label39", "Label8", "Label38"},
     "Label36",
     182,
     388},
    {"Panel2",
     "Image1",
     {"Label12", "Label14", "Label11", "Label13", "Label15", "Label10"},
     "Label9",
     542,
     388},
};

// Two rows of three at the same x positions, 30, 358 and 690.
constexpr TischEntwurf kForm66[] = {
    {"Panel11",
     "Image7",
     {"Label22", "Label1", "Label23", "Label21", "Label2", "Label24"},
     "Label30",
     30,
     78},
    {"Panel10",
     "Image6",
     {"Label25", "Label3", "Label26", "Label27", "Label4", "Label28"},
     "Label29",
     358,
     78},
    {"Panel13",
     "Image10",
     {"Label44", "Label5", "Label43", "Label45", "Label6", "Label42"},
     "Label37",
     690,
     76},
    {"Panel14",
     "Image11",
     {"Label41", "Label7", "Label40", "Label39", "Label8", "Label38"},
     "Label36",
     30,
     388},
    {"Panel2",
     "Image1",
     {"Label12", "Label14", "Label11", "Label13", "Label15", "Label10"},
     "Label9",
     358,
     388},
    {"Panel3",
     "Image2",
     {"Label20", "Label31", "Label19", "Label18", "Label32", "Label17"},
     "Label16",
     690,
     388},
};

// Fields in order: object name, table count, window title, table designs, name font pixels, bar
// height, container.
const FensterEntwurf kEntwurf8{"TForm8", 2,    "Spieler für 2 Tische auswählen", kForm8, 12,
                               45,       false};
const FensterEntwurf kEntwurf7{"TForm7", 3,    "Spieler für 3 Tische auswählen", kForm7, 12,
                               45,       false};
// The only design with a container, 19-pixel names and a 50-pixel bar.
const FensterEntwurf kEntwurf5{"TForm5", 4, "Spieler für 4 Tische auswählen", kForm5, 19, 50, true};
const FensterEntwurf kEntwurf55{"TForm55", 5,    "Spieler für 5 Tische auswählen", kForm55, 12,
                                45,        false};
const FensterEntwurf kEntwurf66{"TForm66", 6,    "Spieler für 6 Tische auswählen", kForm66, 12,
                                45,        false};

// Returns the slot itself, so callers can test it for a window.
QPointer<Ergebnisfenster>& fensterFuer(Tischanzahl tische)
{
    return fensterListe()[std::size_t(tische.zahl())];
}

} // namespace

TForm8::TForm8(QWidget* parent) : Ergebnisfenster(kEntwurf8, parent) {}
TForm7::TForm7(QWidget* parent) : Ergebnisfenster(kEntwurf7, parent) {}
TForm5::TForm5(QWidget* parent) : Ergebnisfenster(kEntwurf5, parent) {}
TForm55::TForm55(QWidget* parent) : Ergebnisfenster(kEntwurf55, parent) {}
TForm66::TForm66(QWidget* parent) : Ergebnisfenster(kEntwurf66, parent) {}

// Only empty slots get a window, so calling this again creates nothing twice. Each window is
// parented to eltern, which owns it through Qt.
void ergebnisfensterAnlegen(QWidget* eltern)
{
    auto& liste = fensterListe();
    if (!liste[2])
        liste[2] = new TForm8(eltern);
    if (!liste[3])
        liste[3] = new TForm7(eltern);
    if (!liste[4])
        liste[4] = new TForm5(eltern);
    if (!liste[5])
        liste[5] = new TForm55(eltern);
    if (!liste[6])
        liste[6] = new TForm66(eltern);
}

// Null both for a count Tischanzahl::aus rejects and while that count's slot is still empty.
Ergebnisfenster* ergebnisfenster(int tische)
{
    const std::optional<Tischanzahl> anzahl = Tischanzahl::aus(tische);
    return anzahl ? fensterFuer(*anzahl).data() : nullptr;
}

void tischeAnzeigen(int tische)
{
    const std::optional<Tischanzahl> anzahl = Tischanzahl::aus(tische);
    if (!anzahl)
        return;
    // A missing window, either before start-up created them or after it was destroyed, makes every
    // empty slot filled with the main window as parent, so the call below always finds one.
    if (!fensterFuer(*anzahl))
        ergebnisfensterAnlegen(hauptfenster());
    fensterFuer(*anzahl)->zeigen();
}
