/*
 * Reads files through POSIX file descriptors into Read values that carry a FileResult, and words
 * German messages for failed file actions. readFile opens the file and checks it with fstat. It
 * then reads the size the file reports through readAtMost and readUpTo, and goes on reading in
 * chunks until the file ends or the limit is reached. Every failure after the open closes the
 * descriptor and goes through readFailure, so the returned value is empty. fail and failContent
 * set the two kinds of failure, which fileErrorMessage later tells apart by an error code of 0.
 */
#include "platform/base/fileresult.h"

#include "platform/base/savefile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

// Takes the result by value, records the error number and empties the value, so a failed read
// hands back no partial bytes.
Read<QByteArray> readFailure(Read<QByteArray> result, int errorNumber)
{
    result.file.fail(errorNumber);
    result.value.clear();
    return result;
}

// Reads until `wanted` bytes are in or the file ends; -1 with errno set on an error.
qsizetype readAtMost(int fd, QByteArray& into, qsizetype wanted)
{
    // The array is grown first so that data() has room for `wanted` bytes; afterwards it is cut to
    // what arrived, or to 0 when readUpTo returned -1. Example: wanted 100, 40 bytes before the
    // end of the file, size 40.
    into.resize(wanted);
    const qsizetype total = readUpTo(fd, into.data(), wanted);
    into.resize(std::max<qsizetype>(total, 0));
    return total;
}

} // namespace

void FileResult::fail(int errorNumber)
{
    ok = false;
    errorCode = errorNumber;
    reason = systemErrorText(errorNumber);
}

void FileResult::failContent(const QString& why)
{
    ok = false;
    errorCode = 0;
    reason = why;
}

// A single ::read may return fewer bytes than asked for, so the loop keeps asking. An interrupted
// call is retried, a result of 0 means the end of the file, and the bytes read so far are
// returned.
qsizetype readUpTo(int fd, char* into, qsizetype wanted)
{
    qsizetype total = 0;
    while (total < wanted) {
        const ssize_t n = ::read(fd, into + total, size_t(wanted - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

Read<QByteArray> readFile(const QString& path, qsizetype maxBytes)
{
    Read<QByteArray> result;
    result.file.action = FileAction::Read;
    result.file.path = path;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file leaves ok true and the value empty, and only sets `missing`.
        if (errno == ENOENT) {
            result.missing = true;
            return result;
        }
        return readFailure(result, errno);
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return readFailure(result, err);
    }
    // A folder can be opened read-only, so it is refused here with EISDIR before anything is read.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return readFailure(result, EISDIR);
    }
    // The size is a hint only: a file may grow or shrink while it is read.
    const qsizetype size = info.st_size > 0 ? qsizetype(info.st_size) : 0;
    // Example: maxBytes 10 and a file of size 4 give 4; maxBytes -1 reads the whole reported size.
    qsizetype wanted = maxBytes >= 0 ? std::min(maxBytes, size) : size;
    if (readAtMost(fd, result.value, wanted) < 0) {
        const int err = errno;
        ::close(fd);
        return readFailure(result, err);
    }
    // A file that grew (or reports no size, as in /proc) is read on to its end.
    if (maxBytes < 0 || result.value.size() < maxBytes) {
        QByteArray rest;
        for (;;) {
            // With a limit, the chunk is what is left up to it; without one, 64 KiB at a time.
            // Example: maxBytes 10 with 4 bytes in gives 6, and once those 6 are in the chunk is 0
            // and the loop stops.
            const qsizetype chunk = maxBytes >= 0 ? maxBytes - result.value.size() : 65536;
            if (chunk <= 0)
                break;
            const qsizetype n = readAtMost(fd, rest, chunk);
            if (n < 0) {
                const int err = errno;
                ::close(fd);
                return readFailure(result, err);
            }
            // 0 bytes means the end of the file; `rest` is resized by readAtMost on each pass, so
            // only the new bytes are appended.
            if (n == 0)
                break;
            result.value += rest;
        }
    }
    ::close(fd);
    return result;
}

QString fileErrorMessage(const FileResult& result, const QString& consequence)
{
    const QString datei = QDir::toNativeSeparators(result.path);
    switch (result.action) {
    case FileAction::Write:
        // A write's message comes from saveFailedMessage, which also covers the earlier file; the
        // consequence follows on the next line, while reads and deletes set it off by a blank
        // line.
        return saveFailedMessage(result.path, result.reason, result.earlierFile) +
               (consequence.isEmpty() ? QString() : QStringLiteral("\n") + consequence);
    case FileAction::Read:
    case FileAction::Delete:
        break;
    }
    // A file whose bytes arrived but cannot be used was read all right: it is its content
    // that fails.
    const QString verb = result.contentFailed()              ? QStringLiteral("verwendet")
                         : result.action == FileAction::Read ? QStringLiteral("gelesen")
                                                             : QStringLiteral("gelöscht");
    QString text = QStringLiteral("Die Datei \"%1\" konnte nicht %2 werden.\nGrund: %3")
                       .arg(datei, verb, result.reason);
    if (!consequence.isEmpty())
        text += QStringLiteral("\n\n") + consequence;
    return text;
}

} // namespace platform
