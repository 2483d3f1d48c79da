// "Neue Partner": the arrangement of the drawn players that avoids earlier partners.
#include "draw/logic/faire_runden.h"
#include "draw/logic/ziehung.h"
#include "platform/base/random.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace
{

using Paar = std::pair<QString, QString>;

Paar paar(QString a, QString b)
{
    if (b < a)
        std::swap(a, b);
    return {a, b};
}

QStringList seite(const Tischbelegung& b, int t, bool oben)
{
    QStringList namen;
    for (int p = oben ? 0 : 3; p < (oben ? 3 : 6); ++p)
        if (!b.name(t, Platz(p)).isEmpty())
            namen << b.name(t, Platz(p));
    return namen;
}

// Partners (same side) or opponents (top against bottom) of a seating, counted by the test
// itself from the places.
QList<Paar> paareVon(const Tischbelegung& b, bool partner)
{
    QList<Paar> paare;
    for (int t = 1; t <= b.tische(); ++t) {
        const QStringList oben = seite(b, t, true);
        const QStringList unten = seite(b, t, false);
        if (partner) {
            for (const QStringList& s : {oben, unten})
                for (int i = 0; i < s.size(); ++i)
                    for (int j = i + 1; j < s.size(); ++j)
                        paare << paar(s[i], s[j]);
        } else {
            for (const QString& a : oben)
                for (const QString& u : unten)
                    paare << paar(a, u);
        }
    }
    return paare;
}

QStringList namenVon(const Tischbelegung& b)
{
    QStringList namen;
    for (int t = 1; t <= b.tische(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (!b.name(t, Platz(p)).isEmpty())
                namen << b.name(t, Platz(p));
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A plain seating of n players as the draw fills it (seat k -> player k), last table repaired.
Tischbelegung gezogen(Tischanzahl tische, std::int32_t modus, int n)
{
    Tischbelegung b(tische);
    for (int k = 0; k < std::min(n, sitzanzahl(tische, modus)); ++k) {
        const Sitzplatz s = sitzplatz(k, modus);
        b.setName(s.tisch, s.platz, QStringLiteral("Spieler %1").arg(k + 1));
    }
    if (modus == kDoppel) {
        const int t = tische.zahl();
        if (b.name(t, Platz::UntenLinks).isEmpty()) {
            b.setName(t, Platz::ObenMitte, b.name(t, Platz::ObenLinks));
            b.setName(t, Platz::ObenLinks, {});
        }
        if (b.name(t, Platz::UntenRechts).isEmpty()) {
            b.setName(t, Platz::UntenMitte, b.name(t, Platz::ObenRechts));
            b.setName(t, Platz::ObenRechts, {});
        }
    }
    return b;
}

// The filled places, as a pattern: which places hold somebody.
QString muster(const Tischbelegung& b)
{
    QString m;
    for (int t = 1; t <= b.tische(); ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            m += b.name(t, Platz(p)).isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
    return m;
}

struct Abend {
    QList<Runde> runden;
    QList<FaireRunde> ergebnisse;
};

// Plays `anzahl` rounds of one evening with the same players.
Abend abendSpielen(Tischanzahl tische, std::int32_t modus, int n, int anzahl)
{
    Abend abend;
    const Tischbelegung start = gezogen(tische, modus, n);
    for (int r = 0; r < anzahl; ++r) {
        const FaireRunde runde = faireBelegung(start, modus, abend.runden);
        abend.ergebnisse << runde;
        abend.runden << Runde{QDateTime(QDate(2025, 3, 14), QTime(19, r)), modus, runde.belegung};
    }
    return abend;
}

// How many pairs of round `r` were already pairs in an earlier round.
int wiederholungen(const Abend& abend, int r, bool partner)
{
    QSet<Paar> frueher;
    for (int i = 0; i < r; ++i)
        for (const Paar& p : paareVon(abend.runden[i].belegung, partner))
            frueher.insert(p);
    int anzahl = 0;
    for (const Paar& p : paareVon(abend.runden[r].belegung, partner))
        anzahl += frueher.contains(p) ? 1 : 0;
    return anzahl;
}

// Within `sigma` standard deviations of a binomial count.
bool imRahmen(int beobachtet, int versuche, double p, double sigma = 5.0)
{
    const double erwartet = versuche * p;
    return std::abs(beobachtet - erwartet) <= sigma * std::sqrt(versuche * p * (1 - p));
}

} // namespace

class TestFaireRunden : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyRoundKeepsThePlayersAndThePlaces_data();
    void everyRoundKeepsThePlayersAndThePlaces();
    void eightPlayersGoSevenRoundsWithoutARepeatedPartner_data();
    void eightPlayersGoSevenRoundsWithoutARepeatedPartner();
    void fourPlayersRepeatAsLittleAsPossibleAndSaySo();
    void singlesAvoidRepeatedOpponents();
    void messageNamesAFewPairsAndCountsTheRest_data();
    void messageNamesAFewPairsAndCountsTheRest();
    void playersOfOneStoredNameCountAsOne();
    void secondAimIsFewerRepeatedOpponents();
    void fixedSeedGivesTheSameSeating();
    void noPlayerIsFavoured_data();
    void noPlayerIsFavoured();
};

void TestFaireRunden::everyRoundKeepsThePlayersAndThePlaces_data()
{
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("spieler");
    QTest::newRow("2 tables doubles full") << 2 << int(kDoppel) << 8;
    QTest::newRow("2 tables doubles 7 (one against two)") << 2 << int(kDoppel) << 7;
    QTest::newRow("2 tables doubles 6 (singles game)") << 2 << int(kDoppel) << 6;
    QTest::newRow("2 tables doubles 5 (one alone)") << 2 << int(kDoppel) << 5;
    QTest::newRow("3 tables doubles 6 (table 2 top only)") << 3 << int(kDoppel) << 6;
    QTest::newRow("6 tables doubles 23") << 6 << int(kDoppel) << 23;
    QTest::newRow("3 tables singles 5") << 3 << int(kEinzel) << 5;
    QTest::newRow("6 tables singles 12") << 6 << int(kEinzel) << 12;
}

void TestFaireRunden::everyRoundKeepsThePlayersAndThePlaces()
{
    QFETCH(int, tische);
    QFETCH(int, modus);
    QFETCH(int, spieler);
    const Tischanzahl anzahl = Tischanzahl::aus(tische).value();
    platform::setRandSeed(7);
    const Tischbelegung start = gezogen(anzahl, modus, spieler);
    const Abend abend = abendSpielen(anzahl, modus, spieler, 6);
    for (const Runde& runde : abend.runden) {
        QCOMPARE(muster(runde.belegung), muster(start));
        QCOMPARE(namenVon(runde.belegung), namenVon(start));
    }
    for (int r = 0; r < abend.runden.size(); ++r)
        QCOMPARE(abend.ergebnisse[r].wiederholtePaare, wiederholungen(abend, r, modus == kDoppel));
}

void TestFaireRunden::eightPlayersGoSevenRoundsWithoutARepeatedPartner_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

// Five rounds always exist; the look-ahead reaches the seven rounds of a complete schedule,
// after which every partner is taken.
void TestFaireRunden::eightPlayersGoSevenRoundsWithoutARepeatedPartner()
{
    QFETCH(quint32, seed);
    platform::setRandSeed(seed);
    const Abend abend = abendSpielen(2, kDoppel, 8, 8);
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(wiederholungen(abend, r, true), 0);
        QCOMPARE(abend.ergebnisse[r].wiederholtePaare, 0);
        QVERIFY(wiederholungsMeldung(abend.ergebnisse[r], kDoppel).isEmpty());
    }
    QCOMPARE(abend.ergebnisse[7].wiederholtePaare, 4);
}

void TestFaireRunden::fourPlayersRepeatAsLittleAsPossibleAndSaySo()
{
    platform::setRandSeed(11);
    const Abend abend = abendSpielen(2, kDoppel, 4, 4);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(abend.ergebnisse[r].wiederholtePaare, 0);
    // All three ways of pairing four players are used up: any fourth round repeats both pairs.
    QCOMPARE(abend.ergebnisse[3].wiederholtePaare, 2);
    QCOMPARE(wiederholungen(abend, 3, true), 2);
    // Both pairs named, table side by table side, as they sit.
    const Tischbelegung& b = abend.runden[3].belegung;
    QCOMPARE(wiederholungsMeldung(abend.ergebnisse[3], kDoppel),
             "Neue Partner: Ohne Wiederholung ging es nicht mehr.\nHeute schon zusammen: " +
                 seite(b, 1, true).join(" + ") + ", " + seite(b, 1, false).join(" + ") + ".");
}

void TestFaireRunden::singlesAvoidRepeatedOpponents()
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        platform::setRandSeed(seed);
        const Abend abend = abendSpielen(4, kEinzel, 8, 7);
        for (int r = 0; r < 7; ++r)
            QCOMPARE(wiederholungen(abend, r, false), 0);
    }
    platform::setRandSeed(3);
    const Abend kurz = abendSpielen(2, kEinzel, 4, 4);
    QCOMPARE(kurz.ergebnisse[3].wiederholtePaare, 2);
    const Tischbelegung& b = kurz.runden[3].belegung;
    auto tisch = [&](int t) {
        return b.name(t, Platz::ObenMitte) + " gegen " + b.name(t, Platz::UntenMitte);
    };
    QCOMPARE(wiederholungsMeldung(kurz.ergebnisse[3], kEinzel),
             "Neue Partner: Ohne Wiederholung ging es nicht mehr.\nHeute schon gegeneinander: " +
                 tisch(1) + ", " + tisch(2) + ".");
}

