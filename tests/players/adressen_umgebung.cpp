/*
 * Builds and tears down the participant window for each test and drives it the way a user would.
 * anlegen creates the data folder, the message recorder and the window in that order, and abbauen
 * destroys them in reverse, so the window is gone before the folder and recorder are. The helpers
 * find widgets by object name, pick list entries by clicking them and type by replacing a field's
 * text.
 */
#include "adressen_umgebung.h"

#include <QTest>

void AdressenUmgebung::anlegen()
{
    m_ordner = std::make_unique<TempDataFolder>();
    m_meldungen = std::make_unique<MessageRecorder>();
    m_fenster = std::make_unique<TAdressen>();
}

void AdressenUmgebung::abbauen()
{
    m_fenster.reset();
    m_meldungen.reset();
    m_ordner.reset();
}

QStringList AdressenUmgebung::listeneintraege() const
{
    QStringList texte;
    for (int i = 0; i < liste()->count(); ++i)
        texte.append(liste()->item(i)->text());
    return texte;
}

void AdressenUmgebung::eintragKlicken(const QString& text, int welcher)
{
    // welcher chooses among entries with the same text, such as two "Schulz, Eva" rows; the check
    // fails the test when there are fewer matches.
    const QList<QListWidgetItem*> treffer = liste()->findItems(text, Qt::MatchExactly);
    QVERIFY2(treffer.size() > welcher, qPrintable(text));
    QListWidgetItem* eintrag = treffer.at(welcher);
    // Scrolling first keeps the item's rect inside the viewport, so the click lands on the item.
    liste()->scrollToItem(eintrag);
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {},
                      liste()->visualItemRect(eintrag).center());
}

void AdressenUmgebung::tippen(const QString& feldname, const QString& text)
{
    QLineEdit* feld = edit(feldname);
    // Selecting everything first makes insert replace the old text instead of adding to it.
    feld->selectAll();
    feld->insert(text); // as typed; QTest::keyClicks takes no umlauts
}

bool AdressenUmgebung::alleFelderLeer() const
{
    for (const QString& name : kFelder)
        if (!edit(name)->text().isEmpty())
            return false;
    return true;
}

void AdressenUmgebung::aktivieren()
{
    m_fenster->oeffnen();
    QApplication::setActiveWindow(m_fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
}
