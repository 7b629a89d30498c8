#pragma once

#include "platform/table/record.h"
#include "platform/widgets/panel.h"

#include <optional>

namespace zepir {

/// Ties an id field of its host to one entry of a code list, and shows that entry's code and name. The beginning of a
/// code is enough where it is unambiguous; any other text opens the list. It belongs to the panel that it is put in:
///
///     new cntciselnik(form.row("Laboratoř"), {order, ORDER::id_labor}, {LABOR::definition(), "Labor"});
class cntciselnik : public QObject {
public:
    struct List {
        const TableDef& table;
        QString cFormular;
        QString cKod = "kod"; ///< the table has a tag of this name too
        QString cNaz = "naz";
    };

    cntciselnik(Panel& row, Binding txtId, List list);

private:
    void cnt_refresh();
    void cnt_vyber();
    Verdict validateCode();
    std::optional<Record> entryFor(const QString& typed) const;
    void take(int id);

    Binding txtId_;
    List list_;
    std::optional<int> shownId_;
    QString code_;
    QString name_;
    zibtxt& txtKod_;
    zibtxt& txtNaz_;
};

} // namespace zepir
