/*
 * Lets a draw run at once when tischeNichtVollFrage returns no question, otherwise only on a "Yes"
 * answer.
 */
#include "draw/ui/ziehungsfrage.h"

#include "draw/logic/tischfuellung.h"
#include "platform/ui/messages.h"

bool ziehungFreigeben(Tischanzahl tische, std::int32_t spielmodus, int spieler)
{
    const std::optional<platform::Message> frage =
        tischeNichtVollFrage(tische, spielmodus, spieler);
    return !frage || platform::showMessage(*frage) == platform::Answer::Yes;
}
