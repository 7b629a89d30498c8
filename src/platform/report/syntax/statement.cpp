#include "platform/report/syntax/statement.h"

#include "platform/expr/parser.h"

#include <QRegularExpression>

namespace zepir::report {
namespace {

/// A line that counts how often its characters are looked at.
class Line {
public:
    explicit Line(const QString& text) : text_(text) {}

    qsizetype size() const { return text_.size(); }
    QChar operator[](qsizetype i) const
    {
        ++looks_;
        return text_[i];
    }
    QString sliced(qsizetype from, qsizetype count) const { return text_.sliced(from, count); }
    qsizetype looks() const { return looks_; }

private:
    const QString& text_;
    mutable qsizetype looks_ = 0;
};

/// Where the brace at `open` closes. Braces in a formula's own texts do not count.
template <class Text>
qsizetype closingBrace(const Text& text, qsizetype open)
{
    QChar quote;
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (!quote.isNull())
            quote = text[i] == quote ? QChar() : quote;
        else if (text[i] == '"' || text[i] == '\'')
            quote = text[i];
        else if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    fail("Chybí uzavírací složená závorka.");
}

template <class Text>
qsizetype closingQuote(const Text& text, qsizetype open)
{
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text[i] == '"')
            return i;
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '{')
            i = closingBrace(text, i);
    }
    fail("Chybí uzavírací uvozovky.");
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == '_';
}

/// Reads from `at` on, and never looks back: a line of many cells is read in one pass.
Token readToken(const Line& line, qsizetype& at)
{
    Token token;
    qsizetype end = at;
    while (end < line.size() && isWordCharacter(line[end]))
        ++end;
    if (end > at && end < line.size() && line[end] == '=') {
        token.key = line.sliced(at, end - at);
        at = end + 1;
    }
    const QChar first = at < line.size() ? line[at] : QChar();
    if (first == '"' || first == '{') {
        end = first == '"' ? closingQuote(line, at) : closingBrace(line, at);
        token.kind = first == '"' ? Token::Kind::Text : Token::Kind::Formula;
        token.text = line.sliced(at + 1, end - at - 1);
        at = end + 1;
    } else if (first == '|') {
        token.kind = Token::Kind::Bar;
        token.text = "|";
        ++at;
    } else {
        for (end = at; end < line.size() && !line[end].isSpace() && line[end] != '|';)
            ++end;
        token.text = line.sliced(at, end - at);
        at = end;
    }
    return token;
}

TextPiece fieldPiece(const QString& source)
{
    static const QRegularExpression withDecimals(R"(^(.*)\|\s*(\d)(?:\s*-\s*(\d))?\s*$)");
    const auto match = withDecimals.match(source);
    if (!match.hasMatch())
        return {.field = parseExpr(source).orThrow()};
    const int fewest = match.captured(2).toInt();
    const int most = match.captured(3).isEmpty() ? -1 : match.captured(3).toInt();
    if (most >= 0 && most < fewest)
        fail("Rozsah desetinných míst " + QString::number(fewest) + "-" + QString::number(most) + " je obrácený.");
    return {.field = parseExpr(match.captured(1)).orThrow(), .decimals = fewest, .maxDecimals = most};
}

} // namespace

void fail(const QString& text)
{
    throw Failure(0, text);
}

void failAt(const Token& unexpected)
{
    fail(QString("Neočekávané \"%1\".")
             .arg(unexpected.key.isEmpty() ? unexpected.text : unexpected.key + '=' + unexpected.text));
}

std::vector<double> Token::numbers() const
{
    static const QRegularExpression separator("[,x]");
    std::vector<double> numbers;
    for (const QString& part : text.split(separator)) {
        bool ok = false;
        numbers.push_back(part.toDouble(&ok));
        if (!ok || !(std::abs(numbers.back()) < 10'000))
            failAt(*this);
    }
    return numbers;
}

double Token::number() const
{
    const std::vector<double> all = numbers();
    if (all.size() != 1)
        failAt(*this);
    return all.front();
}

QSizeF Token::size() const
{
    const std::vector<double> all = numbers();
    if (all.size() != 2)
        failAt(*this);
    return {all[0], all[1]};
}

QMarginsF Token::margins() const
{
    const std::vector<double> all = numbers();
    if (all.size() == 3 || all.size() > 4)
        failAt(*this);
    const auto side = [&](std::size_t i) { return all[i % all.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

QColor Token::colour() const
{
    const QColor colour(text);
    if (!colour.isValid())
        failAt(*this);
    return colour;
}

Expr Token::formula() const
{
    if (kind != Kind::Formula)
        failAt(*this);
    return parseExpr(text).orThrow();
}

TextPattern Token::pattern() const
{
    if (kind == Kind::Formula)
        return {fieldPiece(text)};
    if (kind != Kind::Text)
        failAt(*this);

    TextPattern pieces;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const qsizetype end = closingBrace(text, i);
            pieces.push_back(fieldPiece(text.sliced(i + 1, end - i - 1)));
            i = end;
            continue;
        }
        if (pieces.empty() || pieces.back().field)
            pieces.emplace_back();
        const bool escaped = text[i] == '\\';
        const QChar letter = text[escaped ? ++i : i];
        pieces.back().words += escaped && letter == 'n' ? QChar('\n') : letter;
    }
    return pieces;
}

Statement::Statement(const QString& text)
{
    const Line line(text);
    for (qsizetype at = 0; at < line.size() && line[at] != '#';) {
        if (line[at].isSpace())
            ++at;
        else
            tokens_.push_back(readToken(line, at));
    }
    looks_ = line.looks();
}

Token Statement::take()
{
    if (atEnd())
        fail("Řádek je neúplný.");
    Token token = std::move(tokens_.front());
    tokens_.pop_front();
    return token;
}

QString Statement::takeName()
{
    const Token token = take();
    if (token.kind != Token::Kind::Word || !token.key.isEmpty())
        failAt(token);
    return token.text;
}

bool Statement::accept(const char* word)
{
    if (atEnd() || !tokens_.front().isWord(word))
        return false;
    tokens_.pop_front();
    return true;
}

void Statement::prepend(const Statement& other)
{
    tokens_.insert(tokens_.begin(), other.tokens_.begin(), other.tokens_.end());
}

} // namespace zepir::report
