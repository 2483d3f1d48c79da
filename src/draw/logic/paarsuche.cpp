/*
 * Finds splits of players into pairs and singles by depth-first search, with pair costs from a
 * Zaehler, and, for evenings with only pairs, ranks the zero-cost splits by how many more
 * repeat-free rounds could follow. Aufteilung::weiter places the first unplaced player of `reihe`
 * alone or with a later free one and reports full splits to `treffer`. vorausTiefe and
 * vorausWaehlen run nested searches on one shared step budget, adding a split to the counter with
 * paareEintragen before recursing and taking it out after.
 */
#include "draw/logic/paarsuche.h"

#include <algorithm>

namespace paarsuche
{

namespace
{

// Budgets count steps, not time, so that a fixed seed always gives the same seating.
constexpr long kVorausschritte = 300000;
// Once this many equally good candidates are known and one reached its bound, the ranking stops.
constexpr std::size_t kVorausKandidaten = 8;

} // namespace

Aufteilung::Aufteilung(const Zaehler& k, int n, int zweier, int einer, long& budget, bool zufall)
    : kosten(k), paare(zweier), einzelne(einer), schritte(budget), zufaellig(zufall),
      partner(std::size_t(n), kFrei)
{
    for (int i = 0; i < n; ++i)
        reihe.push_back(i);
    if (zufaellig)
        mischen(reihe);
}

bool Aufteilung::weiter(std::size_t pos, int summe)
{
    // Prunes as soon as the running cost exceeds the bound.
    if (summe > grenze)
        return false;
    // Pairing a player only with later ones in `reihe` makes each split come up once.
    while (pos < reihe.size() && partner[std::size_t(reihe[pos])] != kFrei)
        ++pos;
    if (pos == reihe.size())
        return treffer(summe);
    // Running out of steps returns true, which unwinds the whole search like a final hit.
    if (--schritte < 0)
        return true;
    const int u = reihe[pos];
    std::vector<int> wahl;
    if (einzelne > 0)
        wahl.push_back(kAllein);
    if (paare > 0)
        for (std::size_t q = pos + 1; q < reihe.size(); ++q)
            if (partner[std::size_t(reihe[q])] == kFrei)
                wahl.push_back(reihe[q]);
    if (zufaellig)
        mischen(wahl);
    for (const int v : wahl) {
        bool ende = false;
        if (v == kAllein) {
            // Each try is undone afterwards, so partner, paare and einzelne are as before when
            // weiter returns.
            partner[std::size_t(u)] = kAllein;
            --einzelne;
            ende = weiter(pos + 1, summe);
            ++einzelne;
            partner[std::size_t(u)] = kFrei;
        } else {
            const int neu = summe + kosten(u, v);
            if (neu > grenze)
                continue;
            partner[std::size_t(u)] = v;
            partner[std::size_t(v)] = u;
            --paare;
            ende = weiter(pos + 1, neu);
            ++paare;
            partner[std::size_t(u)] = kFrei;
            partner[std::size_t(v)] = kFrei;
        }
        if (ende)
            return true;
    }
    return false;
}

void paareEintragen(Zaehler& z, const std::vector<int>& partner, int anzahl)
{
    for (int u = 0; u < int(partner.size()); ++u)
        if (partner[std::size_t(u)] > u)
            z.dazu(u, partner[std::size_t(u)], anzahl);
}

namespace
{

// The fewest new pairs any player still has: no more rounds without a repeat can follow.
int hoechstensWeitere(const Zaehler& z, int n)
{
    // Each further repeat-free round gives every player one partner not met yet, so the player
    // with the fewest left bounds the rounds; e.g. 6 players after one split each have 4 left.
    int wenigste = INT_MAX;
    for (int u = 0; u < n; ++u) {
        int frei = 0;
        for (int v = 0; v < n; ++v)
            frei += (v != u && z(u, v) == 0) ? 1 : 0;
        wenigste = std::min(wenigste, frei);
    }
    return wenigste;
}

// How many more rounds (up to `rest`) can follow without a repeated pair.
int vorausTiefe(Zaehler& z, int n, int paare, int rest, long& schritte)
{
    if (rest <= 0 || schritte <= 0)
        return 0;
    int beste = 0;
    Aufteilung suche(z, n, paare, 0, schritte, false);
    suche.grenze = 0;
    // Returning true once `rest` rounds are reached stops the search, as no deeper result counts.
    suche.treffer = [&](int) {
        const std::vector<int> split = suche.partner;
        paareEintragen(z, split, 1);
        beste = std::max(beste, 1 + vorausTiefe(z, n, paare, rest - 1, schritte));
        paareEintragen(z, split, -1);
        return beste >= rest;
    };
    suche.suchen();
    return beste;
}

} // namespace

std::vector<std::vector<int>> vorausWaehlen(Zaehler& z, int n, int paare)
{
    long schritte = kVorausschritte;
    std::vector<std::vector<int>> alle;
    {
        // Collects every zero-cost split; returning false keeps enumerating until none are left or
        // the steps run out.
        Aufteilung suche(z, n, paare, 0, schritte, false);
        suche.grenze = 0;
        suche.treffer = [&](int) {
            alle.push_back(suche.partner);
            return false;
        };
        suche.suchen();
    }
    mischen(alle);
    std::vector<std::vector<int>> beste;
    int besteTiefe = -1;
    for (const std::vector<int>& split : alle) {
        // Out of steps, the first split is still ranked, so some split is returned whenever any
        // was found.
        if (schritte <= 0 && !beste.empty())
            break;
        paareEintragen(z, split, 1);
        const int obergrenze = hoechstensWeitere(z, n);
        const int tiefe = vorausTiefe(z, n, paare, obergrenze, schritte);
        paareEintragen(z, split, -1);
        if (tiefe > besteTiefe) {
            besteTiefe = tiefe;
            beste.clear();
        }
        if (tiefe == besteTiefe)
            beste.push_back(split);
        if (tiefe == obergrenze && beste.size() >= kVorausKandidaten)
            break;
    }
    return beste;
}

} // namespace paarsuche
