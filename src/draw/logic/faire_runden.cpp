/*
 * Chooses the seating for a new round so that as few earlier partners (doubles) or opponents
 * (singles) meet again, keeping every player on a place the draw filled. faireBelegung reads the
 * filled places into an Aufbau and counts earlier meetings by name into two Zaehler. When every
 * group of the first aim holds at most two seats, it asks paarsuche for the split with the fewest
 * repeats, seats it with Anordnung and lowers the second aim by swaps. The result goes into a
 * Feld, is shuffled among places that are alike and becomes a FaireRunde listing the repeats,
 * which wiederholungsMeldung words for the user.
 */
#include "draw/logic/faire_runden.h"

#include "draw/logic/paarsuche.h"
#include "draw/logic/ziehung.h"
#include "platform/base/random.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace
{

using paarsuche::Aufteilung;
using paarsuche::kAllein;
using paarsuche::mischen;
using paarsuche::vorausWaehlen;
using paarsuche::Zaehler;

// Budgets count steps, not time, so that a fixed seed always gives the same seating.
constexpr long kSuchschritte = 200000;
// Upper bound on the swap tries of one verbessern call; the patience count or a second cost of
// zero can end it sooner.
constexpr int kTauschversuche = 20000;
// The look-ahead enumerates whole rounds recursively, so it is only tried for evenings this small.
constexpr int kVorausHoechstensSpieler = 12;

// The top row of a table in the order its seats are numbered; kUntenPlaetze is the bottom row read
// after it.
constexpr std::array<Platz, 3> kObenPlaetze = {Platz::ObenLinks, Platz::ObenMitte,
                                               Platz::ObenRechts};
constexpr std::array<Platz, 3> kUntenPlaetze = {Platz::UntenLinks, Platz::UntenMitte,
                                                Platz::UntenRechts};

// The filled places of the seating: seats are numbered side by side, top before bottom.
struct Aufbau {
    // One filled row of a table: its table number and the seats on it, at least one.
    struct Seite {
        int tisch = 0;
        std::vector<int> sitze;
    };
    // Indices into seiten for the two rows, -1 where a row has no player, so a table may have
    // neither.
    struct Tisch {
        int oben = -1; // side index or -1
        int unten = -1;
    };
    std::vector<Sitzplatz> plaetze; // seat -> place
    // Player i starts on seat i, so this also maps player index to name; two seats may hold the
    // same name.
    std::vector<QString> namen;     // seat -> name as found (player index = first seat)
    std::vector<Seite> seiten;
    std::vector<Tisch> tische; // by table number - 1
};

// Appends a seat for each named place of the row in the order of `reihe`, numbered after all seats
// read so far, and returns the new side's index, or -1 for an empty row. Example: the first row
// read with two named places gives seats 0 and 1 and side 0.
int seiteAnlegen(Aufbau& aufbau, const Tischbelegung& belegung, int tisch,
                 const std::array<Platz, 3>& reihe)
{
    Aufbau::Seite seite{tisch, {}};
    for (const Platz platz : reihe) {
        const QString name = belegung.name(tisch, platz);
        if (name.isEmpty())
            continue;
        seite.sitze.push_back(int(aufbau.plaetze.size()));
        aufbau.plaetze.push_back({tisch, platz});
        aufbau.namen.push_back(name);
    }
    if (seite.sitze.empty())
        return -1;
    aufbau.seiten.push_back(std::move(seite));
    return int(aufbau.seiten.size()) - 1;
}

// Reads tables 1 to tische() in turn, top row before bottom, so seat numbers follow table order;
// every table gets an entry even when empty, keeping tische indexed by table number - 1.
Aufbau aufbauLesen(const Tischbelegung& belegung)
{
    Aufbau aufbau;
    for (int t = 1; t <= belegung.tische(); ++t) {
        Aufbau::Tisch tisch;
        tisch.oben = seiteAnlegen(aufbau, belegung, t, kObenPlaetze);
        tisch.unten = seiteAnlegen(aufbau, belegung, t, kUntenPlaetze);
        aufbau.tische.push_back(tisch);
    }
    return aufbau;
}

// Counts who was whose partner and opponent in the earlier rounds, for the players seated
// now. Players are told apart by their stored names.
void verlaufZaehlen(const std::vector<QString>& namen, const QList<Runde>& runden, Zaehler& partner,
                    Zaehler& gegner)
{
    // Maps each normalised name to all current seats with it, so a name seated twice counts for
    // both seats.
    QHash<QString, std::vector<int>> spieler;
    for (int i = 0; i < int(namen.size()); ++i)
        spieler[spielerName(namen[std::size_t(i)])].push_back(i);
    // For each place of a row, the current seats whose name sat there; empty places are skipped.
    auto reihe = [&](const Tischbelegung& b, int t, const std::array<Platz, 3>& plaetze) {
        std::vector<const std::vector<int>*> gefunden;
        for (const Platz platz : plaetze) {
            const auto treffer = spieler.constFind(spielerName(b.name(t, platz)));
            if (treffer != spieler.cend() && !b.name(t, platz).isEmpty())
                gefunden.push_back(&*treffer);
        }
        return gefunden;
    };
    // Adds one meeting for every seat of `a` with every seat of `b`, leaving a seat with itself
    // out.
    auto zaehlen = [](Zaehler& z, const std::vector<int>& a, const std::vector<int>& b) {
        for (const int i : a)
            for (const int j : b)
                if (i != j)
                    z.dazu(i, j, 1);
    };
    for (const Runde& runde : runden) {
        for (int t = 1; t <= runde.belegung.tische(); ++t) {
            const auto oben = reihe(runde.belegung, t, kObenPlaetze);
            const auto unten = reihe(runde.belegung, t, kUntenPlaetze);
            // Partners are players of the same row, each unordered pair counted once; opponents
            // are every top player against every bottom player of the table.
            for (const auto& seite : {oben, unten})
                for (std::size_t p = 0; p < seite.size(); ++p)
                    for (std::size_t q = p + 1; q < seite.size(); ++q)
                        zaehlen(partner, *seite[p], *seite[q]);
            for (const auto* a : oben)
                for (const auto* b : unten)
                    zaehlen(gegner, *a, *b);
        }
    }
}

// Compared field by field, erst before dann, so any gain in erst outweighs any loss in dann: {0,
// 9} < {1, 0}.
struct Kosten {
    long long erst = 0;
    long long dann = 0;
    friend auto operator<=>(const Kosten&, const Kosten&) = default;
};

class Anordnung
{
public:
    Anordnung(const Aufbau& aufbau, const Zaehler& partner, const Zaehler& gegner, bool doppel)
        : m_aufbau(aufbau), m_partner(partner), m_gegner(gegner), m_doppel(doppel)
    {
    }

    // The groups the first aim splits the players into: the sides in doubles, the tables in
    // singles; as lists of seats.
    std::vector<std::vector<int>> gruppen() const
    {
        std::vector<std::vector<int>> liste;
        if (m_doppel) {
            for (const Aufbau::Seite& seite : m_aufbau.seiten)
                liste.push_back(seite.sitze);
            return liste;
        }
        // In singles a table's two rows form one group, since opponents share a table: one player
        // above and one below make a group of two.
        for (const Aufbau::Tisch& tisch : m_aufbau.tische) {
            std::vector<int> sitze;
            for (const int s : {tisch.oben, tisch.unten})
                if (s >= 0)
                    sitze.insert(sitze.end(), m_aufbau.seiten[std::size_t(s)].sitze.begin(),
                                 m_aufbau.seiten[std::size_t(s)].sitze.end());
            if (!sitze.empty())
                liste.push_back(sitze);
        }
        return liste;
    }

    // Seats the pairs and the players on their own of a split in the groups, at random.
    std::vector<int> verteilen(const std::vector<int>& split,
                               const std::vector<std::vector<int>>& gruppen) const
    {
        std::vector<std::pair<int, int>> paare;
        std::vector<int> einzelne;
        // split[u] is kAllein for a player alone, else the partner's index; taking a pair only
        // where u is below its partner lists each pair once.
        for (int u = 0; u < int(split.size()); ++u) {
            if (split[std::size_t(u)] == kAllein)
                einzelne.push_back(u);
            else if (split[std::size_t(u)] > u)
                paare.emplace_back(u, split[std::size_t(u)]);
        }
        // Shuffled so that pairs and singles land in random groups; verbessern then works on the
        // opponents this gives.
        mischen(paare);
        mischen(einzelne);
        std::vector<int> sitz(m_aufbau.plaetze.size(), 0);
        // Needs as many pairs as groups of two and as many singles as groups of one, which the
        // split was searched for; larger groups never reach here.
        for (const std::vector<int>& gruppe : gruppen) {
            if (gruppe.size() == 2) {
                sitz[std::size_t(gruppe[0])] = paare.back().first;
                sitz[std::size_t(gruppe[1])] = paare.back().second;
                paare.pop_back();
            } else {
                sitz[std::size_t(gruppe[0])] = einzelne.back();
                einzelne.pop_back();
            }
        }
        return sitz;
    }

    // Sums earlier counts over every pair now sharing a row (partners) and every top-bottom pair
    // of a table with both rows filled (opponents); in singles the opponents are the first aim and
    // the second part stays 0.
    Kosten kosten(const std::vector<int>& sitz) const
    {
        long long partner = 0;
        long long gegner = 0;
        for (const Aufbau::Seite& seite : m_aufbau.seiten)
            for (std::size_t p = 0; p < seite.sitze.size(); ++p)
                for (std::size_t q = p + 1; q < seite.sitze.size(); ++q)
                    partner += m_partner(sitz[std::size_t(seite.sitze[p])],
                                         sitz[std::size_t(seite.sitze[q])]);
        for (const Aufbau::Tisch& tisch : m_aufbau.tische) {
            if (tisch.oben < 0 || tisch.unten < 0)
                continue;
            for (const int a : m_aufbau.seiten[std::size_t(tisch.oben)].sitze)
                for (const int b : m_aufbau.seiten[std::size_t(tisch.unten)].sitze)
                    gegner += m_gegner(sitz[std::size_t(a)], sitz[std::size_t(b)]);
        }
        return m_doppel ? Kosten{partner, gegner} : Kosten{gegner, 0};
    }

    // Fewer repeated opponents by swapping players or whole sides, never giving up anything
    // of the first aim. With `gruppenFest` the pairs stay together (only sides move).
    void verbessern(std::vector<int>& sitz, bool gruppenFest) const
    {
        const int seiten = int(m_aufbau.seiten.size());
        const int sitze = int(sitz.size());
        // Singles have no second aim to improve, and with one side no swap can change an opponent.
        if (!m_doppel || seiten < 2)
            return;
        Kosten jetzt = kosten(sitz);
        // Tries end after a long run without a gain; moves that keep the cost still walk on,
        // so that seatings of equal cost are all reached.
        const int geduld = 300 + 30 * sitze;
        // Example: with 8 seats the patience is 300 + 240 = 540 tries without a strict gain.
        int ohneGewinn = 0;
        // The loop also stops once no opponent repeats remain, as nothing can get better.
        for (int versuch = 0; versuch < kTauschversuche && jetzt.dann > 0 && ohneGewinn < geduld;
             ++versuch) {
            ++ohneGewinn;
            std::vector<int> neu = sitz;
            // Swapping two equal-sized sides seat by seat keeps every pair together and so the
            // partner cost; a single swap may split pairs and is only kept if erst does not rise.
            // Picking the same side or seat twice leaves the seating as it is.
            if (gruppenFest || platform::random(2) == 0) {
                const auto& a = m_aufbau.seiten[std::size_t(platform::random(seiten))].sitze;
                const auto& b = m_aufbau.seiten[std::size_t(platform::random(seiten))].sitze;
                // Sides of different size cannot trade, as each must keep its number of seats.
                if (a.size() != b.size())
                    continue;
                for (std::size_t i = 0; i < a.size(); ++i)
                    std::swap(neu[std::size_t(a[i])], neu[std::size_t(b[i])]);
            } else {
                std::swap(neu[std::size_t(platform::random(sitze))],
                          neu[std::size_t(platform::random(sitze))]);
            }
            const Kosten k = kosten(neu);
            if (k < jetzt)
                ohneGewinn = 0;
            // Equal cost is accepted too, so the walk crosses plateaus; only a strict gain resets
            // the patience.
            if (k <= jetzt) {
                sitz = std::move(neu);
                jetzt = k;
            }
        }
    }

private:
    // Held by reference: an Anordnung must not outlive the layout and counters it was built on.
    const Aufbau& m_aufbau;
    const Zaehler& m_partner;
    const Zaehler& m_gegner;
    bool m_doppel;
};

// Player index per place: [table - 1][place], -1 for an empty place.
using Feld = std::vector<std::array<int, kPlaetzeJeTisch>>;

// Bit p is set when place p is filled; the code reads places 0 to 2 as the top row and 3 up as the
// bottom. Example: places 0 and 3 filled give 1 + 8 = 9.
int form(const std::array<int, kPlaetzeJeTisch>& tisch)
{
    int bits = 0;
    for (int p = 0; p < kPlaetzeJeTisch; ++p)
        if (tisch[std::size_t(p)] >= 0)
            bits |= 1 << p;
    return bits;
}

// Moves players between places that are alike for partners and opponents: tables of the
// same shape change their players, the two sides of a table change when they have the same
// shape, and the players of one side change places among them.
void gleichwertigeMischen(Feld& feld)
{
    // Tables of the same shape can swap all their players without changing who shares a row or a
    // table.
    std::vector<int> formen;
    for (const auto& tisch : feld)
        formen.push_back(form(tisch));
    for (std::size_t t = 0; t < feld.size(); ++t) {
        if (std::find(formen.begin(), formen.begin() + std::ptrdiff_t(t), formen[t]) !=
            formen.begin() + std::ptrdiff_t(t))
            continue; // this shape was shuffled with its first table
        std::vector<std::size_t> gleiche;
        for (std::size_t u = t; u < feld.size(); ++u)
            if (formen[u] == formen[t])
                gleiche.push_back(u);
        // Fisher-Yates shuffle over the tables of this shape only.
        for (int i = int(gleiche.size()) - 1; i > 0; --i)
            std::swap(feld[gleiche[std::size_t(i)]],
                      feld[gleiche[std::size_t(platform::random(i + 1))]]);
    }
    for (auto& tisch : feld) {
        const int bits = form(tisch);
        // Rows with the same filled places can trade players: for bits 9, 9 & 7 = 1 equals 9 >> 3
        // = 1.
        if ((bits & 7) == (bits >> 3) && platform::random(2) == 1)
            for (int p = 0; p < 3; ++p)
                std::swap(tisch[std::size_t(p)], tisch[std::size_t(p + 3)]);
        // Within a row only which filled place a player takes changes; empty places stay empty.
        for (int reihe = 0; reihe < 2; ++reihe) {
            std::vector<int> belegt;
            for (int p = 3 * reihe; p < 3 * reihe + 3; ++p)
                if (tisch[std::size_t(p)] >= 0)
                    belegt.push_back(p);
            std::vector<int> spieler;
            for (const int p : belegt)
                spieler.push_back(tisch[std::size_t(p)]);
            mischen(spieler);
            for (std::size_t i = 0; i < belegt.size(); ++i)
                tisch[std::size_t(belegt[i])] = spieler[i];
        }
    }
}

// The pairs of `a` and `b` (of `a` alone when `innen`) that met before, as players.
void wiederholt(const Zaehler& z, const std::vector<int>& a, const std::vector<int>& b, bool innen,
                std::vector<std::pair<int, int>>& paare)
{
    // With `innen`, `a` and `b` are the same row, so starting j at i + 1 counts each pair once and
    // no player with itself.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = innen ? i + 1 : 0; j < b.size(); ++j)
            if (z(a[i], b[j]) > 0)
                paare.emplace_back(a[i], b[j]);
}

// The seating of `feld` on the tables of `gezogen`, every place set anew.
FaireRunde ergebnis(const Tischbelegung& gezogen, const Feld& feld, const Aufbau& aufbau,
                    const Zaehler& partner, const Zaehler& gegner, bool doppel)
{
    FaireRunde runde;
    runde.belegung = gezogen;
    std::vector<std::pair<int, int>> partnerWieder;
    std::vector<std::pair<int, int>> gegnerWieder;
    // Every place is written, empty ones with an empty name, so nothing of `gezogen` is left over.
    for (int t = 0; t < int(feld.size()); ++t) {
        std::vector<int> oben, unten;
        for (int p = 0; p < kPlaetzeJeTisch; ++p) {
            const int spieler = feld[std::size_t(t)][std::size_t(p)];
            if (spieler < 0) {
                runde.belegung.setName(t + 1, Platz(p), {});
                continue;
            }
            runde.belegung.setName(t + 1, Platz(p), aufbau.namen[std::size_t(spieler)]);
            (p < 3 ? oben : unten).push_back(spieler);
        }
        wiederholt(partner, oben, oben, true, partnerWieder);
        wiederholt(partner, unten, unten, true, partnerWieder);
        wiederholt(gegner, oben, unten, false, gegnerWieder);
    }
    // Only repeats of the first aim are named; in doubles opponent repeats are only counted.
    for (const auto& [a, b] : doppel ? partnerWieder : gegnerWieder)
        runde.wiederholteNamen.append({aufbau.namen[std::size_t(a)], aufbau.namen[std::size_t(b)]});
    runde.wiederholtePaare = int(runde.wiederholteNamen.size());
    runde.wiederholteGegner = doppel ? int(gegnerWieder.size()) : 0;
    return runde;
}

} // namespace