void TestFaireRunden::messageNamesAFewPairsAndCountsTheRest_data()
{
    QTest::addColumn<int>("paare");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("text");
    const QString anfang = QStringLiteral("Neue Partner: Ohne Wiederholung ging es nicht mehr.\n");
    QTest::newRow("none") << 0 << int(kDoppel) << QString();
    QTest::newRow("one pair") << 1 << int(kDoppel)
                              << anfang + "Heute schon zusammen: Anna 1 + Tom 1.";
    QTest::newRow("four pairs, all named")
        << 4 << int(kDoppel)
        << anfang + "Heute schon zusammen: Anna 1 + Tom 1, Anna 2 + Tom 2, Anna 3 + Tom 3, Anna "
                    "4 + Tom 4.";
    QTest::newRow("five pairs: one more")
        << 5 << int(kDoppel)
        << anfang + "Heute schon zusammen: Anna 1 + Tom 1, Anna 2 + Tom 2, Anna 3 + Tom 3, Anna "
                    "4 + Tom 4 und 1 weiteres Paar.";
    QTest::newRow("twelve pairs: eight more")
        << 12 << int(kDoppel)
        << anfang + "Heute schon zusammen: Anna 1 + Tom 1, Anna 2 + Tom 2, Anna 3 + Tom 3, Anna "
                    "4 + Tom 4 und 8 weitere Paare.";
    QTest::newRow("singles") << 2 << int(kEinzel)
                             << anfang + "Heute schon gegeneinander: Anna 1 gegen Tom 1, Anna 2 "
                                         "gegen Tom 2.";
}

