#include "sibling/posting/form_posting.h"

#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"

#include <functional>

namespace zepir::sibling {
namespace {

using Request = std::function<void(zibuct&, const Record&)>;

/// The issued invoice: its bases stand on its lines, its VAT by rate on the header.
void issuedInvoice(zibuct& engine, const Record& header)
{
    const auto text = [&](const char* field) { return header.get<QString>(field).trimmed(); };
    engine.uctlautouct = engine.uctlautouctpuv = fconfig.lZibAutoFakVyd();
    engine.uctcalias = "POH1";
    engine.uctczdroj = "Vydané faktury";
    engine.uctcdruh = text("druh");
    engine.uctcdoklad = text("doklad");
    engine.uctcvariabil = text("variabil");
    engine.uctcpoznamka = text("predmet");
    engine.uctcfirma = text("nazev");
    engine.uctcico = text("ico");
    engine.uctcpv = "P";
    engine.uctcstred = text("stred");
    engine.uctczakazka = text("zakazka");
    const QDate issued =
        header.get<QDate>("vystavena").isValid() ? header.get<QDate>("vystavena") : header.get<QDate>("datum");
    engine.uctddatum = issued;
    engine.uctduskut = header.get<QDate>("uskut").isValid() ? header.get<QDate>("uskut") : issued;
    engine.uctdpripad = header.get<QDate>("pripad").isValid() ? header.get<QDate>("pripad") : engine.uctduskut;
    engine.ucti_oldid = header.get<int>("id_denik");
    engine.uctnkcscelkem = header.get<Decimal>("kcs");
    engine.uctndanzakl = header.get<Decimal>("dan22");
    engine.uctndansniz = header.get<Decimal>("dan5");
    engine.uctndanzvla = header.get<Decimal>("dan3");
    engine.uctlozakl = true;
    engine.uctlodph = true;
    engine.uctlstara = header.get<bool>("stara");
    engine.uctctable = "POH1R";
    engine.uctckeyfield = "id_hlava";
    engine.uctxkeyvalue = header.value("id");
}

Request requestOf(const QString& evidence)
{
    if (evidence == "POH1")
        return issuedInvoice;
    return {};
}

class FormPosting : public Posting {
public:
    FormPosting(frmhlav& form, const Database& database, const Cursor& header, Request request)
        : engine_(form, database, header.alias()), header_(header), request_(std::move(request))
    {
    }

    bool zauct_an() override
    {
        fill();
        return engine_.zauct_an();
    }
    // The number and the amounts are final only now, after the save's own phases.
    bool zauctuj() override
    {
        engine_.dropPending();
        fill();
        return engine_.zauctuj();
    }
    bool zobraz_chyby() override { return engine_.zobraz_chyby(); }
    bool luctovat() const override { return engine_.luctovat; }
    int dej_uctpage() const override { return engine_.dej_uctpage(); }

private:
    void fill()
    {
        engine_.reset();
        request_(engine_, header_.record());
        // A save that did not commit may have linked the document already; what stands is the stored link.
        engine_.ucti_oldid = as<int>(header_.oldValue("id_denik"));
    }

    zibuct engine_;
    const Cursor& header_;
    Request request_;
};

} // namespace

void attachPosting(frmhlav& form, const Database& database, const Cursor& header)
{
    const Request request = requestOf(header.definition().name);
    if (!request || fconfig.lZibDanEvid())
        return;
    form.setPosting(std::make_unique<FormPosting>(form, database, header, request));
}

} // namespace zepir::sibling
