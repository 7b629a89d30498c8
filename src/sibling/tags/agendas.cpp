#include "sibling/tags/agendas.h"

#include "framework/context/registry.h"
#include "framework/ui/search/dlgvyber4.h"
#include "framework/ui/search/zibtxtincrsearch.h"
#include "sibling/forms/host_form.h"
#include "sibling/tags/stitky.h"

namespace zepir::sibling {
namespace {

/// The partners: a search by name above the list, and the tags on the card.
class PartnerForm : public HostForm {
public:
    PartnerForm()
        : HostForm(*formDefinition("CisIco"), [this](Panel& list) {
              auto* search = new zibtxtincrsearch(mainTable(), "nazev");
              search->setToolTip("Napište začátek názvu firmy");
              list.add(search, "Hledat název");
          })
    {
        search_ = findChild<zibtxtincrsearch*>("txtIncrSearch");
        search_->refresher = [this] { refresh(); };
        tags_ = std::make_unique<cntstitky>(*this, Page2);
        oFilterTags = std::make_shared<TagFilter>(tags_->oStitky());
    }

    void pohyb() override
    {
        HostForm::pohyb();
        tags_->set_txtvalues();
        tags_->set_tooltiptext(mainTable().eof() ? Value() : Value(mainTable().get<int>("id")));
        if (!search_->hasFocus())
            search_->refresh();
    }

private:
    zibtxtincrsearch* search_ = nullptr;
    std::unique_ptr<cntstitky> tags_;
};

/// The stock cards, filtered by the stock-card criteria.
class StockCardForm : public HostForm {
public:
    StockCardForm() : HostForm(*formDefinition("SklKarta")) {}

    void filtr() override
    {
        if (!model_)
            model_ = std::make_unique<vyber4>(mainTable().definition());
        dlgvyber4 dialog(*model_);
        if (dialog.vyber())
            setUserFilter(dialog.FiltrH);
    }

private:
    std::unique_ptr<vyber4> model_;
};

} // namespace

void registerTaggedAgendas()
{
    forms().add<PartnerForm>("CisIco");
    forms().add<StockCardForm>("SklKarta");
}

} // namespace zepir::sibling
