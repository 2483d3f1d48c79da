#pragma once

// The search for pairs of players who have not yet played together: the seating of fair
// rounds splits the players with it, looking ahead where the evening allows.
#include "platform/base/random.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace paarsuche
{

constexpr int kFrei = -2;   // not yet placed in the search
constexpr int kAllein = -1; // alone in a group of one

template <class T> void mischen(std::vector<T>& werte)
{
    for (int i = int(werte.size()) - 1; i > 0; --i)
        std::swap(werte[std::size_t(i)], werte[std::size_t(platform::random(i + 1))]);
}

// How often two players met, by player index.
class Zaehler
{
public:
    explicit Zaehler(int n) : m_n(n), m_werte(std::size_t(n) * std::size_t(n), 0) {}
    int operator()(int a, int b) const { return m_werte[index(a, b)]; }
    void dazu(int a, int b, int anzahl)
    {
        m_werte[index(a, b)] += anzahl;
        m_werte[index(b, a)] += anzahl;
    }

private:
    std::size_t index(int a, int b) const
    {
        return std::size_t(a) * std::size_t(m_n) + std::size_t(b);
    }
    int m_n;
    std::vector<int> m_werte;
};

// Splits the players into pairs and players on their own, as many of each as the seating has
// groups of two and of one, with the cost of a pair from `kosten`. Calls `treffer` for every
// split whose cost stays within `grenze` (which `treffer` may lower) until it returns true
// or the steps run out. With `zufaellig` the choices are tried in a random order.
struct Aufteilung {
    const Zaehler& kosten;
    int paare = 0;
    int einzelne = 0;
    long& schritte;
    bool zufaellig = false;
    int grenze = INT_MAX;
    std::vector<int> reihe;
    std::vector<int> partner; // kAllein, kFrei or the partner's index
    std::function<bool(int)> treffer;

    Aufteilung(const Zaehler& k, int n, int zweier, int einer, long& budget, bool zufall);
    bool suchen() { return weiter(0, 0); }

private:
    bool weiter(std::size_t pos, int summe);
};

// Adds `anzahl` to the count of every pair of the split (-1 takes a split back out).
void paareEintragen(Zaehler& z, const std::vector<int>& partner, int anzahl);

// Among all splits into `paare` pairs without a repeat, those after which the most further
// rounds can go without one; a few of them, picked at random.
std::vector<std::vector<int>> vorausWaehlen(Zaehler& z, int n, int paare);

} // namespace paarsuche
