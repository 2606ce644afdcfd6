#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "base/platform.h"

class QLocalServer;
class QLockFile;

namespace duno::gui {

// The single-instance marker of the desktop program: a lock file in the user's runtime
// folder that names the process holding it, so the lock of a program that crashed or was
// killed is recognised as stale and taken over. The holder also listens on a local socket
// beside it, through which a second start hands over the quotation files it was given.
class InstanceLock : public QObject, public InstanceMarker {
    Q_OBJECT
  public:
    // `folder`: where the lock and the socket live; empty: the user's runtime folder.
    explicit InstanceLock(QString folder = {});
    ~InstanceLock() override;

    bool exists(const std::string& name) override;
    void create(const std::string& name) override;
    void remove(const std::string& name) override;

    // Hands the files to the program that holds the lock; false when none listens or it
    // did not confirm them.
    bool handOver(const QStringList& files) const;

    // Files handed over before the program is ready are kept; from then on each arrival is
    // signalled at once.
    void setReady();
    QStringList takeWaiting();

  signals:
    void filesArrived();

  private:
    QString lockPath(const std::string& name) const;
    QString socketPath() const;
    void receive();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QStringList waiting_;
    bool ready_ = false;
};

// The folder of the lock and the socket: $XDG_RUNTIME_DIR, else the temporary folder.
QString runtime_folder();

}  // namespace duno::gui