// The names come as stored (a leading blank, a long name cut); the message shows them trimmed,
// a handful at most.
void TestFaireRunden::messageNamesAFewPairsAndCountsTheRest()
{
    QFETCH(int, paare);
    QFETCH(int, modus);
    QFETCH(QString, text);
    FaireRunde runde;
    for (int i = 1; i <= paare; ++i)
        runde.wiederholteNamen.append(
            {QStringLiteral(" Anna %1").arg(i), QStringLiteral("Tom %1  ").arg(i)});
    runde.wiederholtePaare = paare;
    QCOMPARE(wiederholungsMeldung(runde, modus), text);
}

// Two participants of one name are one player for the evening: the one "Anna" was Bert's
// partner, so neither "Anna" may be his partner now; only the two Annas together avoid it.
void TestFaireRunden::playersOfOneStoredNameCountAsOne()
{
    Tischbelegung frueher(2);
    frueher.setName(1, Platz::ObenLinks, QStringLiteral("Anna"));
    frueher.setName(1, Platz::ObenRechts, QStringLiteral("Bert"));
    frueher.setName(1, Platz::UntenLinks, QStringLiteral("Carl"));
    frueher.setName(1, Platz::UntenRechts, QStringLiteral("Dora"));
    const QList<Runde> runden{{QDateTime(QDate(2025, 3, 14), QTime(19, 0)), kDoppel, frueher}};
    Tischbelegung jetzt(2);
    jetzt.setName(1, Platz::ObenLinks, QStringLiteral("Anna"));
    jetzt.setName(1, Platz::ObenRechts, QStringLiteral("Bert"));
    jetzt.setName(1, Platz::UntenLinks, QStringLiteral("Anna"));
    jetzt.setName(1, Platz::UntenRechts, QStringLiteral("Carl"));
    for (quint32 seed = 1; seed <= 20; ++seed) {
        platform::setRandSeed(seed);
        const FaireRunde runde = faireBelegung(jetzt, kDoppel, runden);
        QCOMPARE(runde.wiederholtePaare, 0);
        QVERIFY(paareVon(runde.belegung, true).contains(paar("Anna", "Anna")));
    }
}

