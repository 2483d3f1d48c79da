/*
 * Forks a child that saves version 1 and then version 0 of one kind of file, over and over, and
 * kills it with SIGKILL after a random delay. After each kill it checks that every file still
 * equals one of the two reference versions recorded just before. `artFuer` maps each name in
 * `kArten` to the files that kind writes and the lambda that saves it, and the data function pairs
 * each kind with a disk row and a tmpfs row. `initTestCase` looks for a tmpfs before any row runs.
 * Each row points the data folder and working directory at a fresh folder, and `cleanupTestCase`
 * restores both and prints the counts gathered in `m_zaehlungen`.
 */
#include "appearance/ui/stilwahl.h"
#include "common/testsupport.h"
#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/logic/spielabend.h"
#include "draw/logic/tischdatei.h"
#include "grid/logic/filtergridmodel.h"
#include "platform/base/datafolder.h"
#include "platform/base/filecopy.h"
#include "platform/base/savefile.h"
#include "platform/base/typedfile.h"
#include "players/logic/adressverwaltung.h"
#include "players/logic/auswahlpaar.h"
#include "players/logic/auswahlregeln.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

// A save killed (SIGKILL) at a random moment leaves every file byte for byte as it was or as
// it was to become, on the machine's disk and on a tmpfs. A child process saves two versions
// of one kind of file in turn until it is killed. ZORBEL_KILLS sets the kills per kind.

namespace
{

// Compared with `statfs`'s `f_type` to recognise a tmpfs.
constexpr long kTmpfsMagic = 0x01021994;

int killsPerKind()
{
    const int n = qEnvironmentVariableIntValue("ZORBEL_KILLS");
    // An unset, non-numeric (read as 0) or negative value falls back to 30 kills.
    return n > 0 ? n : 30;
}

// One kind of save: `speichern(v)` stores version 0 or 1; `dateien` are the files it writes.
struct Art {
    QStringList dateien;
    // Runs in the parent to record the references and in the child to be killed; each lambda calls
    // `_exit(3)` on failure, so the parent sees a normal exit instead of SIGKILL.
    std::function<void(int)> speichern;
};

const QStringList kTeilnehmer = {"Anna Alt", "Bert Bunt", "Carl Cord", "Dora Dorn"};

QList<TAdressRec> teilnehmerAdressen()
{
    QList<TAdressRec> adressen;
    for (const QString& t : kTeilnehmer) {
        AdressFelder f;
        f.vorname = t.section(QLatin1Char(' '), 0, 0);
        f.name = t.section(QLatin1Char(' '), 1);
        adressen.append(adresseAusFeldern(f));
    }
    return adressen;
}

// The version is part of every name, so the two versions always differ; `namen(1, 2)` gives
// "Spieler 0 Fassung 1" and "Spieler 1 Fassung 1".
QStringList namen(int v, int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste << QStringLiteral("Spieler %1 Fassung %2").arg(i).arg(v);
    return liste;
}

// Version v of an evening: 300 or 600 rounds at 6 tables, the option off or on.
Spielabend abendFassung(int v)
{
    Spielabend abend;
    abend.neuePartner = v == 1;
    const QStringList n = namen(v, 36);
    // Version 0 has 300 rounds and version 1 has 600, each a second apart; name i goes to table 1
    // + i / 6, seat i % 6, so the 36 names fill 6 tables of 6.
    for (int r = 0; r < 300 * (v + 1); ++r) {
        Runde runde{QDateTime(QDate(2025, 3, 14), QTime(19, 0)).addSecs(r), v, Tischbelegung(6)};
        for (int i = 0; i < n.size(); ++i)
            runde.belegung.setName(1 + i / 6, Platz(i % 6), n[i]);
        abend.runden.append(runde);
    }
    return abend;
}

Art artFuer(const QString& name)
{
    if (name == "settings")
        return {{"Zorbeln.opt"}, [](int v) {
                    Optionen.SicherungsPfad.set(v ? QStringLiteral("/neu")
                                                  : QStringLiteral("/alt"));
                    Optionen.DruckGroesse = 10 + v;
                    // `_exit` ends the child at once, without exit handlers, and the parent
                    // reports it as a failed save.
                    if (!optionen_speichern())
                        _exit(3);
                }};
    if (name == "participants")
        return {{"Adressen.adr"}, [](int v) {
                    QList<TAdressRec> adressen = teilnehmerAdressen();
                    // Version 0 adds 200 copies of the first address and version 1 adds 400, so
                    // the two files differ in size as well as content.
                    for (int i = 0; i < 200 * (v + 1); ++i)
                        adressen.append(teilnehmerAdressen().first());
                    if (!adressenSchreiben(adressen))
                        _exit(3);
                }};
    if (name == "selection pair")
        return {{kAuswahlDateiNichtGewaehlt, kAuswahlDateiGewaehlt}, [](int v) {
                    // The versions swap Bert Bunt and Carl Cord between the two sides; each
                    // version on its own names all four participants once.
                    const QStringList links = v ? QStringList{"Anna Alt", "Carl Cord"}
                                                : QStringList{"Anna Alt", "Bert Bunt"};
                    const QStringList rechts = v ? QStringList{"Bert Bunt", "Dora Dorn"}
                                                 : QStringList{"Carl Cord", "Dora Dorn"};
                    if (!auswahlSchreiben(auswahldatei1(), links) ||
                        !auswahlSchreiben(auswahldatei2(), rechts))
                        _exit(3);
                }};
    if (name == "table file")
        return {{tischdateiName(6)}, [](int v) {
                    int i = 0;
                    for (TischSlot& slot : tischRecord(6))
                        slot.set(namen(v, 36).at(i++));
                    if (!tischSpeichern(6))
                        _exit(3);
                }};
    if (name == "pool")
        return {{kPoolDatei, kAuswahlDateiGewaehlt}, [](int v) {
                    if (!auswahlSchreiben(auswahldatei2(), namen(v, 40 + v)) || !StrList().found())
                        _exit(3);
                }};
    if (name == "style file")
        return {{"Styledat.txt"}, [](int v) {
                    Stilname =
                        v ? QStringLiteral("Emerald Light Slate") : QStringLiteral("Windows");
                    if (!style_speichern())
                        _exit(3);
                }};
    if (name == "grid file")
        return {{"Gitter.dat"}, [](int v) {
                    grid::FilterGridModel g;
                    g.SetColCount(3);
                    g.SetRowCount(50 + v);
                    for (int r = 0; r < g.RowCount(); ++r)
                        for (int c = 0; c < 3; ++c)
                            g.SetCells(c, r, QStringLiteral("%1-%2-%3").arg(v).arg(r).arg(c));
                    g.SetFileName(platform::dataFile(QStringLiteral("Gitter.dat")));
                    g.ModiDaten_True();
                    if (!g.SaveToFile(true, 0))
                        _exit(3);
                }};
    if (name == "evening file")
        return {{kSpielabendDatei}, [](int v) {
                    // Built on the parent's first save, before any fork, so each child inherits
                    // both evenings instead of rebuilding them.
                    static const Spielabend abende[2] = {abendFassung(0), abendFassung(1)};
                    if (!spielabendSpeichern(abende[v]))
                        _exit(3);
                }};
    // The backup copy: two sources copied in turn over one target.
    return {{"Sicherung.adr"}, [](int v) {
                // Each row writes these sources before saving: 300 KiB of 'a' and 200 KiB of 'b'.
                const QString quelle = platform::dataFile(v ? "quelle1.dat" : "quelle0.dat");
                if (!platform::copyFileReplacing(quelle, platform::dataFile("Sicherung.adr")).ok)
                    _exit(3);
            }};
}

const QStringList kArten = {"settings",   "participants", "selection pair", "table file", "pool",
                            "style file", "grid file",    "evening file",   "backup copy"};

QByteArray dateiInhalt(const QString& name)
{
    return readFileBytes(platform::dataFile(name));
}

} // namespace

