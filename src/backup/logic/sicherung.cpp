/*
 * Checks, stores and reads back the backup folder, names date folders, and copies the data files
 * into a backup. A typed folder goes through ordnerPruefen (expand "~", require a full path here,
 * then Windows-1252 and the 80-byte limit); speicherform gives the stored text and
 * gespeicherterSicherungsordner reads it back. Files are chosen by listing a folder once
 * (kopierbareNamen), then filtering each mask with a Dateimaske and sorting ignoring case
 * (treffer). A Kopierlauf caches source listings and cleaned targets for its lifetime, so one
 * object serves one whole run. The drive functions turn a folder probe into a code and a German
 * message.
 */
#include "backup/logic/sicherung.h"

#include "platform/base/cp1252.h"
#include "platform/base/filecopy.h"
#include "platform/base/folderlisting.h"
#include "platform/base/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

const QStringList& datendateiMasken()
{
    // Built on the first call and kept; its order is the copy order of verz_lesen and the order of
    // nichtGesicherteDateien.
    static const QStringList masken = {
        QStringLiteral("*.opt"), QStringLiteral("*.frb"), QStringLiteral("*.adr"),
        QStringLiteral("*.akt"), QStringLiteral("*.dat"), QStringLiteral("*.ti2"),
        QStringLiteral("*.ti3"), QStringLiteral("*.ti4"), QStringLiteral("*.ti5"),
        QStringLiteral("*.ti6"), QStringLiteral("*.txt")};
    return masken;
}

QString standardSicherungsordner()
{
    return QDir::homePath() + QStringLiteral("/Zorbel_Master_Backup");
}

QString datumsanhang(const QDate& datum)
{
    // Day, month and year are zero-padded to 2, 2 and 4 digits: day 5 of month 3 gives "05_03_"
    // followed by the four-digit year.
    return QStringLiteral("%1_%2_%3")
        .arg(datum.day(), 2, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.year(), 4, 10, QLatin1Char('0'));
}

QString mitTrenner(const QString& ordner)
{
    // An empty folder stays empty rather than becoming "/", the root.
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')))
        return ordner;
    return ordner + QLatin1Char('/');
}

namespace
{

QString tildeErweitert(const QString& eingabe)
{
    // Only "~" alone or "~/…" is expanded: "~/Sicher" becomes the home folder plus "/Sicher";
    // "~name" stays as typed and later counts as relative.
    if (eingabe == QLatin1String("~") || eingabe.startsWith(QLatin1String("~/")))
        return QDir::homePath() + eingabe.mid(1);
    return eingabe;
}

QString ohneTrennerAmEnde(QString ordner)
{
    // The size test keeps the root "/" itself; "/a//" becomes "/a".
    while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')))
        ordner.chop(1);
    return ordner;
}

// The first character (a whole code point) that Windows-1252 cannot hold; empty when none.
QString ersterFremderBuchstabe(const QString& text)
{
    // A high surrogate with a following unit is tested together with it as one code point; the
    // test is a round trip through Windows-1252, so anything that comes back different cannot be
    // stored.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString zeichen = text.mid(i, laenge);
        if (platform::fromCp1252(platform::toCp1252(zeichen)) != zeichen)
            return zeichen;
        // Skips the low surrogate just tested with its pair.
        i += laenge - 1;
    }
    return {};
}

} // namespace

bool fremderOrdner(const QString& gespeichert)
{
    // Compiled once; a backslash anywhere or a leading letter and colon marks a path written on
    // another system.
    static const QRegularExpression laufwerksbuchstabe(QStringLiteral("^[A-Za-z]:"));
    return gespeichert.contains(QLatin1Char('\\')) ||
           laufwerksbuchstabe.match(gespeichert).hasMatch();
}

