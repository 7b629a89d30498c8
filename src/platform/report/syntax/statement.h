#pragma once

#include "platform/report/report_template.h"

#include <deque>

namespace zepir::report {

/// `word`, `"text"`, `{formula}` or `|`; the first three also as the value of a `key=`.
struct Token {
    enum class Kind { Word, Text, Formula, Bar };

    Kind kind = Kind::Word;
    QString key;
    QString text;

    bool isWord(const char* word) const { return kind == Kind::Word && key.isEmpty() && text == word; }
    bool isContent() const { return key.isEmpty() && (kind == Kind::Text || kind == Kind::Formula); }

    /// These throw a `Failure` when the token is something else.
    double number() const;
    /// Numbers joined by commas or by "x".
    std::vector<double> numbers() const;
    QSizeF size() const;
    /// "all", "sides,ends" or "left,top,right,bottom".
    QMarginsF margins() const;
    QColor colour() const;
    Expr formula() const;
    TextPattern pattern() const;
};

/// The tokens of one line that are not yet read.
class Statement {
public:
    explicit Statement(const QString& line);

    /// How often the line's characters were looked at to split it: a few times its length, however many cells.
    qsizetype looks() const { return looks_; }

    bool atEnd() const { return tokens_.empty(); }
    bool nextIs(const std::function<bool(const Token&)>& test) const { return !atEnd() && test(tokens_.front()); }
    Token take();
    QString takeName();
    /// Takes the word when it is next.
    bool accept(const char* word);
    /// Puts another statement's tokens before these.
    void prepend(const Statement& other);
    void append(const Token& token) { tokens_.push_back(token); }

private:
    std::deque<Token> tokens_;
    qsizetype looks_ = 0;
};

[[noreturn]] void fail(const QString& text);
[[noreturn]] void failAt(const Token& unexpected);

} // namespace zepir::report