class TestAbbruch : public QObject
{
    Q_OBJECT
private:
    // `m_platte` holds the disk folders; `m_tmpfsOrt` is only a mount point when running as root.
    QTemporaryDir m_platte;
    QTemporaryDir m_tmpfsOrt;
    QString m_tmpfs; // empty when no tmpfs can be had
    // Set only when `mitTmpfs` mounted the tmpfs itself, so cleanup unmounts nothing it did not
    // mount.
    bool m_eingehaengt = false;
    QString m_vorherOrdner;
    QString m_vorherArbeit;
    struct Zaehlung {
        QString wo;
        int kills = 0;
        int neu = 0;   // kills after which the files held the new version
        int reste = 0; // stray temporary files cleared away
    };
    QList<Zaehlung> m_zaehlungen;

    void mitTmpfs();

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
};

// As root, mounts a 64 MiB tmpfs on `m_tmpfsOrt`. Otherwise it uses /dev/shm when that is a
// writable tmpfs. Failing both, `m_tmpfs` stays empty and the tmpfs rows are skipped.
void TestAbbruch::mitTmpfs()
{
    if (::geteuid() == 0 && m_tmpfsOrt.isValid() &&
        ::mount("tmpfs", QFile::encodeName(m_tmpfsOrt.path()).constData(), "tmpfs", 0,
                "size=64m") == 0) {
        m_eingehaengt = true;
        m_tmpfs = m_tmpfsOrt.path();
        return;
    }
    // Without the right to mount, the system's shared-memory folder is a tmpfs on most systems.
    struct statfs info {
    };
    if (::statfs("/dev/shm", &info) == 0 && long(info.f_type) == kTmpfsMagic &&
        ::access("/dev/shm", W_OK) == 0)
        m_tmpfs = QStringLiteral("/dev/shm");
}

