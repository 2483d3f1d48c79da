/*
 * Turns Message data into Qt message boxes, or passes it to an installed MessageHandler.
 * showMessage checks the handler in currentHandler first and builds a QMessageBox only when none
 * is set. The convenience functions below all go through showMessage, so a handler installed with
 * setMessageHandler receives each of their messages.
 */
#include "platform/ui/messages.h"

#include "platform/base/filecopy.h"
#include "platform/base/savefile.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform
{

namespace
{

// Icon::None and any value the switch does not name map to NoIcon.
QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer showRealMessageBox(const Message& message)
{
    // An empty title falls back to the application's display name; the active window becomes the
    // parent.
    QMessageBox box(toQtIcon(message.icon),
                    message.title.isEmpty() ? QApplication::applicationDisplayName()
                                            : message.title,
                    message.text, QMessageBox::NoButton, QApplication::activeWindow());
    switch (message.buttons) {
    case Buttons::Ok:
        // With a single button the answer is Ok however the box was closed.
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    case Buttons::YesNo: {
        QPushButton* yes =
            box.addButton(message.yesText.isEmpty() ? QStringLiteral("&Ja") : message.yesText,
                          QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        // Only an explicit No makes No the default; an unset or any other answer makes it Yes.
        box.setDefaultButton(message.defaultAnswer == Answer::No ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        // Escape clicks No, and any outcome other than the Yes button counts as No.
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    case Buttons::OkCancel: {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        // Only an explicit Cancel makes Cancel the default; otherwise OK is. Any outcome other
        // than OK counts as Cancel.
        box.setDefaultButton(message.defaultAnswer == Answer::Cancel ? cancel : ok);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
    }
    }
    // Reached only for a Buttons value outside the enumeration.
    return Answer::Cancel;
}

MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    // A message built here has no default answer and no Yes caption.
    return showMessage(Message{text, buttons, icon, title, {}});
}

Answer showMessage(const Message& message)
{
    if (currentHandler())
        return currentHandler()(message);
    return showRealMessageBox(message);
}

void showMessages(const QList<Message>& messages)
{
    // Messages are shown one after another in list order, and their answers are dropped.
    for (const Message& message : messages)
        showMessage(message);
}

bool showFileError(const FileResult& result, const QString& consequence)
{
    // A successful result shows nothing; the returned flag lets callers stop on failure.
    if (!result.ok)
        showMessage(errorMessage(fileErrorMessage(result, consequence)));
    return result.ok;
}

bool saveDataFile(const QString& path, const QByteArray& content)
{
    // The outcome of writeFileAtomic is reported as an error box when it failed; true when it
    // succeeded.
    return showFileError(writeFileAtomic(path, content));
}

void reportSystemError(int code, const QString& systemText)
{
    // The text comes from systemErrorReportText for the code and the system's wording.
    showMessage(systemErrorReportText(code, systemText), Buttons::Ok, Icon::Error);
}

void reportError(const QString& text)
{
    showMessage(text, Buttons::Ok, Icon::Error);
}

} // namespace platform
