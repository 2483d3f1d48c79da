/*
 * Writes the files the selection dialog reads and sets up the dialog for each test. The free
 * functions write the participant file and both selection files, and read the stored game mode
 * back. AuswahldialogUmgebung creates a data folder, a message recorder, a Hauptflaeche, default
 * settings and then the dialog. abbauen destroys the dialog first. The other helpers drive the
 * dialog by clicks and selections on child widgets found by name through ctl, and check its lists
 * and counters.
 */
#include "auswahldialog_umgebung.h"

#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "platform/base/typedfile.h"
#include "players/logic/adressdatei.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstring>

void teilnehmerSchreiben(const QList<QPair<QString, QString>>& vornameName)
{
    QList<TAdressRec> adressen;
    for (const auto& [vorname, name] : vornameName) {
        // Every record starts from leereAdresse, so only first name and surname differ between
        // records.
        TAdressRec rec = leereAdresse();
        rec.Vorname.set(vorname);
        rec.Name.set(name);
        adressen.append(rec);
    }
    QVERIFY(writeFileBytes(adressdateiPfad(), platform::recordsToBytes(adressen)));
}

QStringList spielerNamen(int n)
{
    QStringList namen;
    for (int i = 1; i <= n; ++i)
        namen.append(QStringLiteral("Spieler %1").arg(i, 2, 10, QLatin1Char('0')));
    return namen;
}

void teilnehmerSchreiben(const QStringList& namen)
{
    QList<QPair<QString, QString>> paare;
    // Each name gets an empty first name, i.e. the pair ({}, name).
    for (const QString& name : namen)
        paare.append({QString(), name});
    teilnehmerSchreiben(paare);
}

void auswahlDateienSchreiben(const QStringList& links, const QStringList& rechts)
{
    QVERIFY(writeFileBytes(auswahldatei1(), auswahlBytes(links)));
    QVERIFY(writeFileBytes(auswahldatei2(), auswahlBytes(rechts)));
}

qint32 gespeicherterSpielmodus()
{
    const QByteArray opt = readFileBytes(optionenDatei());
    // The mode is the four bytes at offset 680, so a file shorter than 684 bytes cannot hold it;
    // memcpy copies them in host byte order without an unaligned read.
    if (opt.size() < 684)
        return -1;
    qint32 wert = 0;
    std::memcpy(&wert, opt.constData() + 680, 4);
    return wert;
}

void AuswahldialogUmgebung::anlegen()
{
    m_ordner = std::make_unique<TempDataFolder>();
    m_meldungen = std::make_unique<MessageRecorder>();
    m_haupt = std::make_unique<Hauptflaeche>();
    // Optionen is reset to a value-initialized record and given its defaults before the dialog
    // exists, so no test sees settings left behind by the one before.
    Optionen = TOptionenRec{};
    optionenStandardwerte(Optionen);
    m_dlg = std::make_unique<TDualListDlg>();
}

void AuswahldialogUmgebung::abbauen()
{
    m_dlg.reset();
    m_haupt.reset();
    m_meldungen.reset();
    m_ordner.reset();
}

QRadioButton* AuswahldialogUmgebung::tischknopf(int tische) const
{
    // Indexed by tische - 2, so only 2 to 6 tables are valid: 2 gives RadioButton1, 3
    // RadioButton4, 4 RadioButton2, 5 RadioButton5, 6 RadioButton3.
    static const char* namen[] = {"RadioButton1", "RadioButton4", "RadioButton2", "RadioButton5",
                                  "RadioButton3"};
    return ctl<QRadioButton>(namen[tische - 2]);
}

QRadioButton* AuswahldialogUmgebung::modusknopf(int modus) const
{
    // Any mode other than 0 picks RadioButton8.
    return ctl<QRadioButton>(modus == 0 ? "RadioButton7" : "RadioButton8");
}

void AuswahldialogUmgebung::waehlen(int tische, int modus)
{
    // tische 0 and a negative modus leave that choice as it is.
    if (tische)
        QTest::mouseClick(tischknopf(tische), Qt::LeftButton);
    if (modus >= 0)
        QTest::mouseClick(modusknopf(modus), Qt::LeftButton);
}

void AuswahldialogUmgebung::oeffnenMit(const QStringList& namen)
{
    teilnehmerSchreiben(namen);
    m_dlg->oeffnen();
}

void AuswahldialogUmgebung::ladenMit(const QStringList& linksNamen, const QStringList& rechtsNamen)
{
    auswahlDateienSchreiben(linksNamen, rechtsNamen);
    // Button1 loads the selection files just written; the counts check that each side received
    // every name.
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(links()->count(), linksNamen.size());
    QCOMPARE(rechts()->count(), rechtsNamen.size());
}

void AuswahldialogUmgebung::waehleLinks(int anzahl)
{
    // Clearing first makes the selection exactly the first anzahl rows.
    links()->clearSelection();
    for (int i = 0; i < anzahl; ++i)
        links()->item(i)->setSelected(true);
}

void AuswahldialogUmgebung::klickeEintrag(QListWidget* liste, int zeile)
{
    const QRect ort = liste->visualItemRect(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort.center());
}

void AuswahldialogUmgebung::zaehlerPruefen()
{
    // Label3 and Label6 must show the item counts of the left and the right list.
    QCOMPARE(ctl<QLabel>("Label3")->text(), QString::number(links()->count()));
    QCOMPARE(ctl<QLabel>("Label6")->text(), QString::number(rechts()->count()));
}
