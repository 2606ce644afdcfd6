#include "gui/app/key_filter.h"

#include <algorithm>

#include <QLineEdit>

namespace duno::gui {

KeyFilterValidator::KeyFilterValidator(QLineEdit* edit, Filter filter)
    : QValidator(edit), filter_(std::move(filter)), before_(edit->text()) {}

QString KeyFilterValidator::filtered(const QString& inserted) const {
    QList<char32_t> out;
    for (char32_t ch : inserted.toUcs4()) {
        if (ch < 32) continue;  // line breaks and tabs of a pasted text are no keys
        filter_(ch);
        if (ch != 0) out.push_back(ch);
    }
    return QString::fromUcs4(out.constData(), out.size());
}

QValidator::State KeyFilterValidator::validate(QString& input, int& pos) const {
    // What changed against the text before: a common head, a common tail and the inserted
    // middle (empty when characters were only removed).
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == before_[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           input[input.size() - 1 - tail] == before_[before_.size() - 1 - tail])
        ++tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    const QString kept = filtered(inserted);
    if (kept != inserted) {
        input = input.left(head) + kept + input.right(tail);
        if (pos >= head + inserted.size())
            pos -= inserted.size() - kept.size();
        else if (pos > head)
            pos = head + std::min<qsizetype>(pos - head, kept.size());
    }
    before_ = input;
    return Acceptable;
}

void install_key_filter(QLineEdit* edit, KeyFilterValidator::Filter filter) {
    edit->setValidator(new KeyFilterValidator(edit, std::move(filter)));
}

void expect_text(QLineEdit* edit, const QString& text) {
    if (auto* v = qobject_cast<const KeyFilterValidator*>(edit->validator()))
        const_cast<KeyFilterValidator*>(v)->expect(text);
}

}  // namespace duno::gui
