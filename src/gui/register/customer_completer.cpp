#include "gui/register/customer_completer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>

#include "app/program.h"
#include "gui/app/main_window.h"
#include "register/customer_pick.h"

namespace duno::gui {

CustomerCompleter::CustomerCompleter(MainWindow& window, QPlainTextEdit* memo)
    : QObject(memo), window_(window), memo_(memo) {
    model_ = new QStringListModel(this);
    completer_ = new QCompleter(model_, this);
    completer_->setWidget(memo);
    // The register already chose the rows: the list shows them as they come.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->popup()->setObjectName("odberatel_zoznam");
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { typed(); });
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { chosen(index.row()); });
    // Filters run last installed first: this one sees the list's keys before the completer.
    completer_->popup()->installEventFilter(this);
}

bool CustomerCompleter::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list chooses here: the completer would hand the key on to the box, whose
    // customer would then get a line break.
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = completer_->popup()->currentIndex().row();
            completer_->popup()->hide();
            if (row >= 0) chosen(row);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CustomerCompleter::typed() {
    // Only what the user types in the first line asks; the program's own writes are made with
    // the box's signals blocked.
    if (!memo_->hasFocus() || memo_->textCursor().blockNumber() != 0) {
        completer_->popup()->hide();
        return;
    }
    const std::string name = reg::customer_name_typed(memo_->toPlainText().toStdString());
    offered_.clear();
    std::string error;
    if (name.size() >= kMinTyped) {
        if (reg::Register* r = window_.program().register_of_folder().get(error))
            if (!r->customers(name, kOffered, offered_)) offered_.clear();
    }
    // A name typed in full needs no offer.
    if (offered_.empty() || (offered_.size() == 1 && offered_[0].name == name)) {
        completer_->popup()->hide();
        return;
    }
    QStringList rows;
    for (const reg::Customer& c : offered_) {
        QString row = QString::fromStdString(c.name);
        if (!c.contact.empty() || !c.email.empty())
            row += QString::fromStdString("  (" + c.contact +
                                          (c.contact.empty() || c.email.empty() ? "" : ", ") +
                                          c.email + ")");
        rows << row;
    }
    model_->setStringList(rows);
    QRect at = memo_->cursorRect();
    at.setWidth(std::max(320, completer_->popup()->sizeHintForColumn(0) +
                                  completer_->popup()->verticalScrollBar()->sizeHint().width()));
    completer_->complete(at);
}

void CustomerCompleter::chosen(int row) {
    if (row < 0 || row >= static_cast<int>(offered_.size())) return;
    const reg::Customer c = offered_[static_cast<size_t>(row)];
    TDUNO_systems& m = window_.program().DUNO_systems;
    reg::fill_customer(m.ZA_memo_odberatel, m.ZA_kontakt, m.ZA_email, c);
    window_.refresh();
    completer_->popup()->hide();
    QTextCursor end = memo_->textCursor();
    end.movePosition(QTextCursor::StartOfBlock);
    end.movePosition(QTextCursor::EndOfBlock);
    memo_->setTextCursor(end);
}

}  // namespace duno::gui
