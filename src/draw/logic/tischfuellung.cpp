/*
 * Works out how many players a full table takes and how many full tables a player count fills,
 * builds the Yes/No question asked before a draw that leaves seats empty, and estimates how many
 * players the next draw takes. The question compares the player count with sitzanzahl from the
 * draw.
 */
#include "draw/logic/tischfuellung.h"

#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/logic/ziehung.h"

#include <QFileInfo>

int spielerJeVollemTisch(std::int32_t spielmodus)
{
    if (spielmodus == kEinzel)
        return 2;
    if (spielmodus == kDoppel)
        return 4;
    return 0;
}

int volleTische(int spieler, std::int32_t spielmodus)
{
    const int jeTisch = spielerJeVollemTisch(spielmodus);
    if (jeTisch == 0 || spieler <= 0)
        return 0;
    return spieler / jeTisch;
}

std::optional<platform::Message> tischeNichtVollFrage(Tischanzahl tische, std::int32_t spielmodus,
                                                      int spieler)
{
    // Asks only when some seat stays empty: 13 players in doubles at 4 tables are fewer than 16
    // seats, so the question comes. An unknown mode has 0 seats and so gets no question.
    if (spieler <= 0 || spieler >= sitzanzahl(tische, spielmodus))
        return std::nullopt;
    // 13 / 4 = 3 full tables, worded "für 3 volle Tische".
    const int voll = volleTische(spieler, spielmodus);
    const QString wer = spieler == 1 ? QStringLiteral("1 Spieler reicht")
                                     : QStringLiteral("%1 Spieler reichen").arg(spieler);
    const QString wofuer = voll == 0   ? QStringLiteral("für keinen vollen Tisch")
                           : voll == 1 ? QStringLiteral("für 1 vollen Tisch")
                                       : QStringLiteral("für %1 volle Tische").arg(voll);
    return platform::Message{QStringLiteral("%1 %2. Trotzdem an %3 Tischen auslosen?")
                                 .arg(wer, wofuer)
                                 .arg(tische.zahl()),
                             platform::Buttons::YesNo,
                             platform::Icon::Question,
                             {},
                             platform::Answer::No};
}

int spielerDerNaechstenZiehung()
{
    const QFileInfo auswahl(auswahldatei2());
    if (!auswahl.exists())
        return Auswahlanzahl;
    // Something else of that name makes the draw fail with its own message: no question.
    if (!auswahl.isFile())
        return 0;
    // Integer division counts only whole records; a trailing partial record is not counted.
    return static_cast<int>(auswahl.size() / qint64(sizeof(TAuswahlRec)));
}
