// The question before a draw that leaves a table not full: its wording, the players it counts,
// and "Spieler neu mischen." in a result window answered "Ja" and "Nein".
#include "common/testsupport.h"
#include "draw/logic/tischfuellung.h"
#include "draw/logic/ziehung.h"
#include "ergebnishilfe.h"
#include "platform/base/random.h"

#include <QFile>
#include <QTest>

// Registering the metatype lets platform::Answer serve as a column type in the data rows.
Q_DECLARE_METATYPE(platform::Answer)

class TestZiehungsfrage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionWhenATableStaysNotFull_data();
    void questionWhenATableStaysNotFull();
    void playersOfTheNextDraw();
    void redrawAsksFirst_data();
    void redrawAsksFirst();
};

void TestZiehungsfrage::questionWhenATableStaysNotFull_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<QString>("frage"); // empty: no question
    // Builds the expected question from who counts, how many full tables they fill and the number
    // of tables.
    const auto nachfrage = [](const char* wer, const char* wofuer, int tische) {
        return QStringLiteral("%1 %2. Trotzdem an %3 Tischen auslosen?")
            .arg(QString::fromUtf8(wer), QString::fromUtf8(wofuer))
            .arg(tische);
    };
    QTest::newRow("doubles 4 tables, 16: all full") << 1 << 4 << 16 << QString();
    // Doubles need 4 per table, so 17 players fill all four tables and one sits out; full tables
    // raise no question.
    QTest::newRow("doubles 4 tables, 17: one sits out") << 1 << 4 << 17 << QString();
    QTest::newRow("doubles 4 tables, 15")
        << 1 << 4 << 15 << nachfrage("15 Spieler reichen", "für 3 volle Tische", 4);
    QTest::newRow("doubles 4 tables, 13")
        << 1 << 4 << 13 << nachfrage("13 Spieler reichen", "für 3 volle Tische", 4);
    QTest::newRow("doubles 4 tables, 12: one table empty")
        << 1 << 4 << 12 << nachfrage("12 Spieler reichen", "für 3 volle Tische", 4);
    QTest::newRow("doubles 2 tables, 7")
        << 1 << 2 << 7 << nachfrage("7 Spieler reichen", "für 1 vollen Tisch", 2);
    QTest::newRow("doubles 2 tables, 4")
        << 1 << 2 << 4 << nachfrage("4 Spieler reichen", "für 1 vollen Tisch", 2);
    // "keinen vollen Tisch" appears when the players do not fill even one table; "reicht" replaces
    // "reichen" for a single player.
    QTest::newRow("doubles 2 tables, 3: not one full table")
        << 1 << 2 << 3 << nachfrage("3 Spieler reichen", "für keinen vollen Tisch", 2);
    QTest::newRow("doubles 6 tables, 1")
        << 1 << 6 << 1 << nachfrage("1 Spieler reicht", "für keinen vollen Tisch", 6);
    // No question is asked with no players, nor for a mode that seats nobody; the draw itself
    // reports these cases.
    QTest::newRow("doubles, nobody: the draw itself says so") << 1 << 4 << 0 << QString();
    QTest::newRow("singles 2 tables, 4: all full") << 0 << 2 << 4 << QString();
    QTest::newRow("singles 2 tables, 3")
        << 0 << 2 << 3 << nachfrage("3 Spieler reichen", "für 1 vollen Tisch", 2);
    QTest::newRow("singles 6 tables, 12: all full") << 0 << 6 << 12 << QString();
    QTest::newRow("singles 6 tables, 11")
        << 0 << 6 << 11 << nachfrage("11 Spieler reichen", "für 5 volle Tische", 6);
    QTest::newRow("singles 3 tables, 1")
        << 0 << 3 << 1 << nachfrage("1 Spieler reicht", "für keinen vollen Tisch", 3);
    QTest::newRow("a mode that seats nobody") << 2 << 4 << 13 << QString();
}

void TestZiehungsfrage::questionWhenATableStaysNotFull()
{
    QFETCH(int, modus);
    QFETCH(int, tische);
    QFETCH(int, spieler);
    QFETCH(QString, frage);
    const std::optional<platform::Message> gestellt =
        tischeNichtVollFrage(Tischanzahl::aus(tische).value(), modus, spieler);
    // A question is expected exactly when the row gives a text.
    QCOMPARE(gestellt.has_value(), !frage.isEmpty());
    if (!gestellt)
        return;
    QCOMPARE(gestellt->text, frage);
    QCOMPARE(gestellt->buttons, platform::Buttons::YesNo);
    QCOMPARE(gestellt->icon, platform::Icon::Question);
    // It asks Yes or No, with No as the default.
    QCOMPARE(gestellt->defaultAnswer, std::optional(platform::Answer::No));
    // Full tables are the players divided by 2 in singles and by 4 in doubles, rounded down: 15
    // doubles players give 3.
    QCOMPARE(volleTische(spieler, modus), spieler / (modus == 0 ? 2 : 4));
}

