/*
 * Qt tests of the address window's "Speichern >>" button (Button1), built on the same
 * AdressenUmgebung fixture as the delete tests. They cover the exact bytes written, whether a
 * picked record is replaced or appended, and when saving is allowed or refused. They also cover
 * how letters the file cannot hold are replaced and reported, and how blanks and line breaks are
 * trimmed. Each test types into the edits (tippen) or sets all fields at once (felderSetzen),
 * clicks, then reads the file back through dateiZeilen, adressenLesen or readFileBytes and checks
 * list entries and messages.
 */
#include "adressen_umgebung.h"

#include <QTest>

namespace
{

// Puts a short string at `offset` of a hand-laid record: length byte, then the bytes.
void feld(QByteArray& datei, int offset, const QByteArray& text)
{
    // Byte offset holds the length, so text must be under 256 bytes. replace swaps text.size()
    // bytes for text, so the array keeps its size: feld(x, 960, "Eva") sets byte 960 to 3 and
    // bytes 961–963 to the letters.
    datei[offset] = char(text.size());
    datei.replace(offset + 1, text.size(), text);
}

} // namespace

class TestAdressenSpeichern : public QObject, private AdressenUmgebung
{
    Q_OBJECT
private Q_SLOTS:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void writtenFileMatchesAHandLaidFixture();
    void saveEmptiesTheFieldsAndReloadsTheList();
    void pickAndSave_data();
    void pickAndSave();
    void pickingByKeyboardAndClickingAgain();
    void saveButtonFollowsFirstName();
    void doubleClickOnSaveStoresOneRecord();
    void recordWithoutAnyNameIsNotStored_data();
    void recordWithoutAnyNameIsNotStored();
    void lettersTheFileLacksAreReplacedAndNamed_data();
    void lettersTheFileLacksAreReplacedAndNamed();
    void fieldsAreStoredAsOneTrimmedLine_data();
    void fieldsAreStoredAsOneTrimmedLine();
};

// Two records are typed and saved, then compared with a zero-filled 2 × 960-byte image laid by
// hand. The file order puts Vorname at offset 0 and Name at 61, although the edits are Name first.
void TestAdressenSpeichern::writtenFileMatchesAHandLaidFixture()
{
    m_fenster->oeffnen();
    const QStringList eingabe{
        "Müller",   "Jörg",     "Hauptstraße 5", "12345 Großstadt",
        "0123 456", "0123 457", "0170 1234567",  "joerg@example.org" + langerText(70, 'e')};
    for (int i = 0; i < kFelder.size(); ++i)
        tippen(kFelder[i], eingabe[i]);
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    // 65 characters typed as Name arrive as 60, at offset 960 + 61 = 1021 of the second record.
    tippen("Edit3", langerText(65, 'N'));
    tippen("Edit4", "Eva");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);

    // Unused bytes must stay zero, so the comparison also covers the padding after each string.
    QByteArray erwartet(2 * 960, '\0');
    // Each umlaut and ß is stored as one byte, so the length byte for the four letters of Jörg is
    // 4.
    feld(erwartet, 0, "J\xf6rg");
    feld(erwartet, 61, "M\xfcller");
    feld(erwartet, 122,
         "Hauptstra\xdf"
         "e 5");
    feld(erwartet, 183, "12345 Gro\xdfstadt");
    feld(erwartet, 305, "joerg@example.org" + QByteArray(63, 'e'));
    feld(erwartet, 467, "0123 456");
    feld(erwartet, 498, "0123 457");
    feld(erwartet, 560, "0170 1234567");
    feld(erwartet, 960 + 0, "Eva");
    feld(erwartet, 960 + 61, QByteArray(60, 'N'));
    QCOMPARE(readFileBytes(adressdateiPfad()), erwartet);
    // No message: every letter typed fits the file.
    QVERIFY(m_meldungen->messages().isEmpty());
}

// The new record is appended at the end of the file, while the list is sorted ("Adler" before
// "Schulz"). The empty street gives the trailing "|".
void TestAdressenSpeichern::saveEmptiesTheFieldsAndReloadsTheList()
{
    QVERIFY(dateiAnlegen({"Schulz|Eva|B"}));
    m_fenster->oeffnen();
    tippen("Edit3", "Adler");
    tippen("Edit4", "Xaver");
    tippen("Edit10", "x@example.org");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(alleFelderLeer());
    QCOMPARE(listeneintraege(), (QStringList{"Adler, Xaver", "Schulz, Eva"}));
    QCOMPARE(dateiZeilen(), (QStringList{"Schulz|Eva|B", "Adler|Xaver|"}));
}

