#pragma once

#include <QString>

#include <map>

namespace zepir {

inline bool equalsNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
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
