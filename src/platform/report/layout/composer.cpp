#include "platform/report/layout/composer.h"

#include "platform/core/text.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <cmath>

namespace zepir::report {
namespace {

using Kind = ReportObject::Kind;

constexpr double kSizeStep = 0.5;
constexpr double kSmallestShare = 0.65; ///< of its size, to which a text shrinks before it is cut or broken
constexpr double kSlack = 0.01;

QString shown(const Value& value, int decimals)
{
    if (decimals >= 0 && isNumeric(typeOf(value)))
        return as<Decimal>(value).toGrouped(decimals);
    if (const auto* text = std::get_if<QString>(&value))
        return rtrim(*text);
    return toDisplay(value);
}

/// The places that the piece shows the value with: the fewest of its range that lose nothing of it.
int placesOf(const Value& value, const TextPiece& piece)
{
    if (piece.maxDecimals <= piece.decimals || !isNumeric(typeOf(value)))
        return piece.decimals;
    const Decimal number = as<Decimal>(value);
    int places = piece.decimals;
    while (places < piece.maxDecimals && number.rounded(places) != number)
        ++places;
    return places;
}

/// Line ends of every kind become line feeds, other control characters blanks.
QString printable(QString text)
{
    const auto isControl = [](QChar letter) { return letter < u' ' && letter != u'\n'; };
    if (std::ranges::any_of(std::as_const(text), isControl)) {
        text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', "    ");
        std::ranges::replace_if(text, isControl, QChar(' '));
    }
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString withoutEmptyLines(const QString& text)
{
    return joinFilled(text.split('\n'), "\n");
}

QStringList cutTo(QStringList lines, qsizetype count, ReportFont& font, double width)
{
    lines.resize(count);
    QString& last = lines.back();
    while (!last.isEmpty() && font.widthOf(last + u'…') > width)
        last.chop(1);
    last += u'…';
    return lines;
}

double spareShare(ContentAnchor anchor)
{
    return anchor == ContentAnchor::Top ? 0 : anchor == ContentAnchor::Middle ? 0.5 : 1;
}

double spareShare(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

} // namespace

Composer::Composer(const ReportValues& values, std::vector<TextLook>& looks) : values_(values), looks_(looks) {}

void Composer::compose(const ReportRow& row, Blocks& blocks)
{
    if (!values_.holds(row.condition))
        return;
    Block block{.height = row.height, .bond = row.keepsWithNext ? Bond::Firm : Bond::SameBand};
    if (row.extraHeight)
        block.height += std::max(as<Decimal>(values_.value(*row.extraHeight)).toDouble(), 0.0);

    std::vector<Filled> objects;
    objects.reserve(row.objects.size());
    for (const ReportObject& object : row.objects) {
        if (!values_.holds(object.condition))
            continue;
        const Filled& filled = objects.emplace_back(fill(object));
        if (object.kind == Kind::Picture && filled.image.isNull())
            continue;
        const double needed = filled.size.grownBy(object.padding).height();
        block.isStretched |= object.stretches && needed > object.box.height() + kSlack;
        block.height =
            std::max(block.height, object.box.top() + std::max(object.box.height(), object.stretches ? needed : 0));
    }
    if (row.needsValue && std::ranges::none_of(objects, &Filled::hasValue))
        return;
    for (Filled& filled : objects)
        place(std::move(filled), block);
    blocks.push_back(std::move(block));
}

Composer::Filled Composer::fill(const ReportObject& object)
{
    Filled filled{.object = &object, .size = {0, 0}};
    readText(filled);
    if (filled.text.text.isEmpty())
        return filled;
    if (object.kind == Kind::Text)
        fitText(filled);
    else
        fitImage(filled);
    return filled;
}

void Composer::readText(Filled& filled) const
{
    const ReportObject& object = *filled.object;
    QString text;
    for (const TextPiece& piece : object.content) {
        if (!piece.field) {
            text += piece.words;
            continue;
        }
        Value value = values_.value(*piece.field);
        const bool empty = isEmpty(value);
        filled.hasValue |= !empty;
        if (empty && object.hidesZero)
            continue;
        const int places = placesOf(value, piece);
        text += shown(value, places);
        if (object.content.size() == 1 && typeOf(value) != ValueType::Text) {
            filled.text.value = std::move(value);
            filled.text.decimals = places;
        }
    }
    text = printable(std::move(text));
    filled.text.text = object.dropsEmptyLines ? withoutEmptyLines(text) : text;
}

void Composer::fitText(Filled& filled)
{
    const ReportObject& object = *filled.object;
    const QSizeF room = object.box.size().shrunkBy(object.padding);
    const QString& text = filled.text.text;
    TextLook look = object.text;
    const double smallest = look.typeface.size * kSmallestShare;

    if (const double width = fonts_.of(look.typeface).widthOf(text); width > room.width() || text.contains('\n')) {
        const double fitting = std::floor(look.typeface.size * room.width() / width * 10) / 10;
        const bool isFigure = typeOf(filled.text.value) != ValueType::Text;
        // A figure is never broken or cut, and a lone word not while smaller type helps.
        if (isFigure || (fitting >= smallest && !text.contains(' ') && !text.contains('\n'))) {
            look.typeface.size = std::max(fitting, 1.0);
        } else {
            const auto capacity = [&] {
                return std::max<qsizetype>(room.height() / look.typeface.lineHeight() + kSlack, 1);
            };
            QStringList lines = fonts_.of(look.typeface).wrapped(text, room.width());
            while (!object.stretches && lines.size() > capacity() && look.typeface.size - kSizeStep >= smallest) {
                look.typeface.size -= kSizeStep;
                lines = fonts_.of(look.typeface).wrapped(text, room.width());
            }
            const bool fits = object.stretches || lines.size() <= capacity();
            filled.text.lines = fits ? lines : cutTo(lines, capacity(), fonts_.of(look.typeface), room.width());
        }
    }
    filled.text.look = lookOf(look);
    const auto lineCount = static_cast<double>(std::max<qsizetype>(filled.text.lines.size(), 1));
    filled.size = {room.width(), lineCount * look.typeface.lineHeight()};
}

void Composer::fitImage(Filled& filled)
{
    const ReportObject& object = *filled.object;
    const QString content = std::exchange(filled.text.text, {});
    if (object.kind == Kind::Code) {
        filled.image = codePicture(object.symbology, content).orThrow();
    } else {
        const auto [picture, isNew] = pictures_.try_emplace(content);
        if (isNew)
            picture->second.load(content.startsWith(':') ? content : resolvePath(content));
        filled.image = picture->second;
    }
    const bool isBarCode = object.kind == Kind::Code && object.symbology != Symbology::Qr;
    const QSizeF room = object.box.size().shrunkBy(object.padding);
    filled.size = isBarCode ? room : QSizeF(filled.image.size()).scaled(room, Qt::KeepAspectRatio);
}

int Composer::lookOf(const TextLook& look)
{
    const auto index = std::ranges::find(looks_, look) - looks_.begin();
    if (index == std::ssize(looks_))
        looks_.push_back(look);
    return static_cast<int>(index);
}

void Composer::place(Filled filled, Block& block)
{
    const ReportObject& object = *filled.object;
    QRectF box = object.box;
    if (object.kind == Kind::Line) {
        if (object.anchor == ContentAnchor::Bottom)
            box.moveBottom(block.height);
        block.items.shapes.push_back({box, object.shape, true});
        return;
    }
    if (object.fillsRow)
        box.setBottom(block.height);
    else if (object.stretches)
        box.setHeight(std::max(box.height(), filled.size.grownBy(object.padding).height()));
    if (object.shape.penWidth > 0 || object.shape.fill.isValid())
        block.items.shapes.push_back({box, object.shape});

    const QRectF inner = box.marginsRemoved(object.padding);
    const QSizeF spare = inner.size() - filled.size;
    const QPointF offset(spare.width() * spareShare(object.text.align), spare.height() * spareShare(object.anchor));
    const QRectF content(inner.topLeft() + offset, filled.size);
    if (!filled.image.isNull()) {
        block.items.pictures.push_back({content, std::move(filled.image)});
    } else if (!filled.text.text.isEmpty()) {
        filled.text.box = content;
        block.items.texts.push_back(std::move(filled.text));
    }
}

} // namespace zepir::report