// Rules shown by the rows: picking among equal entries shows the last matching record. Saving
// removes the first record whose Name and Vorname match, ignoring outer blanks and A–Z case, and
// appends the saved one at the end. Without a match the record is only appended.
void TestAdressenSpeichern::pickAndSave_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("welcher"); // which of equal list entries is clicked
    QTest::addColumn<QString>("gezeigteStrasse");
    QTest::addColumn<QString>("neuerName"); // typed over "Name" after picking; empty: kept
    QTest::addColumn<QStringList>("nachher");

    // Saving here removes "erste" and appends the shown "letzte", so "letzte" is in the file
    // twice.
    QTest::newRow("two alike: picking shows the last, saving replaces the first")
        << QStringList{"Meier|Hans|erste", "Schulz|Eva|B", "Meier|Hans|letzte"} << "Meier, Hans"
        << 0 << "letzte"
        << "" << QStringList{"Schulz|Eva|B", "Meier|Hans|letzte", "Meier|Hans|letzte"};
    QTest::newRow("the other of two alike shows the last as well")
        << QStringList{"Meier|Hans|erste", "Meier|Hans|letzte"} << "Meier, Hans" << 1 << "letzte"
        << "" << QStringList{"Meier|Hans|letzte", "Meier|Hans|letzte"};
    QTest::newRow("entries differing in case pick the last of them")
        << QStringList{"meier|hans|klein", "MEIER|HANS|gross"} << "meier, hans" << 0 << "gross"
        << "" << QStringList{"MEIER|HANS|gross", "MEIER|HANS|gross"};
    QTest::newRow("picked and saved unchanged: moved to the end")
        << QStringList{"Meier|Hans|A", "Schulz|Eva|B"} << "Meier, Hans" << 0 << "A"
        << "" << QStringList{"Schulz|Eva|B", "Meier|Hans|A"};
    QTest::newRow("renamed: added, the old record stays")
        << QStringList{"Meier|Hans|A", "Schulz|Eva|B"} << "Meier, Hans" << 0 << "A"
        << "Maier" << QStringList{"Meier|Hans|A", "Schulz|Eva|B", "Maier|Hans|A"};
    QTest::newRow("upper case and blanks: replaced, stored without the blanks")
        << QStringList{"Meier|Hans|A", "Schulz|Eva|B"} << "Meier, Hans" << 0 << "A"
        << " MEIER " << QStringList{"Schulz|Eva|B", "MEIER|Hans|A"};
    // "MÜLLER" does not match "Müller": the case rule does not reach Ü, so a second record is
    // added.
    QTest::newRow("umlaut in other case: a new participant")
        << QStringList{"Müller|Jörg|A"} << "Müller, Jörg" << 0 << "A"
        << "MÜLLER" << QStringList{"Müller|Jörg|A", "MÜLLER|Jörg|A"};
    // 90 characters are typed over a 60-character name; one line remains, holding the 60-character
    // name.
    QTest::newRow("long name saved again: replaced")
        << QStringList{langerText(60) + "|Hans|A"} << langerText(60) + ", Hans" << 0 << "A"
        << langerText(90) << QStringList{langerText(60) + "|Hans|A"};
}

void TestAdressenSpeichern::pickAndSave()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, eintrag);
    QFETCH(int, welcher);
    QFETCH(QString, gezeigteStrasse);
    QFETCH(QString, neuerName);
    QFETCH(QStringList, nachher);
    QVERIFY(dateiAnlegen(vorher));
    // A file written within the file clock's last step is read anew at every pick and save;
    // once that step has passed, the window works from memory, as it does in use.
    QTest::qWait(30);
    m_fenster->oeffnen();
    // welcher chooses which of several equal list texts is clicked.
    eintragKlicken(eintrag, welcher);
    QCOMPARE(m_fenster->auswahltext(), eintrag);
    QCOMPARE(edit("Edit5")->text(), gezeigteStrasse);
    if (!neuerName.isEmpty())
        tippen("Edit3", neuerName);
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), nachher);
    QVERIFY(alleFelderLeer());
    // The list shows what opening the window anew would show, nothing picked.
    QCOMPARE(listeneintraege(), SortierteAdressliste(adresseListentexte(adressenLesen())).texte());
    // -1 means no row is current after the reload.
    QCOMPARE(liste()->currentRow(), -1);
    QVERIFY(liste()->selectedItems().isEmpty());
}

// From no current row, the first Down lands on Adler (sorted first) and the second on Meier. The
// fields follow the keyboard as they do a click.
void TestAdressenSpeichern::pickingByKeyboardAndClickingAgain()
{
    QVERIFY(dateiAnlegen({"Meier|Hans|A", "Adler|Xaver|B"}));
    aktivieren();
    liste()->setFocus();
    QTest::keyClick(liste(), Qt::Key_Down);
    QTest::keyClick(liste(), Qt::Key_Down);
    QCOMPARE(m_fenster->auswahltext(), QStringLiteral("Meier, Hans"));
    QCOMPARE(edit("Edit5")->text(), QStringLiteral("A"));

    tippen("Edit5", "geändert");
    // Clicking the picked entry again reloads its stored fields and drops the edit to Edit5
    // without saving it.
    eintragKlicken("Meier, Hans");
    QCOMPARE(edit("Edit5")->text(), QStringLiteral("A"));
    QCOMPARE(dateiZeilen(), (QStringList{"Meier|Hans|A", "Adler|Xaver|B"}));
}

