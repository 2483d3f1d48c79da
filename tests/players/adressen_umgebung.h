#pragma once

#include "adress_testhilfe.h"
#include "players/ui/adressen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <memory>

// What the tests of the participant window share: its entry fields, and a fresh data folder,
// message recorder and window for every test.

inline const QStringList kFelder{"Edit3", "Edit4", "Edit5", "Edit6",
                                 "Edit7", "Edit8", "Edit9", "Edit10"};

class AdressenUmgebung
{
protected:
    void anlegen();
    void abbauen();

    QLineEdit* edit(const QString& name) const { return m_fenster->findChild<QLineEdit*>(name); }
    QPushButton* button(const QString& name) const
    {
        return m_fenster->findChild<QPushButton*>(name);
    }
    QListWidget* liste() const { return m_fenster->findChild<QListWidget*>("ListBox1"); }
    QStringList listeneintraege() const;
    void eintragKlicken(const QString& text, int welcher = 0);
    void tippen(const QString& feldname, const QString& text);
    bool alleFelderLeer() const;
    void aktivieren();

    std::unique_ptr<TempDataFolder> m_ordner;
    std::unique_ptr<MessageRecorder> m_meldungen;
    std::unique_ptr<TAdressen> m_fenster;
};
