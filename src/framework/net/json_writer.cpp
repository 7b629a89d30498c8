#include "framework/net/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace zepir {
namespace {

QByteArray quoted(const QString& text)
{
    // Qt escapes as JSON wants; the array's brackets are dropped.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray numberText(const Decimal& number)
{
    if (number == number.truncated(0))
        return number.toString(0).toLatin1();
    return number.toString(4).toLatin1();
}

} // namespace

QByteArray OrderedJson::valueText(const std::optional<Value>& value)
{
    if (!value)
        return "null";
    switch (typeOf(*value)) {
    case ValueType::Text: {
        QString text = std::get<QString>(*value);
        while (text.endsWith(' '))
            text.chop(1);
        return quoted(text);
    }
    case ValueType::Integer:
        return QByteArray::number(std::get<int>(*value));
    case ValueType::Number:
        return numberText(std::get<Decimal>(*value));
    case ValueType::Logical:
        return std::get<bool>(*value) ? "true" : "false";
    case ValueType::Date: {
        const QDate date = std::get<QDate>(*value);
        return date.isValid() ? quoted(date.toString(Qt::ISODate)) : "null";
    }
    case ValueType::DateTime: {
        const DateTime moment = std::get<DateTime>(*value);
        if (moment.isNull())
            return "null";
        return quoted(moment.date().toString(Qt::ISODate) + 'T' + moment.time().toString("HH:mm:ss"));
    }
    case ValueType::Bytes:
        return quoted(QString::fromLatin1(std::get<QByteArray>(*value).toBase64()));
    }
    return "null";
}

OrderedJson& OrderedJson::add(const QString& name, const std::optional<Value>& value)
{
    members_.emplace_back(name, valueText(value));
    objects_.emplace_back();
    return *this;
}

OrderedJson& OrderedJson::add(const QString& name, const OrderedJson& object)
{
    members_.emplace_back(name, QByteArray());
    objects_.emplace_back(object);
    return *this;
}

OrderedJson& OrderedJson::add(const QString& name, const QStringList& texts)
{
    QByteArrayList items;
    for (const QString& text : texts)
        items << quoted(text);
    members_.emplace_back(name, '[' + items.join(", ") + ']');
    objects_.emplace_back();
    return *this;
}

QByteArray OrderedJson::write(int level) const
{
    if (members_.empty())
        return "{}";
    const QByteArray inner(4 * (level + 1), ' ');
    QByteArrayList lines;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const QByteArray value = objects_[i] ? objects_[i]->write(level + 1) : members_[i].second;
        lines << inner + quoted(members_[i].first) + ": " + value;
    }
    return "{\n" + lines.join(",\n") + '\n' + QByteArray(4 * level, ' ') + '}';
}

QByteArray OrderedJson::toJson() const
{
    return write(0);
}

} // namespace zepir
