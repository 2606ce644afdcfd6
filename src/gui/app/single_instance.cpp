/*
 * Keeps one running program per lock and passes file names from a later start to it. Holding the
 * lock file comes first: create() opens the local socket only once it has the lock, and remove()
 * gives both up. A later start sends its encoded file list with handOver() and waits for one
 * confirming byte, while receive() in the holder decodes the list into waiting_. The filesArrived
 * signal only announces that something waits; takeWaiting() fetches it.
 */
#include "gui/app/single_instance.h"

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "base/hand_over.h"

namespace duno::gui {
namespace {

// Limits each single wait, not the whole exchange: connecting, sending and the answer may each
// take up to 5 seconds.
constexpr int kHandOverTimeoutMs = 5000;
constexpr char kConfirmation = 'k';

}  // namespace

QString runtime_folder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir;
}

InstanceLock::InstanceLock(QString folder)
    : folder_(folder.isEmpty() ? runtime_folder() : std::move(folder)) {}

// Defined here because the header only forward-declares QLockFile, and the unique_ptr needs the
// full type to delete it.
InstanceLock::~InstanceLock() = default;

QString InstanceLock::lockPath(const std::string& name) const {
    return folder_ + "/" + QString::fromStdString(name) + ".lock";
}

// A full path: the socket shares the lock's folder, which belongs to the user alone.
QString InstanceLock::socketPath() const {
    return folder_ + "/duno-" + QString::number(::getuid()) + ".socket";
}

bool InstanceLock::exists(const std::string& name) {
    if (lock_) return true;
    // tryLock removes a lock whose process no longer runs and takes it; taken, it is given
    // back at once, since only create() holds it.
    QLockFile probe(lockPath(name));
    // Zero switches off expiry by age, so the lock of a program left running for days is not taken
    // for a stale one.
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Only a lock held elsewhere counts as a running program; another failure, such as a folder
    // that cannot be written, answers false.
    return probe.error() == QLockFile::LockFailedError;
}

void InstanceLock::create(const std::string& name) {
    auto lock = std::make_unique<QLockFile>(lockPath(name));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return;  // another start took it in between; it serves the socket
    lock_ = std::move(lock);
    // The socket file of a program that crashed is left behind; holding the lock proves it
    // is nobody's.
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceLock::receive);
    server_->listen(socketPath());
}

void InstanceLock::remove(const std::string&) {
    // The socket goes before the lock: the next holder may create its own at the same path as soon
    // as the lock is free.
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    lock_.reset();  // unlocks and removes the file
}

void InstanceLock::receive() {
    while (QLocalSocket* s = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // A message may come in several pieces, so the bytes gather here across readyRead calls,
        // up to kMaxBytes + 1.
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, s, buffer] {
            *buffer += s->read(static_cast<qint64>(hand_over::kMaxBytes) + 1 - buffer->size());
            std::vector<std::string> files;
            switch (hand_over::decode(
                std::string_view(buffer->constData(), static_cast<size_t>(buffer->size())),
                files)) {
                case hand_over::Result::Incomplete:
                    return;
                case hand_over::Result::Invalid:
                    s->abort();
                    return;
                case hand_over::Result::Complete:
                    break;
            }
            // Confirmed before the signal, so a slow filesArrived handler does not keep the sender
            // waiting.
            s->write(&kConfirmation, 1);
            s->flush();
            s->disconnectFromServer();
            for (const std::string& f : files) waiting_ << QString::fromStdString(f);
            if (ready_ && !waiting_.isEmpty()) emit filesArrived();
        });
    }
}

bool InstanceLock::handOver(const QStringList& files) const {
    QLocalSocket s;
    s.connectToServer(socketPath());
    if (!s.waitForConnected(kHandOverTimeoutMs)) return false;
    std::vector<std::string> paths;
    for (const QString& f : files) paths.push_back(f.toStdString());
    const std::string message = hand_over::encode(paths);
    s.write(message.data(), static_cast<qint64>(message.size()));
    if (!s.waitForBytesWritten(kHandOverTimeoutMs)) return false;
    char answer = 0;
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(kHandOverTimeoutMs)) return false;
    return s.read(&answer, 1) == 1 && answer == kConfirmation;
}

void InstanceLock::setReady() {
    ready_ = true;
    // Three files that came early give one signal here, and takeWaiting() then returns all three.
    if (!waiting_.isEmpty()) emit filesArrived();
}

QStringList InstanceLock::takeWaiting() {
    QStringList files;
    files.swap(waiting_);
    return files;
}

}  // namespace duno::gui
