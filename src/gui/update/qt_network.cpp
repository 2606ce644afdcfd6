#include "gui/update/qt_network.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace duno::gui {

QtNetwork::QtNetwork() = default;
QtNetwork::~QtNetwork() = default;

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

HttpResponse QtNetwork::get(const HttpRequest& request, const HttpProgress& progress) {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest req(QUrl(QString::fromStdString(request.url)));
    req.setRawHeader("Accept", QByteArray::fromStdString(request.accept));
    // Plain bodies only: sizes and progress are then the bytes of the file itself.
    req.setRawHeader("Accept-Encoding", "identity");
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(req);

    QEventLoop loop;
    QByteArray body;
    bool begun = false;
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
        if (now || !sinceRedraw.isValid() || sinceRedraw.elapsed() >= 50) {
            redraw_();
            sinceRedraw.restart();
        }
    };

    QTimer connectTimer, idleTimer, totalTimer;
    for (QTimer* t : {&connectTimer, &idleTimer, &totalTimer}) t->setSingleShot(true);
    QObject::connect(&connectTimer, &QTimer::timeout, [&] {
        stop(QString("Server neodpovedal do %1 s.").arg(request.connect_timeout_ms / 1000.0));
    });
    QObject::connect(&idleTimer, &QTimer::timeout, [&] {
        stop(QString("Prenos sa zastavil na viac ako %1 s.").arg(request.idle_timeout_ms / 1000.0));
    });
    QObject::connect(&totalTimer, &QTimer::timeout, [&] {
        stop(QString("Server neodoslal odpoveď do %1 s.").arg(request.total_timeout_ms / 1000.0));
    });
    if (request.connect_timeout_ms > 0) connectTimer.start(request.connect_timeout_ms);
    if (request.total_timeout_ms > 0) totalTimer.start(request.total_timeout_ms);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299 || begun) return;
        connectTimer.stop();
        if (request.idle_timeout_ms > 0) idleTimer.start(request.idle_timeout_ms);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        announced = length.isValid() ? length.toLongLong() : -1;
        if (request.max_bytes > 0 && announced > request.max_bytes) {
            stop(QString("Odpoveď servera je väčšia ako %1 bajtov.").arg(request.max_bytes));
            return;
        }
        if (announced > 0) body.reserve(static_cast<qsizetype>(announced));
        begun = true;
        if (progress.begin) progress.begin(announced > 0 ? announced : 0);
        redraw(true);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        if (!failure.isEmpty()) return;
        if (idleTimer.isActive()) idleTimer.start(request.idle_timeout_ms);
        const QByteArray chunk = reply->readAll();
        if (request.max_bytes > 0 && body.size() + chunk.size() > request.max_bytes) {
            stop(QString("Odpoveď servera je väčšia ako %1 bajtov.").arg(request.max_bytes));
            return;
        }
        body.append(chunk);
        if (begun && progress.work) progress.work(body.size());
        redraw(false);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (failure.isEmpty() && reply->bytesAvailable() > 0) body.append(reply->readAll());

    HttpResponse out;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!failure.isEmpty()) {
        out.error = failure.toStdString();
    } else if (reply->error() != QNetworkReply::NoError) {
        out.error = reply->errorString().toStdString();
    } else if (status < 200 || status > 299) {
        out.error = "HTTP " + std::to_string(status);
    } else if (announced >= 0 && body.size() != announced) {
        out.error = "Prenos sa prerušil pred koncom súboru.";
    } else {
        out.ok = true;
        out.body.assign(body.constData(), static_cast<size_t>(body.size()));
    }
    delete reply;
    if (begun && progress.end) progress.end();
    if (begun) redraw(true);
    return out;
}

}  // namespace duno::gui
