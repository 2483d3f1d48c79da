// "Drucken" of the result windows, handed in by the program at start.
#include "draw/ui/ergebnisfenster.h"

#include "core/base/optionen.h"
#include "draw/logic/tischanordnung.h"
#include "draw/logic/ziehung.h"
#include "draw/ui/ergebnisintern.h"

#include <QPushButton>

namespace ergebnis
{

// A function-local static, so there is one print callback for all result windows and it exists on
// first use. It stays empty until setTischdruck hands one in.
Tischdruck& tischdruck()
{
    static Tischdruck druck;
    return druck;
}

} // namespace ergebnis

using namespace ergebnis;

void Ergebnisfenster::druckenKlick()
{
    // With no callback installed the button is disabled, but a direct call still returns here
    // instead of invoking an empty std::function.
    if (!tischdruck())
        return;
    // Prints what the labels show at this moment, read back from their texts, not what the table
    // file holds.
    const Tischbelegung belegung = angezeigteBelegung();
    tischdruck()(this, belegung, istDoppelbelegung(belegung, Optionen.Spielmodus == kDoppel));
}

void setTischdruck(Tischdruck druck)
{
    tischdruck() = std::move(druck);
    // Windows built before the callback arrived got a disabled button in their constructor, so
    // each existing one is found by object name and brought in line; null QPointer slots are
    // skipped.
    for (const QPointer<Ergebnisfenster>& fenster : fensterListe())
        if (QPushButton* knopf =
                fenster ? fenster->findChild<QPushButton*>(QStringLiteral("druckenButton"))
                        : nullptr)
            knopf->setEnabled(bool(tischdruck()));
}
