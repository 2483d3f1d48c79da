#pragma once

#include "auswahl_testhilfe.h"
#include "common/testsupport.h"
#include "players/ui/auswahldialog.h"

#include <QList>
#include <QListWidget>
#include <QPair>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <memory>

// What the tests of the selection dialog share: the participant and selection files they
// write, and a fresh data folder, stand-in main window, settings and dialog for every test.

using Namenspaare = QList<QPair<QString, QString>>; // first name, surname

void teilnehmerSchreiben(const QList<QPair<QString, QString>>& vornameName);
// n participants "Spieler 01" ... with an empty first name, so the list shows "Spieler 01".
QStringList spielerNamen(int n);
void teilnehmerSchreiben(const QStringList& namen);
void auswahlDateienSchreiben(const QStringList& links, const QStringList& rechts);
// The game mode as stored in the settings file, -1 when the file is too short.
qint32 gespeicherterSpielmodus();

class AuswahldialogUmgebung
{
protected:
    void anlegen();
    void abbauen();

    template <class T> T* ctl(const char* name) const { return requireChild<T>(m_dlg.get(), name); }
    QListWidget* links() const { return ctl<QListWidget>("SrcList"); }
    QListWidget* rechts() const { return ctl<QListWidget>("DstList"); }
    QRadioButton* tischknopf(int tische) const;
    QRadioButton* modusknopf(int modus) const;
    void waehlen(int tische, int modus);
    void oeffnenMit(const QStringList& namen);
    void ladenMit(const QStringList& linksNamen, const QStringList& rechtsNamen);
    void waehleLinks(int anzahl);
    void klickeEintrag(QListWidget* liste, int zeile);
    void zaehlerPruefen();

    std::unique_ptr<TempDataFolder> m_ordner;
    std::unique_ptr<MessageRecorder> m_meldungen;
    std::unique_ptr<Hauptflaeche> m_haupt;
    std::unique_ptr<TDualListDlg> m_dlg;
};
