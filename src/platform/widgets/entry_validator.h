#pragma once

#include <QValidator>

class QLineEdit;

namespace zepir {

class EntryFormat;

/// Holds a line edit to a format as the user types.
class EntryValidator : public QValidator {
public:
    /// The format must outlive the box.
    EntryValidator(const EntryFormat& format, QLineEdit* box);

    State validate(QString& text, int& position) const override;

private:
    bool isShortened(const QString& text) const;

    const EntryFormat& format_;
    /// The text before the edit that is being judged.
    mutable QString previous_;
};

/// What a box says when more is typed or pasted into it than it stores.
QString overflowNotice(int width, bool pasted);

/// Shows a stored value as it is, even where the box would not let it be typed.
void setVerbatim(QLineEdit& box, const QString& text);

} // namespace zepir
