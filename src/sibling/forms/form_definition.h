#pragma once

#include "platform/table/definition.h"

#include <QString>

#include <vector>

namespace zepir::sibling {

/// A host form's registered declaration: what the agenda lists and shows of its table. Pickers and lookups read it too.
struct FormDefinition {
    struct Column {
        QString caption;
        QString field;
        int chars = 0; ///< the width in characters; 0 takes the field's
    };
    struct CardField {
        QString caption;
        QString field;
        /// Shown only: what the documents keep, such as a card's stock that its movements make.
        bool readOnly = false;
    };
    /// A pair of accounts that one kind of amount posts to.
    struct Accounts {
        QString caption;
        QString debit;
        QString credit;
    };

    QString name; ///< the name that it is opened by
    const TableDef& table;
    QString caption;
    QString order; ///< the tag that sorts the list
    std::vector<Column> columns;
    std::vector<CardField> card;
    /// On a page of their own, "Předkontace".
    std::vector<Accounts> accounts = {};
};

/// The host's forms, in the order of its menu.
const std::vector<FormDefinition>& formDefinitions();
/// The declaration of the form of that name, in any case, or null.
const FormDefinition* formDefinition(const QString& name);

/// Registers a form for each declaration.
void registerHostForms();

} // namespace zepir::sibling
