/*
 * Helpers shared by the result-window tests: they create the window for a table count, write a
 * player selection, make numbered player names, reset settings and the draw state, and find
 * controls by object name.
 */
#pragma once

// What the tests of the result windows share: a window of each table count, a selection of
// players, a fresh evening and the controls found by their design names.

#include "core/base/optionen.h"
#include "draw/logic/auswahldatei.h"
#include "draw/logic/pool.h"
#include "draw/ui/ergebnisfenster.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <memory>

// Counts 2 to 5 each get their own design; any other count gets the six-table TForm66.
inline std::unique_ptr<Ergebnisfenster> fensterFuer(int tische)
{
    switch (tische) {
    case 2:
        return std::make_unique<TForm8>();
    case 3:
        return std::make_unique<TForm7>();
    case 4:
        return std::make_unique<TForm5>();
    case 5:
        return std::make_unique<TForm55>();
    default:
        return std::make_unique<TForm66>();
    }
}

inline void auswahlVon(const QStringList& namen)
{
    QVERIFY(auswahlSchreiben(auswahldatei2(), namen));
}

// Each name is Spieler i padded with letters up to laenge and then trimmed; with laenge 12,
// "Spieler 1 " (10 characters) gains k and l.
inline QStringList spieler(int n, int laenge = 0)
{
    QStringList namen;
    for (int i = 1; i <= n; ++i) {
        QString name = QStringLiteral("Spieler %1 ").arg(i);
        while (name.size() < laenge)
            name += QChar(QLatin1Char('a' + (name.size() % 26)));
        namen << name.trimmed();
    }
    return namen;
}

inline void vorbereiten(std::int32_t spielmodus)
{
    optionenStandardwerte(Optionen);
    Optionen.Spielmodus = spielmodus;
    Auswahlanzahl = Poolanzahl = 0;
    for (const Tischanzahl t : kTischanzahlen)
        tischRecordLeeren(t);
}

inline QPushButton* knopf(QWidget& fenster, const char* name)
{
    return fenster.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A missing label yields a placeholder naming it, so the comparison fails readably instead of
// dereferencing null.
inline QString text(QWidget& fenster, const char* label)
{
    auto* l = fenster.findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(label));
}