void TestAdressenSpeichern::saveButtonFollowsFirstName()
{
    QVERIFY(button("Button1")->isEnabled());
    m_fenster->oeffnen();
    QVERIFY(button("Button1")->isEnabled());
    // A record without a first name can be saved before "Vorname" was ever touched.
    tippen("Edit3", "Meier");
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    // An empty Vorname and an empty street give "Meier||".
    QCOMPARE(dateiZeilen(), QStringList{"Meier||"});

    QTest::keyClicks(edit("Edit4"), "H");
    QVERIFY(button("Button1")->isEnabled());
    QTest::keyClick(edit("Edit4"), Qt::Key_Backspace);
    // A Vorname that was touched and then emptied disables saving until a letter is typed again.
    QVERIFY(!button("Button1")->isEnabled());
    QTest::keyClicks(edit("Edit4"), "Hans");
    QVERIFY(button("Button1")->isEnabled());
}

void TestAdressenSpeichern::doubleClickOnSaveStoresOneRecord()
{
    aktivieren();
    tippen(QStringLiteral("Edit3"), QStringLiteral("Meier"));
    tippen(QStringLiteral("Edit4"), QStringLiteral("Hans"));
    QTest::mouseDClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // The clicks after the first save meet emptied fields, and a record without any name is not
    // stored, so one line results.
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), QStringList{QStringLiteral("Meier|Hans|")});
    QCOMPARE(listeneintraege(), QStringList{QStringLiteral("Meier, Hans")});
    QVERIFY(alleFelderLeer());
}

// Names made only of blanks, tabs or line breaks count as empty. Either name alone is enough to
// store a record.
void TestAdressenSpeichern::recordWithoutAnyNameIsNotStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("only a street") << QString() << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral(" ") << false;
    QTest::newRow("pasted line breaks") << QStringLiteral("\r\n") << QStringLiteral("\t") << false;
    QTest::newRow("surname only") << QStringLiteral("Meier") << QString() << true;
    QTest::newRow("first name only") << QString() << QStringLiteral("Hans") << true;
}

void TestAdressenSpeichern::recordWithoutAnyNameIsNotStored()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(bool, gespeichert);
    QVERIFY(dateiAnlegen({QStringLiteral("Schulz|Eva|")}));
    aktivieren();
    tippen(QStringLiteral("Edit3"), name);
    tippen(QStringLiteral("Edit4"), vorname);
    tippen(QStringLiteral("Edit5"), QStringLiteral("Hauptstraße 1"));
    // The button is forced on, so the save path itself, not the button state, must refuse the
    // nameless record.
    button(QStringLiteral("Button1"))->setEnabled(true);
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // The file starts with one record, so 2 means stored and 1 means refused, with no message
    // either way.
    QCOMPARE(adressenLesen().size(), gespeichert ? 2 : 1);
    QCOMPARE(listeneintraege().size(), gespeichert ? 2 : 1);
    QVERIFY(m_meldungen->messages().isEmpty());
}

// Letters the single-byte file cannot hold become a base letter or "?". Each changed field is
// named in one message line "Field: stored value", while ç, which fits, stays as typed.
void TestAdressenSpeichern::lettersTheFileLacksAreReplacedAndNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QStringList>("gemeldet"); // lines of the message, none when nothing changes
    QTest::newRow("breve and stroke")
        << QStringLiteral("Ağaoğlu") << QStringLiteral("Łukasz")
        << QStringLiteral("Agaoglu|Lukasz|")
        << QStringList{QStringLiteral("Name: Agaoglu"), QStringLiteral("Vorname: Lukasz")};
    QTest::newRow("dotless i, caron, double acute")
        << QStringLiteral("Kırıkçı") << QStringLiteral("Ondřej Erdős")
        << QStringLiteral("Kirikçi|Ondrej Erdos|")
        << QStringList{QStringLiteral("Name: Kirikçi"), QStringLiteral("Vorname: Ondrej Erdos")};
    QTest::newRow("d with stroke")
        << QStringLiteral("Đoković") << QStringLiteral("Novak") << QStringLiteral("Dokovic|Novak|")
        << QStringList{QStringLiteral("Name: Dokovic")};
    QTest::newRow("no letter at all")
        << QStringLiteral("Meier ☺") << QStringLiteral("Eva") << QStringLiteral("Meier ?|Eva|")
        << QStringList{QStringLiteral("Name: Meier ?")};
    QTest::newRow("Windows-1252 holds them all")
        << QStringLiteral("Müller-Lüdenscheidt") << QStringLiteral("Zoë Œuvre")
        << QStringLiteral("Müller-Lüdenscheidt|Zoë Œuvre|") << QStringList();
}

