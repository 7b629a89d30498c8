#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/database.h"
#include "platform/widgets/panel.h"

#include <utility>
#include <vector>

namespace zepir::sibling {

/// A warehouse as the pickers offer it: its code and name.
using Warehouse = std::pair<QString, QString>;

/// Whether the user's warehouse rights let him use that warehouse: all with `nZibSklady` 1, with 2 those that
/// `cZibSklady` lists (blind to case and surrounding blanks), none otherwise.
bool mayUseWarehouse(const QString& code);

/// The warehouses that `zib_sklad` offers: an empty row first, then those of the firm's branch (all when
/// `l_pobocky` is off) that the user may use, sorted.
std::vector<Warehouse> zibSkladList(const Database& database, bool l_pobocky = true);

/// The warehouse picker: a drop-down of code and name bound to `binding`, the field `sklad` of the main table as a
/// rule.
zibcmb& zib_sklad(Panel& panel, Binding mycontrolsource, bool l_pobocky = true);

/// The branches that the editable branch picker offers: all at the head office, else the firm's own.
std::vector<std::pair<int, QString>> zibpoboList(const Database& database);

/// The branch picker over the field `pobocka` of `tblalias`: a drop-down when `editovat`, else a display of two digits.
/// A table without the field gets a picker bound to nothing.
void zibpobo(Panel& panel, Cursor& tblalias, bool editovat = false);

/// "Zadejte sklad:": the warehouse of a stock document. With one warehouse to choose from it asks nothing.
class dlg_skl1 : public dlgwiz {
public:
    explicit dlg_skl1(const QString& sklad = {});

    /// Shows the dialog unless there is but one warehouse; true with a warehouse in `csklad`.
    bool vyber();

    QString csklad;

protected:
    bool accept() override;

private:
    std::vector<Warehouse> cSklady;
};

/// "Vyberte šarži" or "Vyberte sériové číslo" for a line of the stock card `idKarta`. Storno hands back an empty text.
class dlgss : public zibdlg {
public:
    /// Kind 1 asks for a batch, any other for a serial number.
    dlgss(const Database& database, int idKarta, int kind);

    /// The chosen or typed text; empty after Storno.
    QString vyber();

    /// How the card is tracked: 3 on receipt and issue (a list to choose from), 2 on issue only (typed).
    int nsn = 0;
    QStringList curssss;

private:
    QString combo_;
    QString typed_;
};

} // namespace zepir::sibling
