#pragma once

#include "platform/core/no_case.h"
#include "platform/core/value.h"
#include "platform/expr/expr.h"

#include <QString>

#include <optional>

namespace zepir {

/// What passes between a field and a code list opened to pick an entry. The list gets it as `prenosy*`.
struct prenosy {
    QString cKod; ///< in: the code to stand on, or its beginning; out: the chosen code
    QString cNaz; ///< the same for the name
    bool lRet = false;
    int nId = 0;
    NoCaseMap<Value> row; ///< the further properties that the list hands back ("nBody", "nCena", ...) by name
    /// Conditions that the caller builds for the list's rows ("cFilter", "cDejFilter"), over the list's fields.
    NoCaseMap<Expr> conditions;

    template <class T>
    T get(const QString& field) const
    {
        return as<T>(row.at(field));
    }
};

/// Opens the code list `list` modally, standing on `code`. Nothing when the user chose nothing.
///
///     if (const auto chosen = pick("vykony", typed))
///         use(chosen->cKod, chosen->get<Decimal>("nBody"));
std::optional<prenosy> pick(const QString& list, const QString& code, const QString& name = {});

} // namespace zepir