void TestAdressenSpeichern::lettersTheFileLacksAreReplacedAndNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, zeile);
    QFETCH(QStringList, gemeldet);
    aktivieren();
    tippen(QStringLiteral("Edit3"), name);
    tippen(QStringLiteral("Edit4"), vorname);
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(dateiZeilen(), QStringList{zeile});
    if (gemeldet.isEmpty()) {
        QVERIFY(m_meldungen->messages().isEmpty());
        return;
    }
    QCOMPARE(m_meldungen->messages().size(), 1);
    // The message is split into lines; each expected line must be present, in any order.
    const QStringList zeilen = m_meldungen->lastText().split(QLatin1Char('\n'));
    for (const QString& erwartet : gemeldet)
        QVERIFY2(zeilen.contains(erwartet), qPrintable(m_meldungen->lastText()));

    // Saved again as typed, the participant is found and replaced, not added a second time.
    tippen(QStringLiteral("Edit3"), name);
    tippen(QStringLiteral("Edit4"), vorname);
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // The typed name, replaced in the same way, matches the stored one, so the file still holds
    // one line.
    QCOMPARE(dateiZeilen(), QStringList{zeile});
}

void TestAdressenSpeichern::fieldsAreStoredAsOneTrimmedLine_data()
{
    // felderSetzen puts the text into all eight fields unchanged, past whatever the edits would
    // filter.
    QTest::addColumn<QString>("eingabe"); // put into every field as it came, past the input check
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("blanks at both ends") << "  van der Berg  "
                                         << "van der Berg";
    QTest::newRow("pasted CR at the end") << "van der Berg\r"
                                          << "van der Berg";
    QTest::newRow("pasted LF at the end") << "van der Berg\n"
                                          << "van der Berg";
    QTest::newRow("pasted CR LF at the end") << "van der Berg\r\n"
                                             << "van der Berg";
    QTest::newRow("tab and line break in front") << "\t\r\nvan der Berg"
                                                 << "van der Berg";
    // The no-break space U+00A0 is trimmed like an ordinary blank.
    QTest::newRow("no-break space at the end")
        << QString("van der Berg") + QChar(0xA0) << "van der Berg";
    // One line per record field: a line break inside becomes the blank between the words.
    QTest::newRow("CR LF inside") << "van der\r\nBerg"
                                  << "van der Berg";
    // Each inner line break (CR LF as a pair, or LF) becomes one blank and a trailing one is
    // dropped: "van\nder Berg\n" gives "van der Berg".
    QTest::newRow("LF inside and at the end") << "van\nder Berg\n"
                                              << "van der Berg";
    // Double blanks inside are kept; only ends and line breaks are changed.
    QTest::newRow("blanks inside stay") << "van  der Berg"
                                        << "van  der Berg";
}

// A line pasted with its line break, or typed with a blank too many, is stored without them
// in every field: "Berg , Pieter" would show in every list and on every table.
void TestAdressenSpeichern::fieldsAreStoredAsOneTrimmedLine()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, gespeichert);
    aktivieren();
    AdressFelder felder;
    for (QString* feld : {&felder.name, &felder.vorname, &felder.strasse, &felder.plzOrt,
                          &felder.telefon, &felder.fax, &felder.mobil, &felder.email})
        *feld = eingabe;
    m_fenster->felderSetzen(felder);
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    const QList<TAdressRec> adressen = adressenLesen();
    QCOMPARE(adressen.size(), 1);
    const AdressFelder f = adresseFelder(adressen.first());
    // Every one of the eight fields must come back trimmed the same way.
    QCOMPARE(f, (AdressFelder{gespeichert, gespeichert, gespeichert, gespeichert, gespeichert,
                              gespeichert, gespeichert, gespeichert}));
    QCOMPARE(listeneintraege(), QStringList{gespeichert + QStringLiteral(", ") + gespeichert});
    // Nothing was replaced that the organiser would have to be told of.
    QVERIFY2(m_meldungen->messages().isEmpty(), qPrintable(m_meldungen->lastText()));

    // Saved again with the same ends, the participant is found and replaced.
    m_fenster->felderSetzen(felder);
    QTest::mouseClick(button(QStringLiteral("Button1")), Qt::LeftButton);
    // The untrimmed input matches the trimmed stored record, so the file keeps one record.
    QCOMPARE(adressenLesen().size(), 1);
}

QTEST_MAIN(TestAdressenSpeichern)
#include "tst_adressen_speichern.moc"
