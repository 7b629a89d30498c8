#pragma once

#include "practice/accounts/tooth_chart.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <map>

namespace zepir {

/// A group of marks as the palette shows them: a caption and rows of codes.
struct MarkGroup {
    QString caption;
    std::vector<QStringList> rows;
};
/// The 168 marks of the chart in the palette's order; the blank mark is two blanks.
const std::vector<MarkGroup>& markGroups();

/// Whether a mark belongs to the root of a tooth rather than to its upper position.
bool isRootMark(const QString& code);

/// The file name of a mark's picture, without ".bmp": "ZA" and the code, "ZA" alone for the blank mark.
QString pictureName(const QString& code);
/// The picture of a mark, drawn: its kind decides the colour and its digit the surfaces or the shape.
QPixmap markPicture(const QString& nazevbmp, int size = 28);

/// The descriptions of the marks from the shared marks table, by code. Empty when the table is missing.
std::map<QString, QString> markDescriptions();

} // namespace zepir
