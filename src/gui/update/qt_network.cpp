/*
 * Performs a blocking HTTP GET on top of Qt's asynchronous network classes. get() starts the
 * request, connects timers and reply signals to local lambdas and runs a nested event loop until
 * the reply finishes. Timeouts, a low rate, the size limit, a failed write and cancelling go
 * through one stop lambda, which keeps the first reason and aborts the reply; the abort finishes
 * it and so ends the loop. The result is then judged in one place. During a transfer that reports
 * progress, an application-wide filter holds back most input.
 */
#include "gui/update/qt_network.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace duno::gui {
namespace {

// While a transfer runs the window takes no input but a click on the download's cancel
// button (the control "ZrusitStahovanie") or Escape, which cancels too.
class TransferInputFilter : public QObject {
  public:
    // The flag belongs to get(). The filter just sets it, and the cancel timer there acts on it,
    // so nothing is aborted from inside event delivery.
    explicit TransferInputFilter(bool& escape) : escape_(escape) {}
    bool eventFilter(QObject* target, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) escape_ = true;
                return true;
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: {
                // The window passes a click on to the widget under the pointer; the widget
                // decides.
                if (target->isWindowType()) return false;
                // Walks up the parents, so a click on a child of the cancel button counts as a
                // click on the button.
                for (QObject* o = target; o; o = o->parent())
                    if (o->objectName() == QLatin1String("ZrusitStahovanie")) return false;
                return true;
            }
            // Paint, timer and other events pass, which keeps the window drawn while input is
            // blocked.
            default:
                return false;
        }
    }

  private:
    bool& escape_;
};

}  // namespace

QtNetwork::QtNetwork() = default;
QtNetwork::~QtNetwork() = default;

