/*
 * Test fixtures that, for the lifetime of one object, replace a piece of process-wide behaviour:
 * the message handler, the modal runner, the clock, the data and working folders, or the file size
 * limit. Each constructor keeps what it replaced, and its destructor puts that back. Locals
 * therefore unwind in reverse order of creation, and nested fixtures restore correctly. Small file
 * helpers build test data on disk.
 */
#include "testsupport.h"

#include "platform/base/datafolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

MessageRecorder::MessageRecorder()
{
    // The handler captures `this`, so the destructor must reinstall the previous handler before
    // the recorder goes away.
    m_previous = platform::setMessageHandler([this](const platform::Message& message) {
        m_messages.append(message);
        // Queued answers come first, in FIFO order. For example, after answerNext(Yes), two Yes/No
        // boxes get Yes and then No.
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        switch (message.buttons) {
        case platform::Buttons::Ok:
            return platform::Answer::Ok;
        case platform::Buttons::YesNo:
            return platform::Answer::No;
        // OK/Cancel falls through to the Cancel at the end.
        case platform::Buttons::OkCancel:
            break;
        }
        return platform::Answer::Cancel;
    });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHandler(std::move(m_previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& m : m_messages)
        out << m.text;
    return out;
}

// An empty handler replaces the current one, which is kept for the destructor. A 5 ms timer then
// polls the active modal widget for a visible QMessageBox.
KeyOnMessageBoxes::KeyOnMessageBoxes(Qt::Key key)
    : m_previous(platform::setMessageHandler({})), m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A button pressed by its letter clicks a moment later; the box is answered once.
        if (!box || !box->isVisible() || box->property("zorbelBeantwortet").toBool())
            return;
        box->setProperty("zorbelBeantwortet", true);
        m_texts.append(box->text());
        QTest::keyClick(box, key);
    });
    m_timer->start();
}

KeyOnMessageBoxes::~KeyOnMessageBoxes()
{
    // The timer is destroyed before the handler is restored, which stops the polling lambda that
    // captures `this`.
    m_timer.reset();
    platform::setMessageHandler(std::move(m_previous));
}

TempDataFolder::TempDataFolder()
    : m_previousDataFolder(Datenordner), m_previousWorkingFolder(QDir::currentPath())
{
    platform::setDataFolder(m_dir.path());
    // The working folder moves too, so relative paths in the code under test land in the temporary
    // folder.
    QDir::setCurrent(m_dir.path());
}

TempDataFolder::~TempDataFolder()
{
    // This runs before m_dir is destroyed, so the process does not stay inside a removed folder.
    QDir::setCurrent(m_previousWorkingFolder);
    Datenordner = m_previousDataFolder;
}

FixedClock::FixedClock(const QDateTime& when)
{
    // `when` is captured by value, so every clock call returns the same instant.
    m_previous = platform::setClock([when] { return when; });
}

FixedClock::~FixedClock()
{
    platform::setClock(std::move(m_previous));
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Without this the kernel ends the process with SIGXFSZ instead of failing the write.
    m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Only the soft limit changes, and the hard limit stays as it was, so the destructor can raise
    // the soft limit again.
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is restored before the signal, so a low limit never meets the default SIGXFSZ
    // action.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousSignal);
}

NonBlockingModals::NonBlockingModals(std::function<void(QDialog&)> onShown)
{
    m_previous = platform::setModalRunner([this, onShown](QDialog& dialog) {
        ++m_shown;
        dialog.show();
        if (onShown)
            onShown(dialog);
        // The runner returns whatever result the dialog holds after onShown, for example Accepted
        // if onShown accepted it.
        return dialog.result();
    });
}

NonBlockingModals::~NonBlockingModals()
{
    platform::setModalRunner(std::move(m_previous));
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure.
    return file.write(bytes) == bytes.size();
}

bool makeMixedFolderEntries(const QString& folder)
{
    const auto made = [](bool ok, const QString& entry) {
        if (!ok)
            qWarning("could not make %s", qPrintable(entry));
        return ok;
    };
    for (const char* name : {"b.adr", "A.adr", "a.txt", ".versteckt.opt", "\xc3\x84pfel.akt", "zz",
                             "Zorbeln.opt", "Adressen.adr.XyZaBc", ".~Tisch2.ti2.aBcDeF"}) {
        const QString file = folder + QString::fromUtf8(name);
        if (!made(writeFileBytes(file, "x"), file))
            return false;
    }
    const QString link = folder + QStringLiteral("link.adr");
    const QString broken = folder + QStringLiteral("kaputt.adr");
    const QString pipe = folder + QStringLiteral("rohr.adr");
    // The && chain stops at the first entry that fails, so later entries are never made.
    return made(QDir(folder).mkdir(QStringLiteral("ordner.adr")),
                folder + QStringLiteral("ordner.adr")) &&
           made(QFile::link(folder + QStringLiteral("b.adr"), link), link) &&
           made(QFile::link(folder + QStringLiteral("fehlt"), broken), broken) &&
           made(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0, pipe);
}
