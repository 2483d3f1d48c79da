/*
 * Shows the help HTML file in one shared top-level browser window, or passes the request to a
 * replaceable HelpViewer. showHelp and closeHelp first look at the viewer in viewerSlot and fall
 * back to the real window only when its function is empty. The real window is created on first use
 * and kept in a QPointer, which turns null once the window is deleted, so the next call builds a
 * new one. setHelpViewer swaps the slot and returns the viewer it held before.
 */
#include "platform/ui/help.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform
{

namespace
{

// Subtracted from the screen's available size to leave room for the window frame and title bar.
const QSize kFrameRoom(16, 64);

HelpViewer& viewerSlot()
{
    static HelpViewer viewer;
    return viewer;
}

class HelpWindow : public QWidget
{
public:
    HelpWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("Hilfefenster"));
        setWindowTitle(QStringLiteral("Zorbel-Master – Hilfe"));
        setAccessibleName(QStringLiteral("Hilfe"));
        m_browser = new QTextBrowser(this);
        m_browser->setObjectName(QStringLiteral("HilfeText"));
        m_browser->setAccessibleName(QStringLiteral("Hilfetext"));
        // Links to other sources are opened by the system rather than in the viewer.
        m_browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        resize(760, 620);
        // Escape closes the viewer, as it closes the program's dialogs.
        auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        schliessen->setObjectName(QStringLiteral("HilfeSchliessen"));
        connect(schliessen, &QShortcut::activated, this, &QWidget::close);
    }

    void open(const QString& file, int context)
    {
        // The absolute path makes the file URL independent of the working directory.
        QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        // A changed file is read again: the viewer may stay open across a long evening.
        m_browser->clearHistory();
        m_browser->setSource(url);
        // Forces the file to be read again even when setSource received the same URL as before.
        m_browser->reload();
        // Example: context 7 scrolls to the anchor "kontext7".
        m_browser->scrollToAnchor(helpAnchor(context));
        // Raising and activating also brings forward a viewer that is already open behind other
        // windows.
        show();
        raise();
        activateWindow();
    }

private:
    QTextBrowser* m_browser = nullptr;
};

// The QPointer becomes null once the window is deleted at quit.
QPointer<HelpWindow>& window()
{
    static QPointer<HelpWindow> w;
    return w;
}

bool showRealHelp(const QString& file, int context)
{
    // A missing file returns false before any window is created.
    if (!QFileInfo(file).isFile())
        return false;
    if (!window()) {
        window() = new HelpWindow;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // A small screen (1024 x 600) gets a smaller viewer; room is left for its frame.
            const QSize room = screen->availableGeometry().size() - kFrameRoom;
            // Example: a 1024 x 600 available area gives room 1008 x 536, so the 760 x 620 viewer
            // becomes 760 x 536.
            window()->resize(window()->size().boundedTo(room));
            QRect frame = window()->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window()->move(frame.topLeft());
        }
        // The viewer has no parent window: it goes when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window(), &QObject::deleteLater);
    }
    window()->open(file, context);
    return true;
}

void closeRealHelp()
{
    // Closing only hides the window, so the next showHelp reuses it with its size and position.
    if (window())
        window()->close();
}

} // namespace

QString helpAnchor(int context)
{
    return QStringLiteral("kontext%1").arg(context);
}

bool showHelp(const QString& file, int context)
{
    // A replacement's show and close are checked separately; a viewer with only show set still
    // closes the real window.
    if (viewerSlot().show)
        return viewerSlot().show(file, context);
    return showRealHelp(file, context);
}

void closeHelp()
{
    if (viewerSlot().close) {
        viewerSlot().close();
        return;
    }
    closeRealHelp();
}

HelpViewer setHelpViewer(HelpViewer viewer)
{
    // The slot is moved out before the new viewer is moved in, so the caller gets the old
    // functions back intact.
    HelpViewer previous = std::move(viewerSlot());
    viewerSlot() = std::move(viewer);
    return previous;
}

} // namespace platform
