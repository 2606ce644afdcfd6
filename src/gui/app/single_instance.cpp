#include "gui/app/single_instance.h"

#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace duno::gui {
namespace {

constexpr int kHandOverTimeoutMs = 5000;
// A hand-over carries a few paths; anything longer is not from this program.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr char kConfirmation = 'k';

}  // namespace

QString runtime_folder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir;
}

InstanceLock::InstanceLock(QString folder)
    : folder_(folder.isEmpty() ? runtime_folder() : std::move(folder)) {}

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
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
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
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (s->bytesAvailable() > kMaxMessageBytes) {
                s->abort();
                return;
            }
            // One message: a 32-bit length, then the list; wait until it is all in.
            QDataStream in(s);
            in.startTransaction();
            QStringList files;
            in >> files;
            if (!in.commitTransaction()) return;
            s->write(&kConfirmation, 1);
            s->flush();
            s->disconnectFromServer();
            waiting_ += files;
            if (ready_ && !waiting_.isEmpty()) emit filesArrived();
        });
    }
}

bool InstanceLock::handOver(const QStringList& files) const {
    QLocalSocket s;
    s.connectToServer(socketPath());
    if (!s.waitForConnected(kHandOverTimeoutMs)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    s.write(message);
    if (!s.waitForBytesWritten(kHandOverTimeoutMs)) return false;
    char answer = 0;
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(kHandOverTimeoutMs)) return false;
    return s.read(&answer, 1) == 1 && answer == kConfirmation;
}

void InstanceLock::setReady() {
    ready_ = true;
    if (!waiting_.isEmpty()) emit filesArrived();
}

QStringList InstanceLock::takeWaiting() {
    QStringList files;
    files.swap(waiting_);
    return files;
}

}  // namespace duno::gui
