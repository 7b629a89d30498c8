#include "practice/dental/marks.h"

#include "framework/db/dbcontrol.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/table/database.h"
#include "tables/znackyw.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace zepir {

namespace {

QStringList series(const QString& letter, int count)
{
    QStringList codes;
    for (int digit = 0; digit < count; ++digit)
        codes << letter + QString::number(digit);
    return codes;
}

/// The four rows of a kind of filling: its four letters (or digits) with 5, 10, 10 and 5 marks.
std::vector<QStringList> fillings(const QStringList& letters)
{
    return {series(letters[0], 5), series(letters[1], 10), series(letters[2], 10), series(letters[3], 5)};
}

struct Look {
    QColor fill;
    QColor line;
    enum Kind { Filling, Crown, Single } kind;
};

Look lookOf(const QString& code)
{
    const QChar first = code.isEmpty() ? QChar() : code[0];
    if (QString("1234").contains(first) && code != "45")
        return {QColor(250, 200, 60), QColor(120, 80, 0), Look::Filling};
    if (QString("ABCD").contains(first))
        return {QColor(110, 190, 240), QColor(20, 80, 140), Look::Filling};
    if (QString("KLMN").contains(first))
        return {QColor(150, 210, 120), QColor(40, 110, 30), Look::Filling};
    if (QString("OPQR").contains(first) && code != "PK")
        return {QColor(150, 150, 160), QColor(50, 50, 60), Look::Filling};
    if (first == u'5' && code < "55")
        return {QColor(170, 170, 180), QColor(60, 60, 70), Look::Crown};
    const std::map<QChar, QColor> crowns = {{u'E', QColor(230, 190, 40)},
                                            {u'F', QColor(240, 230, 210)},
                                            {u'G', QColor(200, 120, 90)},
                                            {u'H', QColor(250, 250, 245)},
                                            {u'I', QColor(240, 200, 200)}};
    if (const auto crown = crowns.find(first); crown != crowns.end() && code.size() == 2 && code[1].isDigit())
        return {crown->second, QColor(90, 70, 40), Look::Crown};
    return {QColor(255, 255, 255), QColor(150, 30, 30), Look::Single};
}

/// Which of the five surfaces (occlusal, mesial, distal, buccal, lingual) a filling's row and digit stand for.
QList<int> surfacesOf(int row, int digit)
{
    if (row == 0)
        return {digit};
    static const QList<QList<int>> pairs = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3},
                                            {1, 4}, {2, 3}, {2, 4}, {1, 2}, {3, 4}};
    static const QList<QList<int>> triples = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                              {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
    static const QList<QList<int>> many = {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 2, 3, 4}, {0, 1, 2, 3, 4}};
    return row == 1 ? pairs.value(digit) : row == 2 ? triples.value(digit) : many.value(digit);
}

int rowOf(const QString& code)
{
    for (const MarkGroup& group : markGroups())
        for (size_t row = 0; row < group.rows.size(); ++row)
            if (group.rows[row].contains(code))
                return int(row);
    return 0;
}

void drawFilling(QPainter& painter, QRectF box, const QString& code, const Look& look)
{
    const QRectF inner = box.adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3, -box.height() * 0.3);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    const QPointF inside[] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    // 1 mesial (left), 2 distal (right), 3 buccal (top), 4 lingual (bottom).
    const std::pair<int, int> sides[] = {{3, 0}, {1, 2}, {0, 1}, {2, 3}};
    QList<QPolygonF> surfaces{QPolygonF(inner)};
    for (const auto& [from, to] : sides)
        surfaces << QPolygonF({corners[from], corners[to], inside[to], inside[from]});
    const QList<int> filled = surfacesOf(rowOf(code), code.right(1).toInt());
    painter.setPen(QPen(look.line, 1));
    for (int surface = 0; surface < surfaces.size(); ++surface) {
        painter.setBrush(filled.contains(surface) ? look.fill : QColor(Qt::white));
        painter.drawPolygon(surfaces[surface]);
    }
}

