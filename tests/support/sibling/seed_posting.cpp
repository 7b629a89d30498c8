#include "support/sibling/seed.h"

#include "framework/ui/base/zibfrm.h"
#include "sibling/posting/form_posting.h"
#include "sibling/posting/zibuct.h"

namespace zepir {

QStringList postSeededDocuments(Database database)
{
    QStringList unposted;
    // The engine writes through a form's cursors; this one is never shown.
    zibfrm form("seedposting", "Zaúčtování");
    for (const QString& table : sibling::postedEvidences()) {
        if (!database.hasTable(table))
            continue;
        Cursor& documents = form.open(database, table);
        for (const RecNo number : documents.allRows().numbers()) {
            documents.goTo(number);
            if (documents.get<int>("id_denik") != 0)
                continue;
            sibling::zibuct engine(form, database, table);
            engine.reset();
            if (!sibling::fillRequest(engine, documents.record()))
                continue;
            // Posted whatever the firm's switch says: the sample shows its documents posted.
            engine.uctlautouct = engine.lzauctuj = true;
            Transaction transaction(database);
            engine.hlavni();
            // A document that a save would refuse keeps no part of its journal.
            if (!engine.ochyby.items().empty()) {
                QStringList errors;
                for (const colbugs::Item& error : engine.ochyby.items())
                    if (!errors.contains(error.polozka))
                        errors << error.polozka;
                unposted << table + " " + documents.get<QString>("doklad").trimmed() + ": " + errors.join(" ");
                form.tblrevert();
                continue;
            }
            form.tblupdate().orThrow();
            transaction.commit().orThrow();
        }
        form.session().close(table);
    }
    return unposted;
}

} // namespace zepir
