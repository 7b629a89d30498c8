#include "platform/expr/parser.h"

#include "platform/expr/operations.h"

#include <QRegularExpression>

#include <initializer_list>
#include <optional>
#include <utility>

namespace zepir {
namespace {

// Bounds the tree, and so the stack of whatever walks it.
constexpr int kMaxDepth = 200;

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

using Spellings = std::initializer_list<std::pair<const char*, Op>>;

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    Expr whole()
    {
        Expr result = disjunction();
        if (peek(); at_ < text_.size())
            fail(QString("neočekávaný znak „%1“").arg(peek()));
        return result;
    }

private:
    [[noreturn]] void fail(const QString& cause) const
    {
        throw Failure(
            operations::kSyntaxError,
            QString("Chybný výraz „%1“: %2 (pozice %3).").arg(text_.left(200), cause, QString::number(at_ + 1)));
    }

    QChar charAt(qsizetype position) const { return position < text_.size() ? text_[position] : QChar(); }

    QChar peek()
    {
        while (charAt(at_).isSpace())
            ++at_;
        return charAt(at_);
    }

    bool isAhead(QLatin1String token) const
    {
        const bool word = isNameCharacter(token.back());
        return QStringView(text_).mid(at_).startsWith(token, Qt::CaseInsensitive) &&
               !(word && isNameCharacter(charAt(at_ + token.size())));
    }

    bool accept(const char* spelling)
    {
        peek();
        const QLatin1String token(spelling);
        if (!isAhead(token))
            return false;
        at_ += token.size();
        return true;
    }

    std::optional<Op> acceptOne(Spellings spellings)
    {
        for (const auto& [spelling, op] : spellings) {
            if (accept(spelling))
                return op;
        }
        return std::nullopt;
    }

    void expect(const char* spelling)
    {
        if (!accept(spelling))
            fail(QString("chybí „%1“").arg(spelling));
    }

    void descend()
    {
        if (++depth_ > kMaxDepth)
            fail("příliš mnoho vnoření");
    }

    Expr nested(Expr (Parser::*rule)())
    {
        descend();
        Expr result = (this->*rule)();
        --depth_;
        return result;
    }

    Expr chain(Spellings spellings, Expr (Parser::*operand)())
    {
        const int outerDepth = depth_;
        Expr result = (this->*operand)();
        while (const auto op = acceptOne(spellings)) {
            if (*op != Op::And && *op != Op::Or)
                descend();
            result = Expr::binary(*op, result, (this->*operand)());
        }
        depth_ = outerDepth;
        return result;
    }

    Expr disjunction() { return chain({{"or", Op::Or}, {".or.", Op::Or}, {"||", Op::Or}}, &Parser::conjunction); }
    Expr conjunction() { return chain({{"and", Op::And}, {".and.", Op::And}, {"&&", Op::And}}, &Parser::negation); }

    Expr negation()
    {
        if (accept("not") || accept(".not.") || accept("!"))
            return !nested(&Parser::negation);
        return comparison();
    }

    Expr comparison()
    {
        Expr left = sum();
        const auto op = acceptOne({{"==", Op::Equal},
                                   {"=", Op::Equal},
                                   {"!=", Op::NotEqual},
                                   {"<>", Op::NotEqual},
                                   {"<=", Op::LessEqual},
                                   {"<", Op::Less},
                                   {">=", Op::GreaterEqual},
                                   {">", Op::Greater}});
        return op ? Expr::binary(*op, left, sum()) : left;
    }

    Expr sum() { return chain({{"+", Op::Add}, {"-", Op::Subtract}}, &Parser::product); }
    Expr product() { return chain({{"*", Op::Multiply}, {"/", Op::Divide}}, &Parser::factor); }

    Expr factor()
    {
        if (accept("-"))
            return isDigit(charAt(at_)) ? number(at_ - 1) : Expr::unary(Op::Negate, nested(&Parser::factor));
        if (accept("(")) {
            Expr inner = nested(&Parser::disjunction);
            expect(")");
            return inner;
        }
        if (accept("true") || accept(".t."))
            return Expr::constant(true);
        if (accept("false") || accept(".f."))
            return Expr::constant(false);

        const QChar next = peek();
        if (isDigit(next))
            return number(at_);
        if (next == '"' || next == '\'')
            return quoted();
        if (next == '{')
            return moment();
        if (isNameCharacter(next))
            return fieldOrCall();
        fail(next.isNull() ? QString("chybí hodnota") : QString("neočekávaný znak „%1“").arg(next));
    }

    Expr number(qsizetype start)
    {
        while (isDigit(charAt(at_)) || (charAt(at_) == '.' && isDigit(charAt(at_ + 1))))
            ++at_;
        const QString digits = text_.mid(start, at_ - start);
        bool whole = false;
        if (const int value = digits.toInt(&whole); whole)
            return Expr::constant(value);
        const auto value = Decimal::parse(digits);
        if (!value)
            fail(QString("chybné číslo %1").arg(digits));
        return Expr::constant(*value);
    }

    // A doubled quote stands for the quote itself.
    Expr quoted()
    {
        const QChar quote = text_[at_++];
        QString content;
        for (;; ++at_) {
            if (at_ >= text_.size())
                fail("text není ukončen uvozovkami");
            if (text_[at_] == quote && charAt(++at_) != quote)
                return Expr::constant(content);
            content += text_[at_];
        }
    }

    Expr moment()
    {
        if (accept("{}"))
            return Expr::constant(QDate());
        if (accept("{:}"))
            return Expr::constant(DateTime());
        static const QRegularExpression pattern(R"(\{(\d{4}-\d\d-\d\d)(?: (\d\d:\d\d:\d\d))?\})");
        const auto match =
            pattern.match(text_, at_, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
        const QTime time = QTime::fromString(match.captured(2), Qt::ISODate);
        if (!date.isValid() || (match.hasCaptured(2) && !time.isValid()))
            fail("chybné datum");
        at_ = match.capturedEnd();
        return time.isValid() ? Expr::constant(DateTime(date, time)) : Expr::constant(date);
    }

    Expr fieldOrCall()
    {
        const qsizetype start = at_;
        const auto atDot = [this] {
            return charAt(at_) == '.' && isNameCharacter(charAt(at_ + 1)) && !isAhead(QLatin1String(".and.")) &&
                   !isAhead(QLatin1String(".or."));
        };
        while (isNameCharacter(charAt(at_)) || atDot())
            ++at_;
        const QString name = text_.mid(start, at_ - start);
        if (accept("("))
            return call(name);
        const qsizetype dot = name.lastIndexOf('.');
        return dot < 0 ? Expr::field(name) : Expr::field(name.left(dot), name.mid(dot + 1));
    }

    Expr call(const QString& name)
    {
        const auto id = findFunction(name);
        if (!id)
            fail(QString("neznámá funkce %1").arg(name));
        std::vector<Expr> arguments;
        if (!accept(")")) {
            do
                arguments.push_back(nested(&Parser::disjunction));
            while (accept(","));
            expect(")");
        }
        const Function& function = functionOf(*id);
        if (std::ssize(arguments) < function.minArguments || std::ssize(arguments) > function.maxArguments)
            fail(QString("chybný počet argumentů funkce %1").arg(name));
        return Expr::call(*id, std::move(arguments));
    }

    const QString& text_;
    qsizetype at_ = 0;
    int depth_ = 0;
};

} // namespace

Result<Expr> parseExpr(const QString& text)
{
    return attempt([&]() -> Result<Expr> { return Parser(text).whole(); });
}

} // namespace zepir
