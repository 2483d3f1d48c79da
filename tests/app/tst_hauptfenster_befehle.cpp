// The main window's commands: which button and menu item runs which, whether the panel hides,
// update, leaving, web site, further programs, new evening and help.
#include "app/start.h"
#include "core/base/hauptfensterwerte.h"
#include "core/base/optionen.h"
#include "core/base/programm.h"
#include "draw/logic/spielabend.h"
#include "draw/logic/tischdatei.h"
#include "hauptfenster_testhilfe.h"
#include "platform/base/datafolder.h"
#include "platform/base/typedfile.h"
#include "players/logic/adressdatei.h"
#include "players/ui/auswahldialog.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

// Each test function below builds its own TForm1 or program and drives it through clicks,
// triggered actions and the recorders reached as messages and services; the private base supplies
// anlegen, abbauen and the helpers menuItem, panel5 and helpFileAnlegen.
class TestHauptfensterBefehle : public QObject, private HauptfensterUmgebung
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before every test function, and once per row for data-driven ones, so each
    // row starts from what anlegen sets up rather than from the previous row's leftovers.
    void init() { anlegen(); }
    // Runs after every test function and row, even a failed one, so abbauen undoes what anlegen
    // set up before the next test begins.
    void cleanup() { abbauen(); }

    // Each row pairs an action's object name with its exact caption and the caption of the
    // top-level menu that must own it.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu"); // empty: an item of the menu bar itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Namenerfassen1") << "Spieler erfassen"
                                        << "Namenerfassen1"
                                        << "Spieler erfassen/ändern";
        QTest::newRow("Personenfestlegen1") << "Bearbeiten"
                                            << "Personenfestlegen1"
                                            << "Spieler auswählen";
        QTest::newRow("Spieler1") << "Bearbeiten"
                                  << "Spieler1"
                                  << "Ausgewählte Spieler anzeigen";
        QTest::newRow("Spielerfr2Tische1") << "Spieler zuordnen"
                                           << "Spielerfr2Tische1"
                                           << "Spieler für 2 Tische";
        QTest::newRow("Spielerfr3Tische1") << "Spieler zuordnen"
                                           << "Spielerfr3Tische1"
                                           << "Spieler für 3 Tische";
        QTest::newRow("Spielerfr4Tische1") << "Spieler zuordnen"
                                           << "Spielerfr4Tische1"
                                           << "Spieler für 4 Tische";
        QTest::newRow("Spielerfr5Tische") << "Spieler zuordnen"
                                          << "Spielerfr5Tische"
                                          << "Spieler für 5 Tische";
        QTest::newRow("Spielerfr6Tische1") << "Spieler zuordnen"
                                           << "Spielerfr6Tische1"
                                           << "Spieler für 6 Tische";
        QTest::newRow("Adressendrucken1") << "Drucken"
                                          << "Adressendrucken1"
                                          << "Erfasste Spieler drucken";
        QTest::newRow("DatensichernWiederherstellen1") << "Sonstiges"
                                                       << "DatensichernWiederherstellen1"
                                                       << "Daten sichern/Wiederherstellen";
        QTest::newRow("NeuerAbend1") << "Sonstiges"
                                     << "NeuerAbend1"
                                     << "Neuer Abend";
        QTest::newRow("AufverfgbareUpdateprfen1") << "Sonstiges"
                                                  << "AufverfgbareUpdateprfen1"
                                                  << "Auf verfügbare Update prüfen";
        QTest::newRow("WeitereProgramme1") << "Sonstiges"
                                           << "WeitereProgramme1"
                                           << "Weitere Programme";
        QTest::newRow("Websitebesuchen1") << "Sonstiges"
                                          << "Websitebesuchen1"
                                          << "Website besuchen";
        // The last three rows leave the menu empty: Update1, WeitereProgramme2 and Hilfe1 must sit
        // on the menu bar itself, so menuItems looks for them in bar->actions() instead of a
        // submenu.
        QTest::newRow("Update1") << ""
                                 << "Update1"
                                 << "Update";
        QTest::newRow("WeitereProgramme2") << ""
                                           << "WeitereProgramme2"
                                           << "Weitere Programme";
        QTest::newRow("Hilfe1") << ""
                                << "Hilfe1"
                                << "Hilfe";
    }
    // Finds the action by object name, checks its caption, then checks where it hangs; an action
    // found by name but placed in the wrong menu fails at the final contains check.
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TForm1 form;
        QAction* item = menuItem(form, name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QMenuBar* bar = form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        QVERIFY(bar);
        if (menu.isEmpty()) {
            QVERIFY(bar->actions().contains(item));
        } else {
            const QList<QAction*> top = bar->actions();
            // The owning menu is found by its visible text among the bar's actions, and only
            // actions that carry a submenu count, so a plain bar action whose text equals the menu
            // name is skipped; if two menus shared a text, the first one wins.
            const auto owner = std::find_if(
                top.begin(), top.end(), [&](QAction* a) { return a->menu() && a->text() == menu; });
            QVERIFY2(owner != top.end(), qPrintable(menu));
            QVERIFY((*owner)->menu()->actions().contains(item));
        }
    }
    // Which command each button and menu item belongs to, and whether the main window hides
    // its panel first.
    void commands_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("buttonHides");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("itemHides");
        QTest::newRow("Erfassen") << int(Befehl::Erfassen) << "SpeedButton1" << true
                                  << "Namenerfassen1" << true;
        // The two routes to one command can differ: for Auswahl the button hides the panel but the
        // menu item does not, so each route gets its own flag.
        QTest::newRow("Auswahl") << int(Befehl::Auswahl) << "SpeedButton3" << true
                                 << "Personenfestlegen1" << false;
        QTest::newRow("Anwesend") << int(Befehl::Anwesend) << "SpeedButton12" << true << "Spieler1"
                                  << true;
        QTest::newRow("2 Tische") << int(Befehl::Tische2) << "SpeedButton4" << false
                                  << "Spielerfr2Tische1" << false;
        QTest::newRow("3 Tische") << int(Befehl::Tische3) << "SpeedButton5" << false
                                  << "Spielerfr3Tische1" << false;
        QTest::newRow("4 Tische") << int(Befehl::Tische4) << "SpeedButton2" << false
                                  << "Spielerfr4Tische1" << false;
        QTest::newRow("5 Tische") << int(Befehl::Tische5) << "SpeedButton8" << false
                                  << "Spielerfr5Tische" << false;
        QTest::newRow("6 Tische") << int(Befehl::Tische6) << "SpeedButton6" << false
                                  << "Spielerfr6Tische1" << false;
        QTest::newRow("Backup") << int(Befehl::Sicherung) << "SpeedButton7" << false
                                << "DatensichernWiederherstellen1" << false;
        // Farben has no menu item and Drucken no button; commands turns the empty name into a null
        // pointer and skips that half.
        QTest::newRow("Farben") << int(Befehl::Farben) << "SpeedButton10" << false << "" << false;
        QTest::newRow("Drucken") << int(Befehl::Drucken) << "" << false << "Adressendrucken1"
                                 << false;
    }
    // Checks three states of one command in order: unbound, where controls are disabled and a
    // click changes nothing; bound, where each control is enabled and runs the handler once; and
    // bound to an empty function, where both are disabled again.
    void commands()
    {
        QFETCH(int, befehl);
        QFETCH(QString, button);
        QFETCH(bool, buttonHides);
        QFETCH(QString, item);
        QFETCH(bool, itemHides);
        TForm1 form;
        form.show();
        // An empty name yields nullptr, and every later step guards on the pointer, so a row
        // without a button or item tests only the other control.
        QToolButton* knopf = button.isEmpty() ? nullptr : form.findChild<QToolButton*>(button);
        QAction* punkt = item.isEmpty() ? nullptr : menuItem(form, item);
        // Fails when a row names a control that the form does not have, instead of silently
        // skipping it as if the name were empty.
        QVERIFY(button.isEmpty() || knopf);
        QVERIFY(item.isEmpty() || punkt);

        // Not wired yet: honest, disabled, and a click does nothing (the panel stays).
        QVERIFY(!form.befehlVerbunden(Befehl(befehl)));
        if (knopf) {
            QVERIFY(!knopf->isEnabled());
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        if (punkt) {
            QVERIFY(!punkt->isEnabled());
            punkt->trigger();
        }
        // The panel still being shown proves neither the disabled button nor the disabled item ran
        // anything that hides it.
        QVERIFY(!panel5(form)->isHidden());

        int calls = 0;
        bool panelHiddenDuringCall = false;
        // The handler records the panel state at the moment it runs, so the test sees whether the
        // hiding happens before the command, not merely at some point during the click.
        form.befehlVerbinden(Befehl(befehl), [&] {
            ++calls;
            panelHiddenDuringCall = panel5(form)->isHidden();
        });
        QVERIFY(form.befehlVerbunden(Befehl(befehl)));
        if (knopf) {
            QVERIFY(knopf->isEnabled());
            QTest::mouseClick(knopf, Qt::LeftButton);
            QCOMPARE(calls, 1);
            QCOMPARE(panelHiddenDuringCall, buttonHides);
            QCOMPARE(panel5(form)->isHidden(), buttonHides);
            // The panel is shown again before the menu item is tried; for Auswahl the button
            // leaves it hidden, and without this the item's call would see a hidden panel and
            // record true against an expected false.
            panel5(form)->show();
        }
        if (punkt) {
            QVERIFY(punkt->isEnabled());
            // The count is reset so the item's single run is checked on its own and not added to
            // the button's.
            calls = 0;
            punkt->trigger();
            QCOMPARE(calls, 1);
            QCOMPARE(panelHiddenDuringCall, itemHides);
        }

        // Binding an empty function unbinds the command, and both controls must become disabled
        // again.
        form.befehlVerbinden(Befehl(befehl), {});
        // The leading null check lets the row without a button, or without an item, pass this
        // line.
        QVERIFY(!knopf || !knopf->isEnabled());
        QVERIFY(!punkt || !punkt->isEnabled());
    }
    // After "Auswahl speichern" has drawn, the main window runs the command of that table count,
    // the one its "N Tische" button runs. The dialog opened twice still reports once.
    void selectionDrawShowsItsTables_data()
    {
        QTest::addColumn<int>("tische"); // 0: no table count chosen, no draw
        QTest::addColumn<QString>("knopf");
        QTest::newRow("2 Tische") << 2 << "SpeedButton4";
        QTest::newRow("3 Tische") << 3 << "SpeedButton5";
        QTest::newRow("4 Tische") << 4 << "SpeedButton2";
        QTest::newRow("5 Tische") << 5 << "SpeedButton8";
        QTest::newRow("6 Tische") << 6 << "SpeedButton6";
        QTest::newRow("no table count") << 0 << "";
    }
    // Writes 24 addresses straight into the address file before the program is built, so the
    // selection dialog has players to list; 24 is exactly enough for six full tables of four.
    void selectionDrawShowsItsTables()
    {
        QFETCH(int, tische);
        QFETCH(QString, knopf);
        helpFileAnlegen();
        QList<TAdressRec> adressen;
        for (int i = 1; i <= 24; ++i) {
            TAdressRec rec = leereAdresse();
            // The number is padded to two digits with a zero, e.g. 7 gives "Spieler 07", so every
            // name has the same width.
            rec.Name.set(QStringLiteral("Spieler %1").arg(i, 2, 10, QLatin1Char('0')));
            adressen.append(rec);
        }
        QVERIFY(writeFileBytes(adressdateiPfad(), platform::recordsToBytes(adressen)));
        const auto form = programmAufbauen();
        form->show();
        QList<int> gezeigt;
        // Binds Tische2 through Tische6 by adding n - 2 to Tische2, e.g. n = 4 gives Tische2 + 2,
        // which must be Tische4; this needs the five values to be consecutive, and each handler
        // appends its n so gezeigt records which table commands ran, in order.
        for (int n = 2; n <= 6; ++n)
            form->befehlVerbinden(Befehl(int(Befehl::Tische2) + n - 2),
                                  [&gezeigt, n] { gezeigt.append(n); });

        auto* auswahlKnopf = form->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
        QTest::mouseClick(auswahlKnopf, Qt::LeftButton);
        auto* dialog = form->findChild<TDualListDlg*>();
        QVERIFY(dialog);
        // Closing with Button3 and opening again checks that a second opening reuses the one
        // dialog instead of creating another child.
        QTest::mouseClick(requireChild<QPushButton>(dialog, "Button3"), Qt::LeftButton);
        QTest::mouseClick(auswahlKnopf, Qt::LeftButton);
        QCOMPARE(form->findChildren<TDualListDlg*>().size(), 1);
        if (tische != 0) {
            // The radio buttons are not in table order: the index is tische - 2, so 3 tables picks
            // "RadioButton4" and 4 tables picks "RadioButton2".
            static const char* const tischknoepfe[] = {
                "RadioButton1", "RadioButton4", "RadioButton2", "RadioButton5", "RadioButton3"};
            QTest::mouseClick(requireChild<QRadioButton>(dialog, tischknoepfe[tische - 2]),
                              Qt::LeftButton);
            QTest::mouseClick(requireChild<QRadioButton>(dialog, "RadioButton8"), Qt::LeftButton);
            auto* links = requireChild<QListWidget>(dialog, "SrcList");
            // The selection is cleared before exactly 4 × tische players are marked, e.g. 5 tables
            // marks 20 of the 24, and Button4 moves only those to the right list.
            links->clearSelection();
            for (int i = 0; i < 4 * tische; ++i) // every table full: no question
                links->item(i)->setSelected(true);
            QTest::mouseClick(requireChild<QPushButton>(dialog, "Button4"), Qt::LeftButton);
            QCOMPARE(dialog->rechteEintraege().size(), 4 * tische);
        } else {
            // With no table count chosen, all players are moved anyway, so saving must still draw
            // nothing and run no table command.
            QTest::mouseClick(requireChild<QPushButton>(dialog, "Button5"), Qt::LeftButton);
        }
        // Earlier messages are cleared so the check after the save sees only what that click
        // produced.
        messages->clear();
        QTest::mouseClick(requireChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        QVERIFY2(messages->messages().isEmpty(), qPrintable(messages->texts().join(u'|')));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(gezeigt, tische != 0 ? QList<int>{tische} : QList<int>{});
        if (tische == 0)
            return;
        // Tischanzahl::aus turns the plain count into the table-count type whose file path is
        // checked; a draw must leave its table file behind.
        QVERIFY(QFile::exists(tischdateiPfad(Tischanzahl::aus(tische).value())));
        // Clicking the matching "N Tische" button runs the same bound handler again, so the list
        // ends as two equal entries.
        QTest::mouseClick(form->findChild<QToolButton*>(knopf), Qt::LeftButton);
        QCOMPARE(gezeigt, (QList<int>{tische, tische}));
    }
    // "Neuer Abend" asks first (No by default) and then forgets the rounds, not the option.
    void newEveningAsksAndForgetsTheRounds()
    {
        // The saved evening has neuePartner set and one round, so the later reads can tell a
        // forgotten round from a lost option.
        Spielabend abend;
        abend.neuePartner = true;
        abend.runden << Runde{QDateTime(QDate(2023, 2, 21), QTime(19, 0)), 1, Tischbelegung(2)};
        QVERIFY(spielabendSpeichern(abend));
        TForm1 form;
        menuItem(form, QStringLiteral("NeuerAbend1"))->trigger();
        // No answer is queued for the first question, and its default is No; the round read back
        // afterwards is still there.
        QCOMPARE(messages->messages().size(), 1);
        QCOMPARE(messages->messages().first().defaultAnswer, platform::Answer::No);
        QCOMPARE(spielabendLesen().value.runden.size(), 1);
        // Only the second trigger gets Yes, after which the rounds are empty while neuePartner
        // still reads true.
        messages->answerNext(platform::Answer::Yes);
        menuItem(form, QStringLiteral("NeuerAbend1"))->trigger();
        QCOMPARE(messages->messages().size(), 2);
        QVERIFY(spielabendLesen().value.runden.isEmpty());
        QVERIFY(spielabendLesen().value.neuePartner);
    }
    // These controls are enabled on a bare TForm1 without any befehlVerbinden, unlike the commands
    // in commands(), which stay disabled until bound.
    void ownCommandsAreEnabled()
    {
        TForm1 form;
        for (const char* name : {"SpeedButton11"})
            QVERIFY(form.findChild<QToolButton*>(QLatin1String(name))->isEnabled());
        for (const char* name : {"NeuerAbend1", "AufverfgbareUpdateprfen1", "WeitereProgramme1",
                                 "Websitebesuchen1", "Update1", "WeitereProgramme2", "Hilfe1"})
            QVERIFY2(menuItem(form, QLatin1String(name))->isEnabled(), name);
    }
    // FormCreate runs before the help item is triggered; the services recorder must then hold the
    // single context 150 and the help file path inside the data folder.
    void helpOpensTheProgramSection()
    {
        helpFileAnlegen();
        TForm1 form;
        form.FormCreate();
        menuItem(form, QStringLiteral("Hilfe1"))->trigger();
        QCOMPARE(services->helpContexts, QList<int>{150});
        QCOMPARE(services->helpFile, platform::dataFile(QStringLiteral("Zorbeln-Hilfe.html")));
    }
    // The help viewer is replaced by one that always reports failure, so triggering Hilfe1 must
    // show the not-found text followed by Hilfedatei.
    void helpViewerFailingShowsTheMessage()
    {
        TForm1 form;
        form.FormCreate();
        messages->clear();
        platform::setHelpViewer({[](const QString&, int) { return false; }, [] {}});
        menuItem(form, QStringLiteral("Hilfe1"))->trigger();
        QCOMPARE(messages->lastText(),
                 QStringLiteral("Hilfe-Datei nicht gefunden\r\n") + Hilfedatei);
    }
    // Each row sets the code the shell reports and the texts expected: 2 and 3 name a missing file
    // or folder, 7 yields one empty text, and only 33 ends the program without any message.
    void update_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("ends");
        QTest::newRow("missing, top-level item")
            << "Update1" << 2 << QStringList{"Datei wurde nicht gefunden."} << false;
        QTest::newRow("missing, Sonstiges item")
            << "AufverfgbareUpdateprfen1" << 2 << QStringList{"Datei wurde nicht gefunden."}
            << false;
        QTest::newRow("folder missing")
            << "Update1" << 3 << QStringList{"Verzeichnis wurde nicht gefunden."} << false;
        QTest::newRow("code outside the table")
            << "Update1" << 7 << QStringList{QString()} << false;
        QTest::newRow("started") << "Update1" << 33 << QStringList{} << true;
    }
    // The shell result is set before the form exists; in every row the started program must be
    // Update.Exe inside Datenordner with Datenordner as its folder, whatever the result.
    void update()
    {
        QFETCH(QString, item);
        QFETCH(int, result);
        QFETCH(QStringList, shown);
        QFETCH(bool, ends);
        services->shellResult = result;
        TForm1 form;
        form.show();
        QSignalSpy ende(&form, &TForm1::programmEnde);
        menuItem(form, item)->trigger();
        QCOMPARE(services->startedProgram, Datenordner + QStringLiteral("Update.Exe"));
        QCOMPARE(services->startedFolder, Datenordner);
        QCOMPARE(messages->texts(), shown);
        // A failed start keeps the program, and with it what was typed but not yet saved.
        QCOMPARE(ende.count(), ends ? 1 : 0);
        // Visibility mirrors the end signal: the form is hidden exactly when programmEnde was
        // emitted.
        QCOMPARE(form.isVisible(), !ends);
    }
    // With the executor reset to an empty value and no Update.Exe in the data folder, the
    // not-found text appears and the program does not end.
    void updateWithTheRealShellWhenTheFileIsMissing()
    {
        platform::setShellExecutor({});
        TForm1 form;
        form.show();
        QSignalSpy ende(&form, &TForm1::programmEnde);
        menuItem(form, QStringLiteral("Update1"))->trigger();
        QCOMPARE(messages->texts(), QStringList{QStringLiteral("Datei wurde nicht gefunden.")});
        QCOMPARE(ende.count(), 0);
    }
    // Update.Exe exists but has only owner read and write permission, so the start fails with a
    // message naming its full path, and the form stays open.
    void updateThatMayNotBeExecutedIsNamed()
    {
        platform::setShellExecutor({});
        QVERIFY(writeFileBytes(Datenordner + QStringLiteral("Update.Exe"), "#!/bin/sh\n"));
        QFile::setPermissions(Datenordner + QStringLiteral("Update.Exe"),
                              QFile::ReadOwner | QFile::WriteOwner);
        TForm1 form;
        form.show();
        QSignalSpy ende(&form, &TForm1::programmEnde);
        menuItem(form, QStringLiteral("Update1"))->trigger();
        QCOMPARE(messages->texts(),
                 QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gestartet werden: Sie "
                                            "ist nicht als ausführbares Programm gekennzeichnet.")
                                 .arg(Datenordner + QStringLiteral("Update.Exe"))});
        QCOMPARE(ende.count(), 0);
        QVERIFY(form.isVisible());
    }
    // flag goes into Optionen.AutoSicherung; in these rows only 1 runs the backup, 0 and 2 run
    // none, and a failing backup keeps the program open.
    void beenden_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("backupSucceeds");
        QTest::addColumn<int>("backups");
        QTest::addColumn<bool>("ends");
        QTest::newRow("automatic backup on") << 1 << true << 1 << true;
        QTest::newRow("automatic backup off") << 0 << true << 0 << true;
        QTest::newRow("other value") << 2 << true << 0 << true;
        QTest::newRow("backup failed: the program stays") << 1 << false << 1 << false;
    }
    // Clicking SpeedButton11 closes help once in every row, including the one where the failed
    // backup keeps the program open.
    void beenden()
    {
        QFETCH(int, flag);
        QFETCH(bool, backupSucceeds);
        QFETCH(int, backups);
        QFETCH(bool, ends);
        Optionen.AutoSicherung = flag;
        TForm1 form;
        int runs = 0;
        // The backup is replaced by a counter that returns the row's result, so no real backup
        // runs and the number of runs can be compared.
        form.automatischeSicherung = [&] {
            ++runs;
            return backupSucceeds;
        };
        form.show();
        QSignalSpy ende(&form, &TForm1::programmEnde);
        QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("SpeedButton11")),
                          Qt::LeftButton);
        QCOMPARE(services->helpClosed, 1);
        QCOMPARE(runs, backups);
        QCOMPARE(ende.count(), ends ? 1 : 0);
        QCOMPARE(form.isVisible(), !ends);
    }
    // Closing through the window itself with AutoSicherung set to 1 still emits programmEnde once
    // but runs no backup, unlike SpeedButton11 in beenden.
    void titleBarCloseMakesNoBackup()
    {
        Optionen.AutoSicherung = 1;
        TForm1 form;
        int runs = 0;
        form.automatischeSicherung = [&] {
            ++runs;
            return true;
        };
        form.show();
        QSignalSpy ende(&form, &TForm1::programmEnde);
        QVERIFY(form.close());
        QCOMPARE(runs, 0);
        QCOMPARE(ende.count(), 1);
    }
    void website_data()
    {
        // The answer is stored as an int and cast back to platform::Answer inside the message
        // handler.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("opened");
        QTest::newRow("Yes") << int(platform::Answer::Yes) << 1;
        QTest::newRow("No") << int(platform::Answer::No) << 0;
    }
    void website()
    {
        QFETCH(int, answer);
        QFETCH(int, opened);
        TForm1 form;
        form.show();
        QString asked;
        platform::Buttons buttons = platform::Buttons::Ok;
        bool panelHiddenWhileAsking = false;
        // The handler captures the question's text, its buttons and whether the panel is hidden
        // while it is asked; the earlier handler is put back right after the trigger, so later
        // messages reach it again.
        const platform::MessageHandler previous =
            platform::setMessageHandler([&](const platform::Message& m) {
                asked = m.text;
                buttons = m.buttons;
                panelHiddenWhileAsking = panel5(form)->isHidden();
                return platform::Answer(answer);
            });
        menuItem(form, QStringLiteral("Websitebesuchen1"))->trigger();
        platform::setMessageHandler(previous);

        QCOMPARE(asked, QStringLiteral("  Im Internet finden Sie immer die neusten Versionen  \n"
                                       "  all unserer Programme zum sofortigen Download.       \n"
                                       "  Sie können von hier aus direkt ins Internet wechseln, \n"
                                       "  um nach neuen Updates zu schauen.                   \n"
                                       "\n"
                                       "  Möchten Sie jetzt unsere Website aufrufen?         \n"));
        QCOMPARE(buttons, platform::Buttons::YesNo);
        QVERIFY(panelHiddenWhileAsking);
        // In both rows the panel is hidden while asking and shown again afterwards, whether or not
        // the site was opened.
        QVERIFY(!panel5(form)->isHidden());
        QCOMPARE(services->openedUrls.size(), opened);
        if (opened)
            QCOMPARE(services->openedUrls.first(), QUrl(websiteAdresse()));
    }
    // With the browser failing and Yes queued, two messages appear: the question, then a second
    // one whose text contains the website address.
    void websiteWithoutBrowserSaysSo()
    {
        services->browserWorks = false;
        messages->answerNext(platform::Answer::Yes);
        TForm1 form;
        menuItem(form, QStringLiteral("Websitebesuchen1"))->trigger();
        QCOMPARE(messages->texts().size(), 2);
        QVERIFY(messages->lastText().contains(websiteAdresse()));
    }
    // Rows vary the menu item, Optionen.HauptflaecheZeigen and whether the window is closed by its
    // title bar or by Button1.
    void weitereProgramme_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("panelZeigen");
        QTest::addColumn<bool>("byTitleBar");
        QTest::addColumn<bool>("panelShownAfter");
        QTest::newRow("Sonstiges, Schließen") << "WeitereProgramme1" << 1 << false << true;
        QTest::newRow("top level, title bar") << "WeitereProgramme2" << 1 << true << true;
        QTest::newRow("setting 0 keeps the panel hidden")
            << "WeitereProgramme2" << 0 << false << false;
    }
    // Opening hides the panel and shows a separate top-level window; its ProgrammButton1 opens
    // exactly the website address, and after closing, the panel comes back only in the rows where
    // HauptflaecheZeigen is 1.
    void weitereProgramme()
    {
        QFETCH(QString, item);
        QFETCH(int, panelZeigen);
        QFETCH(bool, byTitleBar);
        QFETCH(bool, panelShownAfter);
        Optionen.HauptflaecheZeigen = panelZeigen;
        TForm1 form;
        form.show();
        menuItem(form, item)->trigger();
        QVERIFY(panel5(form)->isHidden());
        auto* window = form.findChild<QWidget*>(QStringLiteral("WeitereProgramme"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());

        auto* open = window->findChild<QPushButton*>(QStringLiteral("ProgrammButton1"));
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(services->openedUrls, QList<QUrl>{QUrl(websiteAdresse())});

        if (byTitleBar)
            window->close();
        else
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(!panel5(form)->isHidden(), panelShownAfter);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order,
// feeding each data-driven one its rows.
QTEST_MAIN(TestHauptfensterBefehle)
#include "tst_hauptfenster_befehle.moc"