// The draw takes the players of the selection file (whole records only); without one, the pool
// built last.
void TestZiehungsfrage::playersOfTheNextDraw()
{
    TempDataFolder folder;
    // Without a selection file the count of the last pool is used.
    Auswahlanzahl = 7;
    QCOMPARE(spielerDerNaechstenZiehung(), 7);
    // 13 whole records followed by 40 stray bytes count as 13; the partial record is ignored.
    QVERIFY(writeFileBytes(auswahldatei2(), auswahlBytes(spieler(13)) + QByteArray(40, 'x')));
    QCOMPARE(spielerDerNaechstenZiehung(), 13);
    // An empty selection file gives 0 and does not fall back to the pool count.
    QVERIFY(writeFileBytes(auswahldatei2(), {}));
    QCOMPARE(spielerDerNaechstenZiehung(), 0);
    // Resets the global count so later tests start from 0.
    Auswahlanzahl = 0;
}

void TestZiehungsfrage::redrawAsksFirst_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("tische");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("frage");
    QTest::addColumn<platform::Answer>("antwort");
    QTest::newRow("doubles 4 tables, 16: no question")
        << 1 << 4 << 16 << false << platform::Answer::No;
    QTest::newRow("doubles 4 tables, 15, Ja") << 1 << 4 << 15 << true << platform::Answer::Yes;
    QTest::newRow("doubles 4 tables, 15, Nein") << 1 << 4 << 15 << true << platform::Answer::No;
    QTest::newRow("doubles 2 tables, 3, Nein") << 1 << 2 << 3 << true << platform::Answer::No;
    QTest::newRow("singles 3 tables, 5, Ja") << 0 << 3 << 5 << true << platform::Answer::Yes;
    QTest::newRow("singles 3 tables, 5, Nein") << 0 << 3 << 5 << true << platform::Answer::No;
    QTest::newRow("singles 2 tables, 4: no question")
        << 0 << 2 << 4 << false << platform::Answer::No;
}

// "Ja" draws exactly as a draw without the question would (same seed, same seating); "Nein"
// draws nothing: the generator, the table file and the names on screen stay as they were.
void TestZiehungsfrage::redrawAsksFirst()
{
    QFETCH(int, modus);
    QFETCH(int, tische);
    QFETCH(int, anzahl);
    QFETCH(bool, frage);
    QFETCH(platform::Answer, antwort);
    const Tischanzahl t = Tischanzahl::aus(tische).value();
    TempDataFolder folder;
    MessageRecorder messages;
    NonBlockingModals modals;
    vorbereiten(modus);
    auswahlVon(spieler(anzahl));

    // The seating the seed gives without any question.
    platform::setRandSeed(424242);
    const Ziehungsergebnis erwartet = personen_zuweisen(t);
    QVERIFY(erwartet.gespeichert);
    const QByteArray erwartetDatei = readFileBytes(tischdateiPfad(t));

    // Another seating stored and shown.
    platform::setRandSeed(7);
    QVERIFY(personen_zuweisen(t).gespeichert);
    const QByteArray gespeichert = readFileBytes(tischdateiPfad(t));
    QVERIFY(gespeichert != erwartetDatei);
    auto fenster = fensterFuer(tische);
    fenster->zeigen();
    const Tischbelegung gezeigt = fenster->angezeigteBelegung();

    // The same seed as the reference, so a redraw answered "Ja" reproduces it exactly.
    platform::setRandSeed(424242);
    // The answer is queued before the click, so the question gets it without waiting for user
    // input.
    messages.answerNext(antwort);
    QTest::mouseClick(knopf(*fenster, "Button2"), Qt::LeftButton);

    if (frage) {
        QCOMPARE(messages.messages().size(), 1);
        const platform::Message& gestellt = messages.messages().first();
        // The question shown matches the one tischeNichtVollFrage builds for the same tables, mode
        // and player count.
        QCOMPARE(gestellt.text,
                 tischeNichtVollFrage(t, modus, anzahl).value_or(platform::Message{}).text);
        QVERIFY2(gestellt.text.startsWith(QStringLiteral("%1 Spieler").arg(anzahl)),
                 qPrintable(gestellt.text));
        QCOMPARE(gestellt.defaultAnswer, std::optional(platform::Answer::No));
    } else {
        QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'|')));
    }
    // The window stays open whatever the answer.
    QVERIFY(fenster->isVisible());
    if (!frage || antwort == platform::Answer::Yes) {
        QCOMPARE(readFileBytes(tischdateiPfad(t)), erwartetDatei);
        QCOMPARE(fenster->angezeigteBelegung(), erwartet.belegung);
    } else {
        QCOMPARE(readFileBytes(tischdateiPfad(t)), gespeichert);
        QCOMPARE(fenster->angezeigteBelegung(), gezeigt);
        // An unchanged seed shows that "Nein" drew nothing.
        QCOMPARE(platform::randSeed(), 424242u);
    }
}

QTEST_MAIN(TestZiehungsfrage)
#include "tst_ziehungsfrage.moc"
