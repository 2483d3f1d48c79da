// The evening file "Spielabend.txt" of "Neue Partner".
#include "fuzzsupport.h"

#include "draw/logic/spielabend.h"
#include "platform/base/cp1252.h"

namespace
{

// Reads the bytes the writer made of `abend`: every round comes back, nothing counts as
// damaged, and writing what was read gives the same bytes.
Spielabendinhalt geschriebenUndGelesen(const Spielabend& abend)
{
    const QByteArray geschrieben = spielabendBytes(abend);
    const Spielabendinhalt wieder = spielabendAusBytes(geschrieben);
    fuzzPruefen(!wieder.fremd && wieder.verworfeneZeilen == 0, "written content reads cleanly");
    fuzzPruefen(wieder.abend.neuePartner == abend.neuePartner, "option kept");
    fuzzPruefen(wieder.abend.runden.size() == abend.runden.size(), "every round kept");
    fuzzPruefen(spielabendBytes(wieder.abend) == geschrieben,
                "writer, reader and writer again give the same bytes");
    return wieder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Spielabendinhalt inhalt = spielabendAusBytes(bytes);
    fuzzPruefen(!inhalt.fremd || (inhalt.abend.runden.isEmpty() && !inhalt.abend.neuePartner),
                "foreign content is not used");
    for (const Runde& runde : inhalt.abend.runden) {
        fuzzPruefen(runde.zeit.isValid(), "every round has its time");
        fuzzPruefen(Tischanzahl::aus(runde.belegung.tische()).has_value(), "2 to 6 tables");
        fuzzPruefen(runde.spielmodus == 0 || runde.spielmodus == 1, "singles or doubles");
    }
    // What was read is written back the same way and reads as the same evening.
    const Spielabendinhalt wieder = geschriebenUndGelesen(inhalt.abend);
    for (qsizetype i = 0; i < inhalt.abend.runden.size(); ++i)
        fuzzPruefen(wieder.abend.runden[i].belegung == inhalt.abend.runden[i].belegung,
                    "names kept");

    // The input as names of a round: any text a table file slot can hold comes back as the
    // writer stored it (control characters as blanks, cut to 50 bytes).
    Spielabend abend;
    Runde runde{QDateTime(QDate(2025, 3, 14), QTime(19, 30)), 1, Tischbelegung(2)};
    const QStringList namen = platform::fromCp1252(bytes).split(QLatin1Char('|'));
    for (int i = 0; i < namen.size() && i < 2 * kPlaetzeJeTisch; ++i)
        runde.belegung.setName(1 + i / kPlaetzeJeTisch, Platz(i % kPlaetzeJeTisch), namen[i]);
    abend.runden.append(runde);
    const Spielabendinhalt namenGelesen = geschriebenUndGelesen(abend);
    for (int i = 0; i < 2 * kPlaetzeJeTisch; ++i) {
        const int tisch = 1 + i / kPlaetzeJeTisch;
        const Platz platz = Platz(i % kPlaetzeJeTisch);
        fuzzPruefen(namenGelesen.abend.runden.first().belegung.name(tisch, platz) ==
                        spielerName(runde.belegung.name(tisch, platz)),
                    "a name reads back as the writer stored it");
    }
    return 0;
}
