#pragma once

#include <QString>

#include <map>

namespace zepir {

/// Case folds one unit to one, so texts of other lengths differ without a look at their letters: sessions and lists
/// look names up among dozens for every line that a run writes.
inline bool equalsNoCase(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool equalsNoCase(const QString& a, const char* b)
{
    return equalsNoCase(a, QString(b));
}

struct NoCaseLess {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// A map whose keys are names, found in any case.
template <typename T>
using NoCaseMap = std::map<QString, T, NoCaseLess>;

} // namespace zepir
