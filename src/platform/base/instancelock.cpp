#include "platform/base/instancelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

namespace platform
{

namespace
{

// The holder the lock file names, with the machine id of the computer when the file has one.
struct LockInfo {
    LockHolder holder;
    QByteArray machineId;
};

// The lock file as QLockFile writes it: process id, program, host name, machine id, boot id,
// one a line. False when it names no process.
bool readLockInfo(const QString& path, LockInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    info.holder.pid = lines.value(0).toLongLong(&ok);
    info.holder.host = QString::fromUtf8(lines.value(2));
    info.machineId = lines.value(3);
    return ok && info.holder.pid > 0;
}

bool onAnotherHost(const LockInfo& info)
{
    if (!info.holder.host.isEmpty() && info.holder.host != thisHostName())
        return true;
    const QByteArray ours = QSysInfo::machineUniqueId();
    return !info.machineId.isEmpty() && !ours.isEmpty() && info.machineId != ours;
}

QByteArray procEntry(qint64 pid, const char* entry)
{
    return "/proc/" + QByteArray::number(pid) + '/' + entry;
}

} // namespace

QString thisHostName()
{
    return QSysInfo::machineHostName();
}

bool processRunsAnotherProgram(qint64 pid)
{
    if (pid <= 0)
        return true;
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return true;
    const QString ours = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (ours.isEmpty())
        return false;
    // The program file is the surer sign; a process of another user or one that is ending
    // shows only its name, which the system cuts to 15 bytes.
    const QString program = QFileInfo(QFile::decodeName(procEntry(pid, "exe"))).symLinkTarget();
    if (!program.isEmpty())
        return QFileInfo(program).fileName().remove(QStringLiteral(" (deleted)")) != ours;
    QFile comm(QFile::decodeName(procEntry(pid, "comm")));
    if (!comm.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name = comm.readAll().trimmed();
    return !name.isEmpty() && name != QFile::encodeName(ours).left(15);
}

InstanceLock::InstanceLock(const QString& lockFilePath)
    : m_lock(std::make_unique<QLockFile>(lockFilePath)), m_path(lockFilePath)
{
    // A process that runs for days keeps its lock: only the lock of a process that is gone
    // counts as stale, never one that is merely old.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_state = InstanceLockState::Held;
        return;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_state = InstanceLockState::Unguarded;
        return;
    }
    LockInfo info;
    if (readLockInfo(m_path, info)) {
        m_holder = info.holder;
        if (onAnotherHost(info)) {
            m_state = InstanceLockState::HeldOnOtherHost;
            return;
        }
        if (!processRunsAnotherProgram(info.holder.pid)) {
            m_state = InstanceLockState::HeldElsewhere;
            return;
        }
    }
    // Names nobody, or a process of this computer that is gone or runs another program now.
    // The removal takes the file's own lock first, so a holder still writing its name keeps it.
    if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        m_state = InstanceLockState::Held;
    else
        m_state = InstanceLockState::HeldElsewhere;
}

bool InstanceLock::takeOver()
{
    if (m_state == InstanceLockState::Held)
        return true;
    if (m_state != InstanceLockState::HeldOnOtherHost)
        return false;
    if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        m_state = InstanceLockState::Held;
    return m_state == InstanceLockState::Held;
}

InstanceLock::~InstanceLock() = default;

} // namespace platform
