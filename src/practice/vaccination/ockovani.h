#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/ockovani.h"

namespace zepir {

struct prenosy;

/// Types, sites and routes of a vaccination record, with the names that the lists show.
const std::vector<std::pair<QString, QString>>& vaccinationTypes();
const std::vector<std::pair<QString, QString>>& applicationSites();
const std::vector<std::pair<QString, QString>>& applicationRoutes();

/// The fields of a vaccination record under their headings, as the overview shows them and the card edits them; the
/// box of the vaccine's code, for the card's look-up.
zibtxt& layOutVaccination(Panel& card, Cursor& ockovani);

/// "Přehled očkování": every vaccination record of the practice, only shown. The card writes them.
class frmOckovani : public frmhlav {
public:
    explicit frmOckovani(prenosy* transfer = nullptr);

    void tisk() override;
    /// Labels or envelopes for the listed patients, or for the record shown.
    void buton1();

private:
    void addList();
    void addRecord(Panel& page);
    void Init() override;

    CursorOf<OCKOVANI>& ockovani_ = open<OCKOVANI>(CursorUse::ReadOnly);
    bool chooser_ = false;
};

} // namespace zepir