// 7 players after 3 rounds (one of them alone on a side, so without look-ahead): every seating
// without a repeated partner is checked by brute force for its fewest repeated opponents; the
// search must reach that figure. (With the look-ahead, the choice for later rounds comes first.)
void TestFaireRunden::secondAimIsFewerRepeatedOpponents()
{
    const Tischbelegung start = gezogen(2, kDoppel, 7);
    QList<Sitzplatz> plaetze;
    for (int t = 1; t <= 2; ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (!start.name(t, Platz(p)).isEmpty())
                plaetze << Sitzplatz{t, Platz(p)};
    for (quint32 seed = 1; seed <= 10; ++seed) {
        platform::setRandSeed(seed);
        const Abend abend = abendSpielen(2, kDoppel, 7, 3);
        const FaireRunde runde = faireBelegung(start, kDoppel, abend.runden);
        QSet<Paar> partner, gegner;
        for (const Runde& r : abend.runden) {
            for (const Paar& p : paareVon(r.belegung, true))
                partner.insert(p);
            for (const Paar& p : paareVon(r.belegung, false))
                gegner.insert(p);
        }
        auto zaehle = [](const QSet<Paar>& menge, const QList<Paar>& paare) {
            return int(std::count_if(paare.begin(), paare.end(),
                                     [&](const Paar& p) { return menge.contains(p); }));
        };
        QStringList namen = namenVon(start);
        int wenigste = 100;
        do {
            Tischbelegung b(2);
            for (int k = 0; k < plaetze.size(); ++k)
                b.setName(plaetze[k].tisch, plaetze[k].platz, namen[k]);
            if (zaehle(partner, paareVon(b, true)) == 0)
                wenigste = std::min(wenigste, zaehle(gegner, paareVon(b, false)));
        } while (std::next_permutation(namen.begin(), namen.end()));
        QVERIFY(wenigste < 100);
        QCOMPARE(zaehle(partner, paareVon(runde.belegung, true)), 0);
        QCOMPARE(runde.wiederholteGegner, wenigste);
        QCOMPARE(zaehle(gegner, paareVon(runde.belegung, false)), wenigste);
    }
}

void TestFaireRunden::fixedSeedGivesTheSameSeating()
{
    platform::setRandSeed(42);
    const Abend erster = abendSpielen(6, kDoppel, 24, 4);
    const std::uint32_t danach = platform::randSeed();
    platform::setRandSeed(42);
    const Abend zweiter = abendSpielen(6, kDoppel, 24, 4);
    QCOMPARE(platform::randSeed(), danach);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(zweiter.runden[r].belegung, erster.runden[r].belegung);
    platform::setRandSeed(43);
    QVERIFY(!(abendSpielen(6, kDoppel, 24, 1).runden[0].belegung == erster.runden[0].belegung));
}

void TestFaireRunden::noPlayerIsFavoured_data()
{
    QTest::addColumn<int>("spieler");
    QTest::newRow("8 players") << 8;
    QTest::newRow("7 players (one alone on a side)") << 7;
}

// Over many evenings every player sits on every filled place and with every other player as
// partner equally often, within five standard deviations. Every round of every evening is
// counted: each round seats the same players on the same places anew, so every round gives
// each player the same chances. (Within an evening, partners of one round are avoided in the
// next; that keeps the spread of the partner counts below the binomial one of the bound.)
void TestFaireRunden::noPlayerIsFavoured()
{
    QFETCH(int, spieler);
    constexpr int kAbende = 500;
    constexpr int kRundenJeAbend = 3;
    constexpr int kRunden = kAbende * kRundenJeAbend;
    const Tischbelegung start = gezogen(2, kDoppel, spieler);
    const QStringList namen = namenVon(start);
    QList<Sitzplatz> plaetze;
    for (int t = 1; t <= 2; ++t)
        for (int p = 0; p < kPlaetzeJeTisch; ++p)
            if (!start.name(t, Platz(p)).isEmpty())
                plaetze << Sitzplatz{t, Platz(p)};
    QHash<QString, int> sitz;
    QHash<Paar, int> partner;
    platform::setRandSeed(2025);
    for (int a = 0; a < kAbende; ++a) {
        for (const Runde& r : abendSpielen(2, kDoppel, spieler, kRundenJeAbend).runden) {
            for (const Sitzplatz& s : plaetze)
                ++sitz[r.belegung.name(s) + QString::number(s.tisch) +
                       QString::number(int(s.platz))];
            for (const Paar& p : paareVon(r.belegung, true))
                ++partner[p];
        }
    }
    for (const QString& name : namen)
        for (const Sitzplatz& s : plaetze) {
            const int n =
                sitz.value(name + QString::number(s.tisch) + QString::number(int(s.platz)));
            QVERIFY2(imRahmen(n, kRunden, 1.0 / spieler),
                     qPrintable(QStringLiteral("%1 at %2/%3: %4")
                                    .arg(name)
                                    .arg(s.tisch)
                                    .arg(int(s.platz))
                                    .arg(n)));
        }
    // The chance of one pair being partners: pairs per round / all pairs.
    const int paareJeRunde = int(paareVon(start, true).size());
    const double p = double(paareJeRunde) / (spieler * (spieler - 1) / 2);
    for (int i = 0; i < namen.size(); ++i)
        for (int j = i + 1; j < namen.size(); ++j) {
            const int n = partner.value(paar(namen[i], namen[j]));
            QVERIFY2(imRahmen(n, kRunden, p),
                     qPrintable(QStringLiteral("%1 + %2: %3").arg(namen[i], namen[j]).arg(n)));
        }
}

QTEST_GUILESS_MAIN(TestFaireRunden)
#include "tst_faire_runden.moc"