void drawCrown(QPainter& painter, QRectF box, const QString& code, const Look& look)
{
    const int variant = code.right(1).toInt();
    painter.setPen(QPen(look.line, 1.5));
    painter.setBrush(look.fill);
    QPainterPath crown;
    crown.addRoundedRect(box.adjusted(2, 2, -2, -box.height() * 0.25), 4, 4);
    painter.drawPath(crown);
    // 0 a crown alone, 1 and 2 the pillars of a bridge, 3 a member of a bridge, 4 a crown on an implant.
    painter.setBrush(look.line);
    if (variant == 1 || variant == 2)
        painter.drawRect(QRectF(variant == 1 ? box.right() - 5 : box.left() + 1, box.center().y() - 2, 4, 4));
    if (variant == 3)
        painter.drawLine(QPointF(box.left() + 1, box.center().y()), QPointF(box.right() - 1, box.center().y()));
    if (variant == 4)
        painter.drawRect(QRectF(box.center().x() - 2, box.bottom() - box.height() * 0.3, 4, box.height() * 0.28));
}

void drawSingle(QPainter& painter, QRectF box, const QString& code, const Look& look)
{
    painter.setPen(QPen(look.line, 2));
    painter.setBrush(Qt::NoBrush);
    if (code.trimmed().isEmpty())
        return;
    if (code == "45") {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        return;
    }
    if (code == "00" || code == "99") {
        painter.setPen(QPen(QColor(30, 120, 30), 1.5));
        painter.drawEllipse(box.adjusted(3, 3, -3, -3));
    } else if (isRootMark(code)) {
        painter.setPen(QPen(QColor(190, 120, 120), 1.5));
        QPainterPath root;
        root.moveTo(box.left() + 4, box.top() + 2);
        root.lineTo(box.center().x(), box.bottom() - 2);
        root.lineTo(box.right() - 4, box.top() + 2);
        painter.drawPath(root);
    } else {
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 3, 3);
    }
    QFont font = painter.font();
    font.setPixelSize(int(box.height() * 0.42));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(look.line);
    painter.drawText(box, Qt::AlignCenter, code);
}

} // namespace

const std::vector<MarkGroup>& markGroups()
{
    static const std::vector<MarkGroup> groups = [] {
        const std::vector<MarkGroup> made = {
            {"Plastické výplně:", fillings({"1", "2", "3", "4"})},
            {"Fotokompozitní výplně nevrstvené:", fillings({"A", "B", "C", "D"})},
            {"Výplně z chemicky nebo duálně tuhnoucího materiálu:", fillings({"K", "L", "M", "N"})},
            {"Amalgámové výplně:", fillings({"O", "P", "Q", "R"})},
            {"Korunka kovová:", {series("5", 5)}},
            {"Zlatá:", {series("E", 5)}},
            {"Metalkeramická:", {series("F", 5)}},
            {"Armovaná:", {series("G", 5)}},
            {"Keramická:", {series("H", 5)}},
            {"Pryskyřičná:", {series("I", 5)}},
            {"",
             {{"  ", "45", "55", "56", "57", "58", "59", "60", "61"},
              {"62", "63", "64", "65", "66", "PK", "ZK", "00", "99"}}},
        };
        return made;
    }();
    return groups;
}

bool isRootMark(const QString& code)
{
    return QStringList{"45", "60", "61", "62", "64", "99", "PK"}.contains(code);
}

QString pictureName(const QString& code)
{
    return "ZA" + code.trimmed();
}

QPixmap markPicture(const QString& nazevbmp, int size)
{
    static QHash<QString, QPixmap> drawn;
    const QString key = nazevbmp.trimmed().toUpper() + '/' + QString::number(size);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    const QString code = padr(nazevbmp.trimmed().toUpper().mid(2), 2);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.5, 1.5, size - 3, size - 3);
    const Look look = lookOf(code);
    if (look.kind == Look::Filling)
        drawFilling(painter, box, code, look);
    else if (look.kind == Look::Crown)
        drawCrown(painter, box, code, look);
    else
        drawSingle(painter, box, code, look);
    painter.end();
    drawn.insert(key, picture);
    return picture;
}

std::map<QString, QString> markDescriptions()
{
    std::map<QString, QString> descriptions;
    try {
        const Database common = commonDatabase();
        if (!common.hasTable("ZNACKYW"))
            return descriptions;
        for (const auto& mark : common.rows<ZNACKYW>())
            descriptions[padr(mark[ZNACKYW::znacka], 2)] = mark[ZNACKYW::popis].trimmed();
    } catch (const Failure&) {
        // Without the shared database the marks have no descriptions, as without the table.
    }
    return descriptions;
}

} // namespace zepir