Ordnerpruefung ordnerPruefen(const QString& eingabe)
{
    Ordnerpruefung pruefung;
    pruefung.ordner = tildeErweitert(eingabe);
    // Tested after "~" expansion, but the reason quotes the user's text as typed.
    if (fremderOrdner(pruefung.ordner) || QDir::isRelativePath(pruefung.ordner)) {
        pruefung.grund =
            QStringLiteral("„%1“ ist kein vollständiger Ordnerpfad auf diesem "
                           "Rechner.\nBitte geben Sie den Ordner mit seinem ganzen Pfad an: er "
                           "beginnt mit „/“ oder „~/“.")
                .arg(eingabe);
        return pruefung;
    }
    // Set before the storage checks: a folder can be usable yet not storable, with brauchbar true
    // and a reason in grund.
    pruefung.brauchbar = true;
    // Measured without "/" at the end, the shortest form speicherform can store.
    const QString gespeichert = ohneTrennerAmEnde(pruefung.ordner);
    if (const QString zeichen = ersterFremderBuchstabe(gespeichert); !zeichen.isEmpty()) {
        pruefung.grund = QStringLiteral("Der Ordner „%1“ enthält das Zeichen "
                                        "„%2“, das die Einstellungsdatei nicht "
                                        "speichern kann.")
                             .arg(pruefung.ordner, zeichen);
        return pruefung;
    }
    // Windows-1252 has one byte per character, so this byte count is also the character count the
    // message names.
    const qsizetype laenge = platform::toCp1252(gespeichert).size();
    if (laenge > kOrdnerSpeicherBytes) {
        pruefung.grund = QStringLiteral("Der Ordner „%1“ ist zu lang für die "
                                        "Einstellungsdatei: er hat %2 Zeichen, gespeichert werden "
                                        "höchstens %3.")
                             .arg(pruefung.ordner, QString::number(laenge),
                                  QString::number(kOrdnerSpeicherBytes));
        return pruefung;
    }
    pruefung.speicherbar = true;
    return pruefung;
}

QString speicherform(const QString& ordner)
{
    // A folder of exactly 80 bytes without "/" would take 81 with it, so it is stored without.
    const QString mit = mitTrenner(ordner);
    if (platform::toCp1252(mit).size() <= kOrdnerSpeicherBytes)
        return mit;
    return ohneTrennerAmEnde(ordner);
}

QString gespeicherterSicherungsordner(const QString& gespeichert)
{
    // Empty, foreign or (after expansion) relative texts give empty, which lets the default folder
    // count.
    if (gespeichert.isEmpty() || fremderOrdner(gespeichert))
        return {};
    const QString ordner = tildeErweitert(gespeichert);
    return QDir::isRelativePath(ordner) ? QString() : ordner;
}

QString datumsordner(const QString& ordner, const QDate& datum)
{
    const QString anhang = datumsanhang(datum);
    const QString basis = ohneTrennerAmEnde(ordner);
    // "/x/05_03_…/" with that same date already ends in the date folder and is returned as
    // "/x/05_03_…/"; "/x" gives "/x/" plus the date folder and "/".
    if (QFileInfo(basis).fileName() == anhang)
        return mitTrenner(basis);
    return mitTrenner(ordner) + anhang + QLatin1Char('/');
}

namespace
{

// Whether `name` is a date folder name as datumsanhang() gives it, of a day that exists.
bool istDatumsanhang(const QString& name)
{
    static const QRegularExpression muster(QStringLiteral("^(\\d{2})_(\\d{2})_(\\d{4})$"));
    const QRegularExpressionMatch treffer = muster.match(name);
    // QDate rejects a day that does not exist, so day 31 of month 02 does not count as a date
    // folder.
    return treffer.hasMatch() && QDate(treffer.captured(3).toInt(), treffer.captured(2).toInt(),
                                       treffer.captured(1).toInt())
                                     .isValid();
}

} // namespace

QString mitDatumsanhang(const QString& ordner, const QDate& datum)
{
    const QString basis = ohneTrennerAmEnde(ordner);
    const QFileInfo info(basis);
    if (basis != QLatin1String("/") && istDatumsanhang(info.fileName())) {
        // chopped keeps the parent with its "/", so "/x/<old date>" becomes "/x/" plus the new
        // date folder.
        const QString oben = basis.chopped(info.fileName().size());
        return oben + datumsanhang(datum);
    }
    return mitTrenner(basis) + datumsanhang(datum);
}

QString vorhandenerOrdner(const QString& ordner)
{
    if (ordner.isEmpty() || QDir::isRelativePath(ordner))
        return {};
    QString pfad = QDir::cleanPath(ordner);
    // Walks up one path part at a time; when going up no longer changes the path the top is
    // reached and nothing exists.
    while (!QFileInfo(pfad).isDir()) {
        const QString oben = QFileInfo(pfad).path();
        if (oben == pfad)
            return {};
        pfad = oben;
    }
    return pfad;
}

