#include "platform/report/syntax/options.h"

namespace zepir::report {
namespace {

constexpr double kThinLine = 0.2;

using Flag = void (*)(Options&);
using Setting = void (*)(Options&, const Token&);

void align(Options& options, TextAlign align)
{
    options.object.text.align = align;
    options.hasAlignment = true;
}

const std::map<QString, Flag> kFlags{
    {"bold", [](Options& o) { o.object.text.typeface.bold = true; }},
    {"italic", [](Options& o) { o.object.text.typeface.italic = true; }},
    {"underline", [](Options& o) { o.object.text.typeface.underline = true; }},
    {"regular", [](Options& o) { o.object.text.typeface.bold = o.object.text.typeface.italic = false; }},
    {"left", [](Options& o) { align(o, TextAlign::Left); }},
    {"center", [](Options& o) { align(o, TextAlign::Center); }},
    {"right", [](Options& o) { align(o, TextAlign::Right); }},
    {"top", [](Options& o) { o.object.anchor = ContentAnchor::Top; }},
    {"middle", [](Options& o) { o.object.anchor = ContentAnchor::Middle; }},
    {"bottom", [](Options& o) { o.object.anchor = ContentAnchor::Bottom; }},
    {"border", [](Options& o) { o.object.shape.penWidth = kThinLine; }},
    {"dotted", [](Options& o) { o.object.shape.dotted = true; }},
    {"stretch", [](Options& o) { o.object.stretches = true; }},
    {"shrink", [](Options& o) { o.object.stretches = false; }},
    {"compact", [](Options& o) { o.object.dropsEmptyLines = true; }},
    {"nozero", [](Options& o) { o.object.hidesZero = true; }},
    {"sum", [](Options& o) { o.isSummed = true; }},
    {"optional", [](Options& o) { o.row.needsValue = true; }},
    {"keep", [](Options& o) { o.row.keepsWithNext = true; }},
    {"over", [](Options& o) { o.ruleAbove = kThinLine; }},
    {"under", [](Options& o) { o.ruleBelow = kThinLine; }},
};

const std::map<QString, Setting> kSettings{
    {"font", [](Options& o, const Token& t) { o.object.text.typeface.family = t.text; }},
    {"size", [](Options& o, const Token& t) { o.object.text.typeface.size = std::max(t.number(), 1.0); }},
    {"color", [](Options& o, const Token& t) { o.object.text.colour = t.colour(); }},
    {"pen", [](Options& o, const Token& t) { o.object.shape.pen = t.colour(); }},
    {"fill", [](Options& o, const Token& t) { o.object.shape.fill = t.colour(); }},
    {"border", [](Options& o, const Token& t) { o.object.shape.penWidth = t.number(); }},
    {"pad", [](Options& o, const Token& t) { o.object.padding = t.margins(); }},
    {"height", [](Options& o, const Token& t) { o.object.box.setHeight(t.number()); }},
    {"if", [](Options& o, const Token& t) { o.object.condition = o.object.condition && t.formula(); }},
    {"comment", [](Options& o, const Token& t) { o.object.comment = t.text; }},
    {"caption", [](Options& o, const Token& t) { o.caption = t.pattern(); }},
    {"shade", [](Options& o, const Token& t) { o.shade = t.colour(); }},
    {"over", [](Options& o, const Token& t) { o.ruleAbove = t.number(); }},
    {"under", [](Options& o, const Token& t) { o.ruleBelow = t.number(); }},
};

bool isOption(const Token& token)
{
    ReportObject ignored;
    return !token.key.isEmpty() ||
           (token.kind == Token::Kind::Word && !isWidth(token) && !applyKind(token.text, ignored));
}

} // namespace

void Styles::define(const QString& name, Statement options)
{
    // Other styles are spelled out now, so that no style can come to name itself.
    Statement spelled("");
    if (styles_.contains(name))
        options.prepend(styles_.at(name));
    while (!options.atEnd()) {
        const Token token = options.take();
        if (token.key.isEmpty() && styles_.contains(token.text))
            options.prepend(styles_.at(token.text));
        else if (token.key.isEmpty() ? kFlags.contains(token.text) : kSettings.contains(token.key))
            spelled.append(token);
        else
            failAt(token);
    }
    if (kFlags.contains(name))
        failAt({.text = name});
    styles_.insert_or_assign(name, std::move(spelled));
}

void Styles::read(Statement& statement, Options& options) const
{
    while (statement.nextIs(isOption)) {
        const Token token = statement.take();
        if (const auto setting = kSettings.find(token.key); setting != kSettings.end())
            setting->second(options, token);
        else if (token.key.isEmpty() && kFlags.contains(token.text))
            kFlags.at(token.text)(options);
        else if (token.key.isEmpty() && styles_.contains(token.text))
            apply(token.text, options);
        else
            failAt(token);
    }
}

void Styles::apply(const QString& style, Options& options) const
{
    if (const auto found = styles_.find(style); found != styles_.end()) {
        Statement statement = found->second;
        read(statement, options);
    }
}

bool applyKind(const QString& word, ReportObject& object)
{
    using Kind = ReportObject::Kind;
    static const std::map<QString, Kind> kinds{
        {"text", Kind::Text}, {"line", Kind::Line}, {"box", Kind::Rectangle}, {"picture", Kind::Picture}};
    static const std::map<QString, Symbology> codes{{"qr", Symbology::Qr},
                                                    {"code128", Symbology::Code128},
                                                    {"code39", Symbology::Code39},
                                                    {"ean", Symbology::Ean},
                                                    {"barcode", Symbology::Kit}};

    if (codes.contains(word)) {
        object.kind = Kind::Code;
        object.symbology = codes.at(word);
        return true;
    }
    if (!kinds.contains(word))
        return false;
    object.kind = kinds.at(word);
    if ((object.kind == Kind::Line || object.kind == Kind::Rectangle) && object.shape.penWidth == 0)
        object.shape.penWidth = kThinLine;
    return true;
}

bool isWidth(const Token& token)
{
    return token.kind == Token::Kind::Word && token.key.isEmpty() && (token.text[0].isDigit() || token.text == "*");
}

} // namespace zepir::report
