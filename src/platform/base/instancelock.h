#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform
{

enum class InstanceLockState {
    Held,            // this process holds the lock
    HeldElsewhere,   // another running copy on this computer holds it
    HeldOnOtherHost, // the lock names another computer: no proof that a copy still runs there
    Unguarded,       // no lock file can be made there (read-only folder, full disk)
};

// Who the lock file names as its holder.
struct LockHolder {
    qint64 pid = 0;
    QString host; // the computer's name as the holder wrote it
};

// One running process per folder: a lock file, held while the object lives. A lock left by a
// process that no longer runs (a crash, a power loss) is taken over; so is a lock file that
// names nobody (written only in part), and one whose process id now belongs to another program.
// A lock written on another computer (a data folder on a USB stick or a network share) cannot
// be checked from here: it is taken over only by takeOver(), after the user agreed.
class InstanceLock
{
public:
    explicit InstanceLock(const QString& lockFilePath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    InstanceLockState state() const { return m_state; }
    // The holder named by the lock file when another one holds it.
    const LockHolder& holder() const { return m_holder; }
    QString filePath() const { return m_path; }
    // Removes the lock another computer left and takes it; true when it is held now.
    bool takeOver();

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    LockHolder m_holder;
    InstanceLockState m_state = InstanceLockState::Unguarded;
};

// This computer's name as a lock file names it.
QString thisHostName();

// Whether the process `pid` on this computer runs a program other than this one (by the name of
// its program file), or does not run at all. False when that cannot be told.
bool processRunsAnotherProgram(qint64 pid);

} // namespace platform