QString ersterFehlenderOrdner(const QString& ordner)
{
    const QString vorhanden = vorhandenerOrdner(ordner);
    const QString ziel = QDir::cleanPath(ordner);
    if (vorhanden.isEmpty() || vorhanden == ziel)
        return {};
    // With "/media" existing and "/media/stick/backup" wanted, the rest is "stick/backup" and its
    // first part gives "/media/stick".
    const QString rest = ziel.mid(mitTrenner(vorhanden).size());
    return mitTrenner(vorhanden) + rest.section(QLatin1Char('/'), 0, 0);
}

bool gleicherOrdner(const QString& a, const QString& b)
{
    const QFileInfo erster(a);
    const QFileInfo zweiter(b);
    // Both must exist as folders: canonicalFilePath is empty for a missing path, so two missing
    // folders would otherwise compare equal.
    if (a.isEmpty() || b.isEmpty() || !erster.isDir() || !zweiter.isDir())
        return false;
    return erster.canonicalFilePath() == zweiter.canonicalFilePath();
}

bool verz_anl(const QString& ordner)
{
    if (ordner.isEmpty())
        return false;
    // mkpath also succeeds when the folder is already there; isDir confirms that a folder, not a
    // file, is at that path.
    return QDir().mkpath(ordner) && QFileInfo(ordner).isDir();
}

