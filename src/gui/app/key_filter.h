#pragma once

#include <functional>

#include <QString>
#include <QValidator>

class QLineEdit;

namespace duno::gui {

// Puts a key filter of the models in front of a line edit, for everything that enters it:
// typed keys, input-method text, paste and drop alike. The filter sees each new character
// and may replace it or discard it (0); what the field held before stays as it was. A text
// the program writes (a negative amount) is announced with expect() and passes whole.
class KeyFilterValidator : public QValidator {
    Q_OBJECT
  public:
    using Filter = std::function<void(char32_t&)>;
    KeyFilterValidator(QLineEdit* edit, Filter filter);
    State validate(QString& input, int& pos) const override;
    // The program is about to write this text.
    void expect(const QString& text) { before_ = text; }

    // Only the characters of `inserted` that the filter lets through, as it changes them.
    QString filtered(const QString& inserted) const;

  private:
    Filter filter_;
    mutable QString before_;  // the text before the edit being validated
};

// Installs the filter on the edit (the line edit of an editable combo box included).
void install_key_filter(QLineEdit* edit, KeyFilterValidator::Filter filter);
// Before the program writes into an edit: lets the text pass its filter whole.
void expect_text(QLineEdit* edit, const QString& text);

}  // namespace duno::gui