// The backend is loaded at the first call and tried once, even if loading fails. Only a definite
// Disconnected gives false; an unknown state counts as connected.
bool QtNetwork::connected() {
    if (!backendTried_) {
        backendTried_ = true;
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Where the platform cannot tell, the requests' short timeouts decide.
    if (!info) return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// Blocks the caller, but timers and painting go on in the nested loop, so other code of the
// program can run before this returns.
HttpResponse QtNetwork::get(const HttpRequest& request, const HttpProgress& progress) {
    // Kept between calls, so later requests can reuse open connections.
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest req(QUrl(QString::fromStdString(request.url)));
    req.setRawHeader("Accept", QByteArray::fromStdString(request.accept));
    // Plain bodies only: sizes and progress are then the bytes of the file itself.
    req.setRawHeader("Accept-Encoding", "identity");
    // Follows redirects, except from https to http.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(req);

    QEventLoop loop;
    QByteArray body;
    std::int64_t received = 0;
    QFile file;
    const bool toFile = !request.body_file.empty();
    if (toFile) {
        file.setFileName(QString::fromStdString(request.body_file));
        // No reply signal is handled before the loop runs, so giving up here needs no more than
        // deleting the reply. Unbuffered makes a full disk show at the write itself.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            delete reply;
            return {false, {}, "Súbor sa nepodarilo zapísať: " + request.body_file};
        }
    }
    bool begun = false;
    // -1 means that the server gave no length; the completeness check at the end is then skipped.
    qint64 announced = -1;
    QString failure;  // set when this side ended the transfer
    auto stop = [&](const QString& why) {
        if (failure.isEmpty()) failure = why;
        reply->abort();
    };
    QElapsedTimer sinceRedraw;
    // Only a transfer that reports progress has something to draw.
    const bool drawn = static_cast<bool>(progress.begin);
    auto redraw = [&](bool now) {
        if (!redraw_ || !drawn) return;
        // Draws at most once per 50 ms, however small the chunks are, unless the caller demands it
        // with now.
        if (now || !sinceRedraw.isValid() || sinceRedraw.elapsed() >= 50) {
            redraw_();
            sinceRedraw.restart();
        }
    };

    QTimer connectTimer, idleTimer, totalTimer, rateTimer, cancelTimer;
    for (QTimer* t : {&connectTimer, &idleTimer, &totalTimer}) t->setSingleShot(true);
    // The rate is measured over whole windows from the first byte of the body on.
    std::int64_t atWindowStart = 0;
    QObject::connect(&rateTimer, &QTimer::timeout, [&] {
        // With 1000 B/s over 5000 ms, 5000 bytes are wanted per window; 4200 end the transfer.
        // Each window starts from the current count, so a fast beginning cannot make up for a
        // later stall.
        const std::int64_t wanted = request.min_rate_bytes * request.min_rate_window_ms / 1000;
        if (received - atWindowStart < wanted)
            stop(QString("Prenos bol pomalší ako %1 B/s počas %2 s.")
                     .arg(request.min_rate_bytes)
                     .arg(request.min_rate_window_ms / 1000.0));
        atWindowStart = received;
    });
    bool escape = false;
    QObject::connect(&cancelTimer, &QTimer::timeout, [&] {
        // Polled, because both the Escape flag and the caller's cancelled() are plain values that
        // send no signal.
        if (escape || (request.cancelled && request.cancelled()))
            stop(QStringLiteral("Sťahovanie zrušil používateľ."));
    });
    cancelTimer.start(50);
    // Runs until a 2xx header arrives, so it covers the server's wait before answering as well as
    // the connection.
    QObject::connect(&connectTimer, &QTimer::timeout, [&] {
        stop(QString("Server neodpovedal do %1 s.").arg(request.connect_timeout_ms / 1000.0));
    });
    QObject::connect(&idleTimer, &QTimer::timeout, [&] {
        stop(QString("Prenos sa zastavil na viac ako %1 s.").arg(request.idle_timeout_ms / 1000.0));
    });
    QObject::connect(&totalTimer, &QTimer::timeout, [&] {
        stop(QString("Server neodoslal odpoveď do %1 s.").arg(request.total_timeout_ms / 1000.0));
    });
    // Zero switches a limit off. The total limit is not stopped by the headers and spans the whole
    // transfer.
    if (request.connect_timeout_ms > 0) connectTimer.start(request.connect_timeout_ms);
    if (request.total_timeout_ms > 0) totalTimer.start(request.total_timeout_ms);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The signal can come more than once and also for other statuses. Only the first 2xx
        // header sets up the transfer; without one, begun stays false and neither progress.begin
        // nor progress.end is called.
        if (status < 200 || status > 299 || begun) return;
        connectTimer.stop();
        if (request.idle_timeout_ms > 0) idleTimer.start(request.idle_timeout_ms);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        announced = length.isValid() ? length.toLongLong() : -1;
        if (request.max_bytes > 0 && announced > request.max_bytes) {
            stop(QString("Odpoveď servera je väčšia ako %1 bajtov.").arg(request.max_bytes));
            return;
        }
        if (announced > 0 && !toFile) body.reserve(static_cast<qsizetype>(announced));
        if (request.min_rate_bytes > 0 && request.min_rate_window_ms > 0)
            rateTimer.start(request.min_rate_window_ms);
        begun = true;
        if (progress.begin) progress.begin(announced > 0 ? announced : 0);
        redraw(true);
    });
    // What arrived so far goes to the file or the body; the body is never held twice.
    auto take = [&] {
        const QByteArray chunk = reply->readAll();
        // Tested before storing, so file and body stay within the limit: with 900 of 1000 bytes
        // received, a chunk of 200 is refused whole.
        if (request.max_bytes > 0 && received + chunk.size() > request.max_bytes) {
            stop(QString("Odpoveď servera je väčšia ako %1 bajtov.").arg(request.max_bytes));
            return;
        }
        if (toFile) {
            if (file.write(chunk) != chunk.size()) {
                stop("Súbor sa nepodarilo zapísať: " + file.fileName());
                return;
            }
        } else {
            body.append(chunk);
        }
        received += chunk.size();
        if (begun && progress.work) progress.work(received);
        redraw(false);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        if (!failure.isEmpty()) return;
        // Each arrival restarts the countdown, so the limit applies to the gap between chunks, not
        // to their sum.
        if (idleTimer.isActive()) idleTimer.start(request.idle_timeout_ms);
        take();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal will not come again and the loop would wait
    // forever.
    if (!reply->isFinished()) {
        // Only the cancel button takes input; a drawn transfer can be cancelled by the user.
        TransferInputFilter filter(escape);
        if (drawn) qApp->installEventFilter(&filter);
        loop.exec(drawn ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (drawn) qApp->removeEventFilter(&filter);
    }
    // Collects what arrived after the last readyRead, before the received size is compared with
    // the announced one.
    if (failure.isEmpty() && reply->bytesAvailable() > 0) take();
    if (toFile && !file.flush()) failure = "Súbor sa nepodarilo zapísať: " + file.fileName();
    file.close();

    HttpResponse out;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The own reason goes first, because an aborted reply also reports a general cancel error that
    // would hide it. The length test comes last: 4800 bytes of an announced 5000 are an error even
    // if Qt reports none. A partial file stays on disk, so callers must go by ok.
    if (!failure.isEmpty()) {
        out.error = failure.toStdString();
    } else if (reply->error() != QNetworkReply::NoError) {
        out.error = reply->errorString().toStdString();
    } else if (status < 200 || status > 299) {
        out.error = "HTTP " + std::to_string(status);
    } else if (announced >= 0 && received != announced) {
        out.error = "Prenos sa prerušil pred koncom súboru.";
    } else {
        out.ok = true;
        out.body.assign(body.constData(), static_cast<size_t>(body.size()));
    }
    body.clear();
    // Deleted at once, since its connected lambdas refer to locals of this call.
    delete reply;
    // Pairs with progress.begin, after a failed transfer too.
    if (begun && progress.end) progress.end();
    if (begun) redraw(true);
    return out;
}

}  // namespace duno::gui
