#include "harness.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/expr/printer.h"

void zepir::fuzz(const QByteArray& bytes)
{
    const Result<Expr> expression = parseExpr(QString::fromUtf8(bytes));
    if (!expression)
        return;

    const QString text = toText(*expression);
    const Result<Expr> again = parseExpr(text);
    require(again && toText(*again) == text, "a printed expression reads back: " + text);

    NamedValues names;
    names.set("t", QString("Příliš žluťoučký kůň")).set("n", "1234.56"_d).set("i", 7).set("d", QDate(2025, 4, 5));
    if (const Result<Value> value = evaluate(*expression, names))
        toDisplay(*value);
}