void TestAbbruch::initTestCase()
{
    QVERIFY(m_platte.isValid());
    m_vorherOrdner = Datenordner;
    m_vorherArbeit = QDir::currentPath();
    mitTmpfs();
    qInfo("disk: %s; tmpfs: %s%s", qPrintable(m_platte.path()),
          m_tmpfs.isEmpty() ? "none" : qPrintable(m_tmpfs), m_eingehaengt ? " (mounted)" : "");
}

void TestAbbruch::cleanupTestCase()
{
    platform::setDataFolder(m_vorherOrdner);
    QDir::setCurrent(m_vorherArbeit);
    if (m_eingehaengt)
        ::umount(QFile::encodeName(m_tmpfs).constData());
    for (const Zaehlung& z : m_zaehlungen)
        qInfo("%s: %d kills, %d left the new version, %d stray temporary files cleared",
              qPrintable(z.wo), z.kills, z.neu, z.reste);
}

void TestAbbruch::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("tmpfs");
    for (const QString& art : kArten) {
        QTest::addRow("%s on disk", qPrintable(art)) << art << false;
        QTest::addRow("%s on tmpfs", qPrintable(art)) << art << true;
    }
}

void TestAbbruch::killedSaveLeavesOldOrNew()
{
    QFETCH(QString, art);
    QFETCH(bool, tmpfs);
    if (tmpfs && m_tmpfs.isEmpty())
        QSKIP("No tmpfs: not root (cannot mount one) and /dev/shm is no writable tmpfs.");
    // A folder per row, so files left by one kind cannot mix with another's.
    QTemporaryDir ordner((tmpfs ? m_tmpfs : m_platte.path()) + QStringLiteral("/kill-XXXXXX"));
    QVERIFY(ordner.isValid());
    platform::setDataFolder(ordner.path());
    QDir::setCurrent(ordner.path());
    // An address file is laid down for every kind; only the participants kind, which rewrites that
    // file itself, may fail this write without failing the row.
    QVERIFY(platform::saveRecords(adressdateiPfad(), teilnehmerAdressen()) ||
            art == "participants");
    QVERIFY(writeFileBytes(platform::dataFile("quelle0.dat"), QByteArray(300 * 1024, 'a')));
    QVERIFY(writeFileBytes(platform::dataFile("quelle1.dat"), QByteArray(200 * 1024, 'b')));

    const Art a = artFuer(art);
    // The two versions as the program writes them.
    QList<QByteArray> fassung[2];
    // Version 1 is saved first and version 0 last, so the folder ends in version 0, the state the
    // child starts from. `fassung[v]` keeps the files in `a.dateien` order.
    for (int v : {1, 0}) {
        a.speichern(v);
        for (const QString& datei : a.dateien)
            fassung[v] << dateiInhalt(datei);
    }
    // With equal versions, the old-or-new check could not fail and would prove nothing.
    QVERIFY(fassung[0] != fassung[1]);
    // Snapshot of the file names, hidden ones included; it is compared after each kill once the
    // temporary files are cleared.
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);

    Zaehlung z{QString::fromLatin1(QTest::currentDataTag())};
    for (int k = 0; k < killsPerKind(); ++k) {
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The child never leaves this loop; only SIGKILL or a failed save (`_exit(3)`) ends
            // it.
            for (;;) {
                a.speichern(1);
                a.speichern(0);
            }
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(40000)));
        ::kill(kind, SIGKILL);
        int status = 0;
        // The delay before the kill is drawn from 0 to 39 999 µs; `waitpid` also reaps the child
        // before its files are read.
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                 "the saving child stopped by itself: a save failed");
        ++z.kills;
        // Only the first file decides whether a kill counts as new; the other files may hold
        // either version.
        z.neu += dateiInhalt(a.dateien.first()) == fassung[1].first() ? 1 : 0;
        for (qsizetype d = 0; d < a.dateien.size(); ++d) {
            const QByteArray jetzt = dateiInhalt(a.dateien[d]);
            QVERIFY2(jetzt == fassung[0][d] || jetzt == fassung[1][d],
                     qPrintable(a.dateien[d] + QStringLiteral(" is neither old nor new")));
        }
        if (art == "selection pair") {
            // Out of step or not: every participant is shown once.
            const AuswahlPaar paar = auswahlPaarLaden();
            QStringList alle = paar.links + paar.rechts;
            alle.sort();
            QCOMPARE(alle, kTeilnehmer);
        }
        // What a start would find and clear away: the program's own temporary files only.
        z.reste += platform::removeTemporarySaveFiles(ordner.path());
        QStringList danach = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(danach, vorher);
    }
    m_zaehlungen << z;
    // Reached only when every kill passed, since a failed check returns early and the row's counts
    // are then not recorded.
    QCOMPARE(z.kills, killsPerKind());
}

QTEST_MAIN(TestAbbruch)
#include "tst_abbruch.moc"