FaireRunde faireBelegung(const Tischbelegung& belegung, std::int32_t spielmodus,
                         const QList<Runde>& runden)
{
    const Aufbau aufbau = aufbauLesen(belegung);
    const int n = int(aufbau.namen.size());
    const bool doppel = spielmodus == kDoppel;
    Zaehler partner(n);
    Zaehler gegner(n);
    // The counters are indexed by player index, which is the seat the player was drawn to.
    verlaufZaehlen(aufbau.namen, runden, partner, gegner);

    // The seating as drawn, as a start and for the case nothing is to be chosen.
    Feld feld(aufbau.tische.size());
    for (auto& tisch : feld)
        tisch.fill(-1);
    // sitz[seat] = player; the identity keeps the draw.
    std::vector<int> sitz(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s)
        sitz[std::size_t(s)] = s;

    const Anordnung anordnung(aufbau, partner, gegner, doppel);
    const std::vector<std::vector<int>> gruppen = anordnung.gruppen();
    // The pair search models only groups of one or two: a doubles side of three, or a singles
    // table of three or more, keeps the draw as it is, unshuffled.
    const bool waehlbar = n >= 2 && std::all_of(gruppen.begin(), gruppen.end(),
                                                [](const auto& g) { return g.size() <= 2; });
    if (waehlbar) {
        const int paare = int(std::count_if(gruppen.begin(), gruppen.end(),
                                            [](const auto& g) { return g.size() == 2; }));
        const int einzelne = int(gruppen.size()) - paare;
        // Not const, since vorausWaehlen adds splits to it and takes them out again while looking
        // ahead.
        Zaehler& erstes = doppel ? partner : gegner;

        // The split with the fewest repeats; the first without any ends the search.
        long schritte = kSuchschritte;
        std::vector<int> bester;
        Aufteilung suche(erstes, n, paare, einzelne, schritte, true);
        // Lowering grenze to one below each hit makes every later hit strictly cheaper, e.g. 3,
        // then 1, then 0; a cost of 0 cannot be beaten and stops the search.
        suche.treffer = [&](int summe) {
            bester = suche.partner;
            suche.grenze = summe - 1;
            return summe == 0;
        };
        suche.suchen();

        std::vector<std::vector<int>> kandidaten;
        if (!bester.empty())
            kandidaten.push_back(bester);
        bool vorausGewaehlt = false;
        // grenze is -1 only after a zero-cost split was found; the look-ahead needs every player
        // in a pair, and its candidates replace the single best split.
        if (suche.grenze == -1 && einzelne == 0 && n <= kVorausHoechstensSpieler) {
            kandidaten = vorausWaehlen(erstes, n, paare);
            vorausGewaehlt = true;
        }

        // Each candidate is seated and improved and the cheapest seating wins; with no candidate
        // the draw stays.
        Kosten besteKosten{LLONG_MAX, LLONG_MAX};
        for (const std::vector<int>& split : kandidaten) {
            std::vector<int> versuch = anordnung.verteilen(split, gruppen);
            anordnung.verbessern(versuch, vorausGewaehlt);
            if (const Kosten k = anordnung.kosten(versuch); k < besteKosten) {
                besteKosten = k;
                sitz = std::move(versuch);
            }
        }
    }

    // Writes each player onto the place of the seat they were given.
    for (int s = 0; s < n; ++s) {
        const Sitzplatz platz = aufbau.plaetze[std::size_t(s)];
        feld[std::size_t(platz.tisch - 1)][std::size_t(platz.platz)] = sitz[std::size_t(s)];
    }
    if (waehlbar)
        gleichwertigeMischen(feld);
    return ergebnis(belegung, feld, aufbau, partner, gegner, doppel);
}

