/*
 * Checks the platform services for starting programs and showing help. The shell tests write small
 * programs into a temporary data folder and give them permissions per case, so each result code of
 * platform::shellExecute can be produced on purpose. One of these programs writes its working
 * folder to a file the test waits for. The help tests write an HTML page with anchors, find the
 * viewer among the top-level widgets by its object name, and check its window, text, scroll
 * position and closing. The last slot installs a replacement viewer through setHelpViewer and puts
 * the previous one back.
 */
#include "common/testsupport.h"
#include "platform/base/shell.h"
#include "platform/ui/help.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace
{

// Returns false if either the writing or the permissions fail. setPermissions replaces all
// permissions with the given set.
bool writeProgram(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    if (!writeFileBytes(path, text))
        return false;
    return QFile::setPermissions(path, permissions);
}

// Looked up by object name on each call. It returns nullptr while no viewer has been created,
// which is why the checks accept either no window or a hidden one.
QWidget* helpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Hilfefenster"))
            return w;
    }
    return nullptr;
}

} // namespace

class TestDienste : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shellResultCodes()
    {
        TempDataFolder folder;
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto rwx = rw | QFileDevice::ExeOwner;
        // Shell scripts with a shebang line serve as the programs.
        QVERIFY(writeProgram(folder.file("Update.Exe"), "#!/bin/sh\nexit 0\n", rwx));
        // The same script without the execute bit.
        QVERIFY(writeProgram(folder.file("Locked.Exe"), "#!/bin/sh\nexit 0\n", rw));
        // The length 5 is given because the bytes contain a zero, which would end a plain C string
        // there.
        QVERIFY(writeProgram(folder.file("Windows.Exe"),
                             QByteArray("MZ\x90\x00\x03", 5) + QByteArray(200, 'x'), rwx));

        QCOMPARE(platform::shellExecute(folder.file("Fehlt.Exe"), folder.path()),
                 platform::kShellDateiFehlt);
        QCOMPARE(platform::shellExecute(folder.file("Update.Exe"), folder.file("kein-ordner")),
                 platform::kShellOrdnerFehlt);
        QCOMPARE(platform::shellExecute(folder.file("Locked.Exe"), folder.path()),
                 platform::kShellZugriffVerweigert);
        QCOMPARE(platform::shellExecute(folder.file("Windows.Exe"), folder.path()),
                 platform::kShellUngueltigeDatei);
        // Success is checked as a result above 32, not as one fixed code.
        QVERIFY(platform::shellExecute(folder.file("Update.Exe"), folder.path()) > 32);
    }

    void shellStartsInTheWorkingFolder()
    {
        TempDataFolder folder;
        QVERIFY(
            writeProgram(folder.file("Update.Exe"), "#!/bin/sh\npwd > gestartet.txt\n",
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(platform::shellExecute(folder.file("Update.Exe"), folder.path()) > 32);
        // The program runs on its own, so the test waits for its file. It then waits again for the
        // file's content, which may still be being written.
        QTRY_VERIFY(QFile::exists(folder.file("gestartet.txt")));
        QTRY_COMPARE(readFileBytes(folder.file("gestartet.txt")).trimmed(),
                     QFile::encodeName(folder.path()));
    }

    void helpOpensAtTheSectionAndCloses()
    {
        TempDataFolder folder;
        // The anchors kontext150 and kontext1050 stand 400 paragraphs apart, so going to the
        // second section must scroll the text.
        QByteArray html = "<html><body><a name=\"kontext150\"></a><h1>Programm</h1>";
        html += QByteArray("<p>Text</p>").repeated(400);
        html += "<a name=\"kontext1050\"></a><h1>Spieler erfassen</h1>";
        html += QByteArray("<p>Text</p>").repeated(400);
        html += "</body></html>";
        QVERIFY(writeFileBytes(folder.file("Zorbeln-Hilfe.html"), html));

        // A missing file gives false and shows no window.
        QVERIFY(!platform::showHelp(folder.file("fehlt.html"), 150));
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());

        QVERIFY(platform::showHelp(folder.file("Zorbeln-Hilfe.html"), 150));
        QWidget* window = helpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowTitle().contains(QStringLiteral("Hilfe")));
        auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
        QVERIFY(browser);
        // The whole page is loaded, including sections after the requested one.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Spieler erfassen")));
        const int top = browser->verticalScrollBar()->value();

        QVERIFY(platform::showHelp(folder.file("Zorbeln-Hilfe.html"), 1050));
        // A second call reuses the open window instead of making another.
        QCOMPARE(helpWindow(), window);
        // Scrolling can happen after layout, so the test retries until the position moves past the
        // first one.
        QTRY_VERIFY(browser->verticalScrollBar()->value() > top);

        platform::closeHelp();
        QVERIFY(!window->isVisible());
        platform::closeHelp(); // closing a closed viewer is harmless
    }

    // Escape closes the viewer wherever the focus is in it; opened again, it is there anew.
    void helpClosesWithEscape()
    {
        TempDataFolder folder;
        QVERIFY(writeFileBytes(folder.file("Zorbeln-Hilfe.html"),
                               "<html><body><a name=\"kontext150\"></a><h1>Programm</h1>"
                               "<p><a href=\"#kontext150\">Verweis</a></p></body></html>"));
        QVERIFY(platform::showHelp(folder.file("Zorbeln-Hilfe.html"), 150));
        QWidget* window = helpWindow();
        QVERIFY(window);
        // Key events are sent only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
        QVERIFY(browser);
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Tab); // a link of the text is chosen
        QVERIFY(window->isVisible());
        // The Tab keeps the focus inside the text, so Escape below is tested with a link chosen.
        QCOMPARE(QApplication::focusWidget(), browser);
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!window->isVisible());

        // Showing again after Escape brings the same window back.
        QVERIFY(platform::showHelp(folder.file("Zorbeln-Hilfe.html"), 150));
        QVERIFY(window->isVisible());
        platform::closeHelp();
    }

    void helpViewerIsReplaceable()
    {
        int shownContext = 0;
        bool closed = false;
        // setHelpViewer takes a show function and a close function and returns the viewer it
        // replaces, which is restored before the checks.
        platform::HelpViewer previous = platform::setHelpViewer({[&](const QString&, int context) {
                                                                     shownContext = context;
                                                                     return true;
                                                                 },
                                                                 [&] { closed = true; }});
        // No file is read: the result is whatever the installed show function returns.
        QVERIFY(platform::showHelp(QStringLiteral("x.html"), 1050));
        platform::closeHelp();
        platform::setHelpViewer(std::move(previous));
        QCOMPARE(shownContext, 1050);
        QVERIFY(closed);
    }
};

QTEST_MAIN(TestDienste)
#include "tst_dienste.moc"
