/*
 * Reads and writes the two selection files, one fixed-size record per player. Entries become
 * records through auswahlEintrag, so writing, comparing names and the bytes all share one cut
 * form; a successful write is announced through Datenmelder.
 */
#include "draw/logic/auswahldatei.h"

#include "core/base/datenmelder.h"
#include "platform/base/datafolder.h"
#include "platform/base/typedfile.h"

QString auswahldatei1()
{
    return platform::dataFile(kAuswahlDateiNichtGewaehlt);
}

QString auswahldatei2()
{
    return platform::dataFile(kAuswahlDateiGewaehlt);
}

QList<TAuswahlRec> auswahlLesen(const QString& pfad)
{
    return platform::readRecords<TAuswahlRec>(pfad);
}

QStringList auswahlNamenLesen(const QString& pfad)
{
    QStringList namen;
    const QList<TAuswahlRec> records = auswahlLesen(pfad);
    namen.reserve(records.size());
    for (const TAuswahlRec& rec : records)
        namen.append(rec.Name.str());
    return namen;
}

TAuswahlRec auswahlEintrag(const QString& eintrag)
{
    // Value-initialised so every unused byte is zero; the same entries always give the same bytes.
    TAuswahlRec rec{};
    rec.Name.set(eintrag);
    return rec;
}

QString auswahlDateiform(const QString& eintrag)
{
    // Round trip through the record: the entry comes back cut as the file stores it.
    return auswahlEintrag(eintrag).Name.str();
}

QByteArray auswahlBytes(const QStringList& eintraege)
{
    QList<TAuswahlRec> records;
    records.reserve(eintraege.size());
    for (const QString& eintrag : eintraege)
        records.append(auswahlEintrag(eintrag));
    return platform::recordsToBytes(records);
}

platform::WriteResult auswahlSchreiben(const QString& pfad, const QStringList& eintraege)
{
    const platform::WriteResult geschrieben =
        platform::writeFileAtomic(pfad, auswahlBytes(eintraege));
    // Only a file actually written is announced; after a failure no window reloads and the earlier
    // file stays.
    if (geschrieben.ok)
        Datenmelder::instanz().dateienErsetzt({pfad});
    return geschrieben;
}