namespace
{

QRegularExpression maskenausdruck(const QString& maske)
{
    QString muster;
    // Every character other than "*" and "?" is escaped, so "*.ti2" becomes the anchored pattern
    // ".*\.ti2", matched ignoring case; "*" also spans line breaks.
    for (const QChar c : maske) {
        if (c == QLatin1Char('*'))
            muster += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            muster += QLatin1Char('.');
        else
            muster += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(muster),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A mask compiled once, then tested against any number of names.
class Dateimaske
{
public:
    explicit Dateimaske(const QString& maske) : m_ausdruck(maskenausdruck(maske))
    {
        // "*.adr" and its kind, every data-file mask, need no expression: a plain comparison
        // of the name's end finds the same files.
        const QString rest = maske.mid(1);
        // The shortcut applies only to "*" followed by plain ASCII with no further wildcard.
        if (maske.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) &&
            !rest.contains(QLatin1Char('?')) &&
            std::all_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            m_endung = rest;
        // "Tisch2.*" also finds a file "Tisch2" without any extension.
        if (maske.endsWith(QStringLiteral(".*")))
            m_ohneEndung = maskenausdruck(maske.chopped(2));
    }

    bool passt(const QString& name) const
    {
        // With an end set the expression is never run; only the extra no-extension expression can
        // still match.
        if (m_endung)
            return name.endsWith(*m_endung, Qt::CaseInsensitive) ||
                   (m_ohneEndung && m_ohneEndung->match(name).hasMatch());
        return m_ausdruck.match(name).hasMatch() ||
               (m_ohneEndung && m_ohneEndung->match(name).hasMatch());
    }

private:
    QRegularExpression m_ausdruck;
    std::optional<QString> m_endung; // the end every matching name has, when that is all
    std::optional<QRegularExpression> m_ohneEndung;
};

// The names of the folder's files that can be copied, as the folder lists them: a save or copy
// cut off by a crash leaves its temporary file, which is never data.
QStringList kopierbareNamen(const QString& ordner)
{
    QStringList namen = platform::filesInFolder(ordner);
    // Temporary save names are dropped before any mask is tested.
    namen.removeIf([](const QString& name) { return platform::isTemporarySaveName(name); });
    return namen;
}

// The names of a folder's files (kopierbareNamen) that match the mask, sorted by name ignoring
// case, as QDir sorts by Name | IgnoreCase.
QStringList treffer(const QStringList& namen, const QString& maske)
{
    const Dateimaske gesucht(maske);
    // Each name is lowered once for the comparison; stable_sort keeps the folder's order for names
    // that differ only in case.
    struct Treffer {
        QString klein;
        QString name;
    };
    std::vector<Treffer> gefunden;
    for (const QString& name : namen) {
        if (gesucht.passt(name))
            gefunden.push_back({name.toLower(), name});
    }
    std::stable_sort(gefunden.begin(), gefunden.end(),
                     [](const Treffer& a, const Treffer& b) { return a.klein < b.klein; });
    QStringList sortiert;
    sortiert.reserve(qsizetype(gefunden.size()));
    for (Treffer& t : gefunden)
        sortiert.append(std::move(t.name));
    return sortiert;
}

} // namespace

bool passtZurMaske(const QString& name, const QString& maske)
{
    return Dateimaske(maske).passt(name);
}

QStringList dateienDerMaske(const QString& ordner, const QString& maske)
{
    return treffer(kopierbareNamen(ordner), maske);
}

QStringList nichtGesicherteDateien(const QString& quellordner, const QStringList& kopien)
{
    QSet<QString> kopiert;
    for (const QString& kopie : kopien)
        kopiert.insert(QFileInfo(kopie).fileName());
    const QStringList namen = kopierbareNamen(mitTrenner(quellordner));
    QStringList fehlen;
    for (const QString& maske : datendateiMasken()) {
        for (const QString& name : treffer(namen, maske)) {
            // A name matched by more than one mask is listed once, at its first mask.
            if (!kopiert.contains(name) && !fehlen.contains(name))
                fehlen.append(name);
        }
    }
    return fehlen;
}

bool Kopierlauf::KopiereDatei(const QString& quelle, const QString& ziel)
{
    const platform::FileResult kopie = platform::copyFileReplacing(quelle, ziel);
    // On failure the report is kept and neither the copied flag nor the copy list changes.
    if (!kopie.ok) {
        m_meldungen.append(
            platform::errorMessage(platform::copyFailureReport(kopie, quelle, ziel)));
        return false;
    }
    m_kopiert = true;
    m_kopien.append(ziel);
    return true;
}

bool Kopierlauf::Dir_lesen(const QString& quellordner, const QString& zielordner,
                           const QString& maske)
{
    const QString von = mitTrenner(quellordner);
    const QString nach = mitTrenner(zielordner);
    // Copies cut off in an earlier run left their hidden temporary files in the target;
    // they go once per run and target, not once per mask.
    if (!m_bereinigteZiele.contains(nach)) {
        platform::removeTemporarySaveFiles(nach);
        m_bereinigteZiele.insert(nach);
    }
    // The source folder is listed once per run; each mask is tested against that listing.
    auto liste = m_quelllisten.find(von);
    // The listing is taken on first use; files added to the source later in the same run are not
    // seen.
    if (liste == m_quelllisten.end())
        liste = m_quelllisten.insert(von, kopierbareNamen(von));
    for (const QString& name : treffer(*liste, maske)) {
        if (m_fortschritt)
            m_fortschritt(von + name, nach + name);
        if (!KopiereDatei(von + name, nach + name))
            return false;
    }
    return true;
}

bool Kopierlauf::verz_lesen(const QString& quellordner, const QString& zielordner)
{
    for (const QString& maske : datendateiMasken()) {
        // A failing mask stops the run; later masks are not copied.
        if (!Dir_lesen(quellordner, zielordner, maske))
            return false;
    }
    return true;
}

int laufwerkPruefen(const QString& wurzel)
{
    const platform::FolderProbe befund = platform::probeFolder(wurzel);
    if (!befund.opened)
        return (befund.errorCode == ENOENT || befund.errorCode == ENOTDIR) ? 3 : befund.errorCode;
    if (befund.hasEntries)
        return 0;
    // Opened but empty gives the error number met while reading, else 18.
    return befund.errorCode != 0 ? befund.errorCode : 18;
}

QString laufwerkswurzel(QChar lw)
{
    return QString(lw) + QStringLiteral(":/");
}

Laufwerksmeldung laufwerksmeldung(QChar lw, int befund)
{
    switch (befund) {
    case 0:
        return {QString(), true};
    // Codes 2 and 18 count as an empty but usable disk.
    case 2:
    case 18:
        return {QStringLiteral("Diskette im Laufwerk %1 ist leer !").arg(lw), true};
    // Codes 3 and 21 count as no disk; the drive cannot be used.
    case 3:
    case 21:
        return {QStringLiteral("Keine Diskette im Laufwerk %1").arg(lw), false};
    default:
        // Any other code is appended directly after the text, without a space.
        return {QStringLiteral("Diskette nicht formatiert!%1").arg(befund), false};
    }
}

bool brauchtLaufwerkspruefung(const QString& sicherungsordner)
{
    // Needs at least two characters; the letter is compared in upper case, so "a:" qualifies.
    return sicherungsordner.size() >= 2 && sicherungsordner.at(0).toUpper() == QLatin1Char('A') &&
           sicherungsordner.at(1) == QLatin1Char(':');
}