QString wiederholungsMeldung(const FaireRunde& runde, std::int32_t spielmodus)
{
    if (runde.wiederholteNamen.isEmpty())
        return {};
    const bool doppel = spielmodus == kDoppel;
    const QString zwischen = doppel ? QStringLiteral(" + ") : QStringLiteral(" gegen ");
    QStringList genannt;
    // Names at most kHoechstensGenanntePaare pairs, with names trimmed.
    for (const auto& [a, b] : runde.wiederholteNamen.first(
             std::min(runde.wiederholteNamen.size(), qsizetype(kHoechstensGenanntePaare))))
        genannt << a.trimmed() + zwischen + b.trimmed();
    QString liste = genannt.join(QStringLiteral(", "));
    // Example: 6 repeats name 4 and add " und 2 weitere Paare"; 5 add " und 1 weiteres Paar".
    if (const qsizetype weitere = runde.wiederholteNamen.size() - genannt.size(); weitere == 1)
        liste += QStringLiteral(" und 1 weiteres Paar");
    else if (weitere > 1)
        liste += QStringLiteral(" und %1 weitere Paare").arg(weitere);
    return QStringLiteral("Neue Partner: Ohne Wiederholung ging es nicht mehr.\nHeute schon %1: "
                          "%2.")
        .arg(doppel ? QStringLiteral("zusammen") : QStringLiteral("gegeneinander"), liste);
}
