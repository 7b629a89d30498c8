#include "sibling/documents/document_form.h"

#include "framework/context/print_request.h"
#include "sibling/terminal/dlg_pterm.h"
#include "sibling/transfer/agenda_hooks.h"
#include "tables/poh1.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibkurz.h"
#include "platform/core/text.h"
#include "platform/widgets/caption.h"
#include "sibling/accounting/cmbdd.h"
#include "sibling/accounting/txtsparvariab.h"
#include "sibling/accounting/uctvyb.h"
#include "sibling/accounting/zibstavy.h"
#include "sibling/accounting/zibzakazka.h"
#include "sibling/core/appkody.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "sibling/documents/document_picks.h"
#include "sibling/documents/import_books.h"
#include "sibling/documents/invoice_checks.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/documents/numbering.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/documents/saved_books.h"
#include "sibling/documents/set_offs.h"
#include "sibling/documents/vat_checks.h"
#include "sibling/forms/grouped_mask.h"
#include "sibling/posting/form_posting.h"
#include "sibling/posting/zibvymazh.h"
#include "sibling/services/module.h"
#include "sibling/splits/line_split.h"
#include "sibling/terminal/dlg_pterm.h"

namespace zepir::sibling {

namespace {

/// The most characters that a text column of the lines takes of the grid's width.
constexpr int kWidestText = 25;
/// The most that a line's amount takes, "9 999 999,99", and a quantity or price of more decimals, "99 999,999": a field
/// declared wider would push the line's total out of sight.
constexpr int kWidestAmount = 13;
constexpr int kWidestQuantity = 11;

const QString kLeftToPay = "Zbývá uhradit Kč";

} // namespace

/// Links the lines' page to the header: the card shows the header, the lines its rows.
class DocumentForm::Pages : public setenvironment_ {
public:
    Pages(DocumentForm& form) : setenvironment_(&form, false), form_(form) {}

protected:
    void RunAddTable() override
    {
        AddTable(form_.Page2.parentWidget() ? &form_.Page2 : nullptr, maintable);
        AddTable(form_.linePage_, form_.lines_.alias());
    }

private:
    DocumentForm& form_;
};

DocumentForm::DocumentForm(const DocumentDefinition& definition)
    : frmhlav("frm" + definition.name, definition.caption), definition_(definition),
      header_(open(practiceDatabase(), definition.header.name)),
      lines_(open(practiceDatabase(), definition.lines.name)), vat_(vatControlsOf(definition.header.name))
{
    cpristup = &uprava.iZibDoklady;
    lZibDanEvid = fconfig.lZibDanEvid();
    // Cash and bank documents keep the balance of their desk or account, and so do their archives: a document marked
    // old left its money there.
    if (evidence() == "POKLAD" || evidence() == "POKLAD_Z" || evidence() == "BANKA")
        balances_ = std::make_unique<zibstavy>(header_.database(), [this] { return header_.get<QString>("mena"); });
    paid_ = std::make_unique<PaidDocuments>(header_.database());
    for (const QString& field : definition_.list) {
        GridColumn& column = Zibgrd1().column(definition_.header.field(field).caption, field);
        // The partner's name, kept whole in its cell, leaves an invoice's payment in sight.
        if (field == "nazev" && definition_.header.name == "POH1")
            column.chars(kWidestText);
    }
    // The receivables and payables show what their payments paid and what is left to pay.
    if (paidByPayments(definition_.header)) {
        Zibgrd1().column(definition_.header.field("zaplkcs").caption, "zaplkcs").mask(groupedMask(14));
        Zibgrd1().computed(kLeftToPay, [](const Record& row) { return Value(leftToPay(row)); }).mask(groupedMask(14));
    }
    addCard();
    addLines();
    Zibpgf1.setTabText(kCardPage, accessCaption("\\<Doklad"));
    // The documents hand over through a folder.
    offerAgendaTransfer(
        *this, actions, definition_.header.name, definition_.caption, [this] { presunh(Move::First); },
        [this] { return selection(); });
    keepBooksOfImports();
    if (definition_.header.name == "POH1") {
        kurzor_ = zibkurzor::create(session(), definition_.lines.name);
        // The issued invoices chart their totals by day or, clicked right, by month.
        actions.offer({AgendaAction::grafy});
        actions[AgendaAction::grafy].run = [] { menuActions().run("grafy_fa_dny"); };
        actions[AgendaAction::grafy].rightClick = [] { menuActions().run("grafy_fa_mesice"); };
    }
    // A save that the user asks for ends refreshed for browsing, and what changes after refreshes the form itself;
    // only the posting page of the tax records reads a state that is reset once the save has refreshed the form.
    actions[AgendaAction::uloz].run = [this] {
        if (uloz() && !lZibDanEvid)
            refreshedForAction();
    };
    copyWholeDocuments();
    // Only where the form shows archived documents does this test anything.
    ArchivData = definition_.archive;
    ZibVymazH = std::make_unique<zibvymazh>(*this, &lZibDanEvid);
    // A document is posted again where its posting stands, in the live journal or in the journal's archive.
    attachPosting(*this, practiceDatabase(), header_);
    addPosting();
    addDocumentPicks(*this, lineEditors_);
    Setenvironment = std::make_unique<Pages>(*this);
    Setenvironment->Initialize();
    filter.linesScope = Setenvironment->links();
    header_.setOrder("doklad");
    header_.last();
}

DocumentForm::~DocumentForm() = default;

void DocumentForm::tisk()
{
    // An invoice prints as "Faktura", the current one.
    if (definition_.header.name == "POH1" && !header_.eof())
        printReport({.report = "Faktura", .condition = POH1::id == header_.get<int>("id")});
}

bool DocumentForm::KeyPress(QKeyCombination key)
{
    // The pages turn with Ctrl+PgDn and Ctrl+PgUp, and Insert adds a line to its lines; Ctrl+P is the list's filter
    // switch of every agenda, and the toolbar prints.
    if (key == (Qt::CTRL | Qt::Key_PageDown) || key == (Qt::CTRL | Qt::Key_PageUp)) {
        const int pages = Zibpgf1.count();
        showPage((activePage() + (key.key() == Qt::Key_PageDown ? 1 : pages - 1)) % pages);
        return true;
    }
    if (key == QKeyCombination(Qt::Key_Insert) && linePage_ && linePage_->isVisible() && luloz()) {
        pridejv();
        refresh();
        return true;
    }
    return frmhlav::KeyPress(key);
}

void DocumentForm::vymazpod()
{
    // A statement marked old left its lines among the live ones: they go with it, and give back what they paid.
    const TableDef& lines = storedLines();
    // As stored now: another station may have paid it since the question.
    if (const std::optional<Record> stored =
            header_.database().rows(header_.definition().name).matching("id", header_.get<int>("id")).first()) {
        if (const QString fault = deletionFault(header_.database(), *stored); !fault.isEmpty())
            throw Failure(0, fault);
    }
    if (const Status given = paid_->giveBack(header_.record(), lines); !given)
        throw Failure(given.error());
    // The desk or account gives back what the document brought it, or the document stays.
    if (balances_) {
        const bool cash = isCash();
        if (balances_->has(cash ? "POKLADNY" : "BANUCTY", header_.get<QString>(cash ? "pokladna" : "banucet"))) {
            balanceWith(true, true);
            if (balances_->oChyby.count() > 0)
                throw Failure(0, balances_->oChyby.items().front().popis);
        }
    }
    lines_.allRows().matching("id_hlava", header_.get<int>("id")).remove();
    if (&lines != &definition_.lines)
        header_.database().rows(lines.name).matching("id_hlava", header_.get<int>("id")).remove();
}

bool DocumentForm::lockForDeletion()
{
    if (const Status taken = paid_->takeStored(header_.record(), storedLines()); !taken) {
        msg::vystraha(taken.error().text, windowTitle());
        paid_->release();
        return false;
    }
    return true;
}

void DocumentForm::Init()
{
    frmhlav::Init();
    Setenvironment->SetAllPage();
    linkedTo_ = header_.get<int>("id");
}

void DocumentForm::addOrderField(Panel& column)
{
    // Invoices belong to an order, which brings them its customer and cost centre.
    const QString table = definition_.header.name;
    if ((table != "POH1" && table != "ZAV1") || !definition_.header.hasField("zakazka"))
        return;
    if (definition_.header.hasField("stred") && !definition_.card.contains("stred"))
        column.field(definition_.header.field("stred").caption, bindingOf(header_, "stred"))
            .named(controlName(definition_.header, "stred"))
            .tip("Středisko.");
    order_ = std::make_unique<zibzakazka>(column, *this, bindingOf(header_, "zakazka"), header_.database());
    order_->cTxtIcoOdb = controlName(definition_.header, "ico");
    if (definition_.header.hasField("stred"))
        order_->cTxtStred = controlName(definition_.header, "stred");
}

void DocumentForm::addCard()
{
    Panel& sides = Page2.row();
    Panel* column = &sides.column();
    int placed = 0;
    const int perColumn = int(definition_.card.size() + 1) / 2;
    const bool ratePicker =
        vat_.disabled.contains("zibKurz1") && definition_.card.contains("mena") && definition_.card.contains("kurz");
    for (const QString& field : definition_.card) {
        if (placed++ == perColumn)
            column = &sides.column();
        if (ratePicker && (field == "mena" || field == "kurz")) {
            if (field == "mena")
                addRatePicker(*column);
            continue;
        }
        const FieldDef& declared = definition_.header.field(field);
        const Binding binding = bindingOf(header_, field);
        const QString name = controlName(definition_.header, field);
        if (declared.type == FieldType::Logical) {
            zibchk& box = column->check(declared.caption, binding).named(name);
            if (isVatFrozen(name))
                box.enabledIf([this, name] { return !isVatFrozen(name) || !roDph_; });
            continue;
        }
        if (field == "druh") {
            // The series box fetches the next number of its series into the number box while a document is added.
            zibtxt* number = nullptr;
            if (auto found = numberBoxes_.find("doklad"); found != numberBoxes_.end())
                number = found->second;
            series_ = std::make_unique<cmbdd>(
                *column, declared.caption, header_, "druh", number, [this] { return lpridanoh(); }, definition_.name);
            // The box offers the series of the document's own kind: of its table, the archive's of the table archived.
            static const std::map<QString, QString> kinds = {
                {"POKLAD", "POKLADNA"}, {"POKLAD_Z", "POKLADNA"}, {"POKLADC", "POKLADNA"}, {"POKLADZC", "POKLADNA"},
                {"BANKAC", "BANKA"},    {"ZAPOC1C", "ZAPOC1"},    {"UCT5C", "UCT5"},       {"SKLPOH", "SKLAD"}};
            const auto kind = kinds.find(definition_.header.name);
            series_->rules.lcKind = kind != kinds.end() ? kind->second : definition_.header.name;
            if (isCash()) {
                series_->rules.offered = [this](const QString& series) { return numbersOwnDesk(series); };
                series_->combo().onChange([this] { fillDeskOf(header_.get<QString>("druh")); });
            }
            continue;
        }
        zibtxt& text = declared.type == FieldType::Date ? column->date(declared.caption, binding)
                                                        : column->field(declared.caption, binding);
        // An amount shows its thousands apart, as the posting page shows it.
        if (declared.type == FieldType::Numeric && declared.decimals == 2 && declared.mask.isEmpty())
            text.mask(groupedMask(declared.width));
        if (field == "doklad")
            numberBoxes_["doklad"] = &text;
        if (field == "variabil")
            text.aplValid([this]() -> Verdict { return symbolVerdict(header_.get<QString>("variabil")); });
        // An amount typed into the header, as a document without lines has it, is posted as it stands.
        if (declared.type == FieldType::Numeric && declared.decimals == 2)
            text.aplValid([this, field]() -> Verdict {
                const QString fault = headerAmountFault(header_.record(), field);
                if (fault.isEmpty())
                    return true;
                msg::vystraha(fault, windowTitle());
                return Verdict::stay();
            });
        if (field == "uct" && definition_.header.name == "POH1")
            text.aplValid([this]() -> Verdict {
                bankAccountFromCode();
                return true;
            });
        // A changed issue date moves the dates that follow it, a changed currency or day takes the rate from the
        // firm's list (what the user types in the rate stands), and the desk's or account's balance is shown anew.
        const bool movesDates = field == "vystavena" && definition_.header.hasField("uskut");
        const bool movesRate =
            field == "mena" || (definition_.header.hasField("mena") &&
                                QStringList{"uskut", "vystavena", "zaplaceno", "dosla"}.contains(field));
        const bool movesBalance =
            balances_ &&
            (movesRate || QStringList{"pokladna", "banucet", "pv", "kcs", "kcszahr", "kurz", "mena"}.contains(field));
        const bool movesAccount = balances_ && (field == "pokladna" || field == "banucet");
        // A base typed at a rate carries its VAT, as a line's does.
        if (!vatFieldOfBase(definition_.header, field).isEmpty())
            text.onChange([this, field] { vatFromTypedBase(header_, field); });
        if (movesDates || movesRate || movesBalance)
            text.onChange([this, movesDates, movesRate, movesBalance, movesAccount] {
                if (movesDates)
                    followIssueDate();
                if (movesRate)
                    rateFromList();
                if (movesAccount)
                    carryRegisterAccount();
                if (movesBalance)
                    showBalance();
            });
        text.named(name).tip(declared.caption + '.');
        if (vat_.disabled.contains(name))
            text.enabledIf([this] { return !roDph_; });
        else if (vat_.disabledWithVat.contains(name))
            text.enabledIf([this] { return !roDph_ && !header_.get<bool>("dph"); });
        else if (vat_.readOnly.contains(name) || (name == "txtDobrDat" && definition_.header.name == "POH1"))
            text.readOnlyIf([this, name] { return roDph_ && (name != "txtDobrDat" || header_.get<bool>("dobropis")); });
    }
    addOrderField(*column);
    if (paidByPayments(definition_.header)) {
        column->display(definition_.header.field("zaplkcs").caption, bindingOf(header_, "zaplkcs"))
            .mask(groupedMask(14))
            .named("txtZaplKcs")
            .tip("Kolik platby dokladu uhradily.");
        column->display(definition_.header.field("zaplaceno").caption, bindingOf(header_, "zaplaceno"))
            .named("txtZaplaceno")
            .tip("Den, kdy byl doklad uhrazen celý.");
        column
            ->display(kLeftToPay,
                      Binding([this] { return Value(header_.eof() ? Decimal() : leftToPay(header_.record())); }))
            .mask(groupedMask(14))
            .named("txtZbyva")
            .tip("Kolik z dokladu zbývá uhradit.");
    }
    if (balances_) {
        const bool cash = isCash();
        column->display(cash ? "Stav pokladny" : "Stav účtu", shownBalance_)
            .mask(groupedMask(17))
            .named("txtStavUctu")
            .tip(cash ? "Stav pokladny s tímto dokladem." : "Stav bankovního účtu s tímto dokladem.");
    }
    // A stored cash receipt can be paid by card, and an issue refunded, on the firm's terminal.
    if (definition_.header.name == "POKLAD") {
        Page2
            .button("Platba kartou",
                    [this] {
                        const bool refund = header_.get<QString>("pv").trimmed() == "V";
                        payByCard(header_.database(), header_.get<Decimal>("kcs"), header_.get<QString>("mena"),
                                  refund ? "R" : "S");
                    })
            .named("cmdPlatbaKartou")
            .tip("Zaplatí doklad platební kartou na terminálu.")
            .enabledIf([this] { return !luloz() && !header_.get<Decimal>("kcs").isZero(); });
    }
    addDocumentServices(*this, Page2, header_);
}

void DocumentForm::addRatePicker(Panel& column)
{
    // A day before the currency's first declared rate keeps the rate that the document has.
    const auto listedRate = [this](const QString& currency, QDate day, zibkurz::Typ typ) {
        const Decimal listed = appkody().dejkurz(currency, day, int(typ));
        return listed.isZero() ? header_.get<Decimal>("kurz") : listed;
    };
    rate_ = new zibkurz(column, header_.database(), bindingOf(header_, "mena"), bindingOf(header_, "kurz"),
                        Binding([this] { return documentDay(); }), listedRate);
    rate_->cmbMena->tip("Měna dokladu.").enabledIf([this] { return !roDph_; });
    rate_->txtKurz->tip("Kurz měny ke dni dokladu.").enabledIf([this] { return !roDph_; });
}

Verdict DocumentForm::symbolVerdict(const QString& symbol)
{
    if (symbol.trimmed().isEmpty() || isDigits(symbol.trimmed()))
        return true;
    msg::vystraha("Variabilní symbol může obsahovat pouze číslice.", windowTitle());
    return Verdict::stay();
}

bool DocumentForm::isVatFrozen(const QString& control) const
{
    return vat_.disabled.contains(control) || vat_.readOnly.contains(control);
}

void DocumentForm::addLines()
{
    linePage_ = &addLinePage("\\<Položky", lines_, "id", "id_hlava", false);
    if (vat_.linesPage)
        linePage_->readOnlyIf([this] { return roDph_; });
    lineGrid_ = &addLineGrid(*linePage_, lines_);
    for (const QString& field : definition_.lineItems) {
        // A column of the money journal means nothing to double entry.
        if (field == "sloupec" && !lZibDanEvid)
            continue;
        const FieldDef& declared = definition_.lines.field(field);
        GridColumn& column = lineGrid_->column(declared.caption, field);
        // An amount shows its thousands apart, in the cell as in its box.
        if (declared.type == FieldType::Numeric && declared.decimals == 2 && declared.mask.isEmpty())
            column.mask(groupedMask(declared.width));
        // A partner's name or a text of 60 characters would push the amounts out of sight; the cell keeps it whole.
        if (declared.type == FieldType::Character && declared.width > kWidestText)
            column.chars(kWidestText);
        if (declared.type == FieldType::Numeric)
            column.chars(
                std::min(column.designedCharacters(), declared.decimals > 2 ? kWidestQuantity : kWidestAmount));
        zibtxt& editor = column.editor();
        // A quantity or a price of more than two decimals takes them all as typed.
        if (declared.type == FieldType::Numeric && declared.decimals > 2 && declared.mask.isEmpty())
            editor.mask(QString(declared.width - declared.decimals - 1, u'9') + u'.' +
                        QString(declared.decimals, u'9'));
        lineEditors_[field] = &editor;
    }
    computeWhileTyping(lines_, lineEditors_);
    // An invoice's line takes only a rate in force on the invoice's day.
    if (const auto rate = lineEditors_.find("dan"); rate != lineEditors_.end() && definition_.header.name == "POH1") {
        rate->second->aplValid([this]() -> Verdict {
            const QString fault = invoiceRateFault(header_.record(), lines_.get<QString>("dan"));
            if (fault.isEmpty())
                return true;
            msg::vystraha(fault + '.', windowTitle());
            return Verdict::stay();
        });
    }
    // An amount that would not fit, or a discount beyond the whole price, is refused at its box.
    for (const char* field : {"pocet", "cena", "sleva", "zaklad", "dph", "kcs"}) {
        const auto box = lineEditors_.find(field);
        if (box == lineEditors_.end())
            continue;
        box->second->aplValid([this]() -> Verdict {
            const QString fault = lineAmountFault(header_.record(), lines_);
            if (fault.isEmpty())
                return true;
            msg::vystraha(fault, windowTitle());
            return Verdict::stay();
        });
    }
    // A variable symbol is made of digits only.
    if (const auto symbol = lineEditors_.find("variabil"); symbol != lineEditors_.end())
        symbol->second->aplValid([this]() -> Verdict { return symbolVerdict(lines_.get<QString>("variabil")); });
    addVariableSymbol();
    linePage_->button("Nový řádek", [this] { pridejv(); }).named("cmdNovyRadek").enabledIf([this] {
        return luloz() && !(vat_.linesPage && roDph_);
    });
    // Bank statements, cash and internal documents split a line into several.
    if (splitsLines(definition_.header.name)) {
        linePage_->button("Rozepsat řádek", [this] { splitLine(header_, lines_, [this] { return pridejv2(); }); })
            .named("cmdRozepis")
            .tip("Rozepíše řádek do více řádků.")
            .enabledIf([this] { return luloz() && !lines_.eof() && !(vat_.linesPage && roDph_); });
    }
}

void DocumentForm::addVariableSymbol()
{
    // A line of a cash or bank document or of a set-off pays the receivable or payable that its variable symbol finds.
    const QString table = definition_.header.name;
    const auto box = lineEditors_.find("variabil");
    if ((table != "POKLAD" && table != "POKLAD_Z" && table != "BANKA" && table != "ZAPOC1") ||
        box == lineEditors_.end())
        return;
    variableSymbol_ = std::make_unique<txtsparvariab>(*box->second, *this, header_);
    txtsparvariab& symbol = *variableSymbol_;
    for (bool* kind : {&symbol.fakp, &symbol.zalp, &symbol.ostp, &symbol.opap, &symbol.fakv, &symbol.zalv, &symbol.ostv,
                       &symbol.opav, &symbol.jsdv})
        *kind = true;
    // A desk of another currency pays only what is owed in a currency: the invoices and advances. The other kinds
    // are kept in the firm's.
    if (table == "POKLAD_Z") {
        for (bool* kind : {&symbol.ostp, &symbol.opap, &symbol.ostv, &symbol.opav, &symbol.jsdv})
            *kind = false;
    }
    box->second->aplLostFocus([this] {
        // The invoices in the document's currency only.
        const QString currency =
            definition_.header.hasField("mena") ? header_.get<QString>("mena").trimmed() : QString();
        if (variableSymbol_->apllostfocus({}, currency, true))
            payDocument(lines_, variableSymbol_->nalezy()->record(), header_.record());
    });
}

void DocumentForm::addPosting()
{
    Panel& page = addPage("\\<Zaúčtování").named("PageZauct");
    if (posting() && definition_.header.hasField("id_denik")) {
        Cursor* const journal = session().find("UCT2");
        Cursor* const journalLines = session().find("UCT2R");
        if (lZibDanEvid)
            postingPage_ = addMoneyPage(page);
        else if (journal && journalLines)
            postingPage_ = &page.fill(new pg_zauct(*this, &page, *journal, *journalLines, [this] { return luloz(); }));
    }
    if (postingPage_) {
        // A pick returns the page's grid to the line on which it began.
        pickers_ = std::make_unique<uctvyb>(this, &postingPage_->lines());
        postingPage_->Uctvyb = [this](const QString& picker, Control& cell, const QString& pv) {
            pickers_->vyber(picker, cell, pv);
        };
    }
    nastavpagezauctovani();
}

PostingPage* DocumentForm::addMoneyPage(Panel& page)
{
    const bool cash = postingLines() == "UCT8R";
    Cursor* const entries = session().find(cash ? "UCT8" : "UCT9");
    Cursor* const entryLines = session().find(cash ? "UCT8R" : "UCT9R");
    if (!entries || !entryLines)
        return nullptr;
    const Database database = header_.database();
    MoneyPageHost host;
    host.editing = [this] { return luloz(); };
    host.columnNames = &open(database, "UCTOSN", CursorUse::ReadOnly, cash ? "UctOsn1" : "UctOsn2");
    if (cash)
        return &page.fill(new pg_zauctpd(*this, &page, *entries, *entryLines, std::move(host)));
    Cursor& payments = open(database, "UCT8R", CursorUse::ReadOnly, "Uct8rPlatby");
    host.payments = &payments;
    host.paymentColumnNames = &open(database, "UCTOSN", CursorUse::ReadOnly, "UctOsn1");
    host.celkDoklad = [this] { return CelkDoklad(); };
    host.mainTable = &header_;
    // Evaluated once an edit has begun, by the payments that the cash book holds then.
    host.lnLzeUplatnitUct9 = [this, entries, &payments] {
        if (lnlzeuplatnituct9 == -1)
            lnlzeuplatnituct9 = LzeUplatnitUct9(payments.rows(), entries->get<Decimal>("real_kcs"));
        return lnlzeuplatnituct9;
    };
    return &page.fill(new pg_zauctde(*this, &page, *entries, *entryLines, std::move(host)));
}

Decimal DocumentForm::CelkDoklad() const
{
    return definition_.header.hasField("kcs") && !header_.eof() ? header_.get<Decimal>("kcs") : Decimal();
}

void DocumentForm::filterChanged()
{
    // A filter of the lines that the form puts in force keeps their link to the header.
    if (Setenvironment && Setenvironment->ObjectOK())
        Setenvironment->SetPage(linePage_, false);
    frmhlav::filterChanged();
}

void DocumentForm::pohyb()
{
    // A move to another document links the lines to it; a move among the lines leaves them where they are.
    if (Setenvironment && header_.get<int>("id") != linkedTo_) {
        linkedTo_ = header_.get<int>("id");
        Setenvironment->SetAllPage();
    }
    if (!luloz() && definition_.header.hasField("vystavena"))
        issuedWas_ = header_.get<QDate>("vystavena");
    // The posting page shows the journal document of the document in front.
    if (postingPage_ && header_.get<int>("id_denik") != shownJournal_) {
        shownJournal_ = header_.get<int>("id_denik");
        postingPage_->ukaz(shownJournal_);
    }
    dokladzamcendph = lJeVpriznaniDPH();
    // Browsing shows the balance as it stands; only an edit asks the keeper, which tells of a desk it cannot find.
    if (balances_ && !header_.eof()) {
        const bool cash = isCash();
        shownBalance_ =
            balances_->stav(cash ? "POKLADNY" : "BANUCTY", header_.get<QString>(cash ? "pokladna" : "banucet"));
    }
    frmhlav::pohyb();
}

void DocumentForm::pg_zauct_acti_postset()
{
    // The page brought to the front shows the lines of the document's own journal document, which its activation
    // had freed of their filter, and the totals of the document as it is edited.
    if (postingPage_) {
        shownJournal_ = header_.eof() ? 0 : header_.get<int>("id_denik");
        postingPage_->ukaz(shownJournal_);
        postingPage_->obnov();
    }
}

void DocumentForm::toCopy()
{
    if (!kurzor_)
        return;
    kurzor_->vymen_source("KURZOR", linePage_, true, "id_hlava", header_.get<int>("id"));
    Setenvironment->SetPage(linePage_, false);
}

bool DocumentForm::toTable(bool transfer)
{
    if (!kurzor_ || kurzor_->lcstav != "KURZOR")
        return true;
    if (!kurzor_->vymen_source("STATIC", linePage_, transfer, "id_hlava", header_.get<int>("id"))) {
        msg::vystraha(kurzor_->lastError, windowTitle());
        return false;
    }
    Setenvironment->SetPage(linePage_, false);
    return true;
}

bool DocumentForm::pridejh()
{
    if (!frmhlav::pridejh())
        return false;
    toCopy();
    return true;
}

bool DocumentForm::zmena()
{
    lPravoDPH();
    if (!frmhlav::zmena()) {
        ROUdajeDPH(false);
        return false;
    }
    if (lZibDanEvid)
        lnlzeuplatnituct9 = -1;
    toCopy();
    return true;
}

bool DocumentForm::validace()
{
    if (!ValidDatumuProDPH() || !lZeExDPH())
        return false;
    if (const QString fault = deskFault(); !fault.isEmpty()) {
        msg::vystraha(fault, windowTitle());
        return false;
    }
    const QString fault = lineFault(header_, lines_);
    if (!fault.isEmpty()) {
        msg::vystraha(fault, windowTitle());
        return false;
    }
    // Before the cash check sums the header from its lines, which would drop what was typed.
    for (const QString& fault : {ownSumFault(header_, lines_), setOffFault(header_, lines_)}) {
        if (!fault.isEmpty()) {
            msg::vystraha(fault, windowTitle());
            return false;
        }
    }
    if (!cashMayBeSaved())
        return false;
    for (const QString& fault : {seriesFault(), dateFault()}) {
        if (!fault.isEmpty()) {
            msg::vystraha(fault, windowTitle());
            return false;
        }
    }
    if (!dueDateMayStand() || !invoiceMayBeSaved())
        return false;
    return mayBeSavedInItsYear();
}

bool DocumentForm::invoiceMayBeSaved()
{
    const std::optional<InvoiceFacts> facts = invoiceFacts(header_, lines_);
    if (!facts)
        return true;
    // The header's sums follow its lines at the save; the law's limit asks for them now.
    if (facts->taxDocument)
        completeLines(header_, lines_);
    const Record invoice = header_.record();
    if (const QString refusal = invoiceRefusal(invoice, *facts); !refusal.isEmpty()) {
        msg::vystraha(refusal, windowTitle());
        return false;
    }
    const QString question = invoiceQuestion(invoice, *facts);
    return question.isEmpty() || msg::lanone(question, false, windowTitle());
}

void DocumentForm::pridef()
{
    if (&aktalias() != &header_)
        return;
    if (definition_.header.hasField("mena")) {
        header_.set("mena", fconfig.cZibMena());
        // A bank statement has its currency, but no rate of its own.
        if (definition_.header.hasField("kurz"))
            header_.set("kurz", Decimal(1));
    }
    proposeDates();
    // An issued invoice is paid to the firm's first bank account in the invoice's currency, which it prints.
    if (definition_.header.name == "POH1" && definition_.header.hasField("uct")) {
        const QString currency = header_.get<QString>("mena").trimmed();
        for (const Record& account : header_.database().rows("BANUCTY")) {
            const QString kept = account.get<QString>("mena").trimmed();
            if (!account.get<QString>("uct").trimmed().isEmpty() && (kept.isEmpty() || kept == currency)) {
                header_.set("uct", account.value("uct"));
                break;
            }
        }
    }
    // A bank statement begins on the firm's first bank account in its currency.
    if (definition_.header.name == "BANKA") {
        const QString currency = header_.get<QString>("mena").trimmed();
        for (const Record& account : header_.database().rows("BANUCTY")) {
            const QString kept = account.get<QString>("mena").trimmed();
            if (!account.get<QString>("banucet").trimmed().isEmpty() && (kept.isEmpty() || kept == currency)) {
                header_.set("banucet", account.value("banucet"));
                carryRegisterAccount();
                break;
            }
        }
    }
    if (series_)
        proposeSeries();
}

void DocumentForm::rateFromList()
{
    if (!definition_.header.hasField("mena") || !definition_.header.hasField("kurz") || header_.eof())
        return;
    if (rate_) {
        rate_->vypocet();
        return;
    }
    const QString currency = header_.get<QString>("mena").trimmed();
    if (currency.isEmpty())
        return;
    const QDate day = documentDay();
    const Decimal rate =
        exchangeRate(header_.database(), currency, day.isValid() ? day : workingDate(), 1, fconfig.cZibMena());
    if (!rate.isZero())
        header_.set("kurz", rate);
}

bool DocumentForm::faze2_cisl()
{
    if (header_.eof() || !definition_.header.hasField("doklad") || !definition_.header.hasField("druh"))
        return true;
    const bool adding = lpridanoh();
    if (!adding && header_.fieldState("doklad") == FieldState::Unchanged &&
        header_.fieldState("druh") == FieldState::Unchanged)
        return true;
    const QString typed = header_.get<QString>("doklad").trimmed();
    const bool proposed = typed.isEmpty() || (series_ && typed == series_->proposal.trimmed());
    Record numbered = header_.record();
    if (const Status done = numberDocument(header_.database(), numbered,
                                           adding && proposed ? NumberSource::Counter : NumberSource::Typed);
        !done) {
        bug_add(done.error().text);
        return false;
    }
    header_.set("doklad", numbered.value("doklad"));
    if (definition_.header.hasField("variabil"))
        header_.set("variabil", numbered.value("variabil"));
    return true;
}

bool DocumentForm::faze1_test()
{
    if (!frmhlav::faze1_test())
        return false;
    // A wait here holds no transaction, so the station that edits a paid document can store it and let it go.
    if (const Status taken = paid_->take(header_, lines_); !taken) {
        msg::vystraha(taken.error().text, windowTitle());
        return false;
    }
    return true;
}

void DocumentForm::faze3_save()
{
    booksBefore_ = booksFaults(header_.database(), booksScope());
    // The lines first: a cash document's total, which its desk's balance takes, is the sum of its items.
    completeLines(header_, lines_);
    // A set-off's line keeps the document that it settles, whatever takes its number later.
    if (const QString fault = keepSettledDocuments(header_, lines_); !fault.isEmpty())
        refuse(fault);
    if (const Status marked = paid_->mark(header_, lines_); !marked)
        refuse(marked.error().text);
    // What the books check holds of the documents that this save touches, asked before it commits.
    if (const QString fault = savedBooksFault(header_, lines_); !fault.isEmpty())
        refuse(fault);
    // Inside the transaction nothing may be shown: a desk that is not there was told of while it was typed.
    if (balances_) {
        const bool cash = isCash();
        if (balances_->has(cash ? "POKLADNY" : "BANUCTY", header_.get<QString>(cash ? "pokladna" : "banucet")))
            balanceWith(true);
    }
    // An invoice's print and its lists read the date of issue and of the taxable supply from their own fields.
    if (definition_.header.name == "POH1") {
        header_.set("datum", header_.value("vystavena"));
        header_.set("uctduskut", header_.value("uskut"));
    }
}

void DocumentForm::checkWritten()
{
    const QStringList before = std::exchange(booksBefore_, {});
    if (header_.eof())
        return;
    if (const QString fault =
            writtenBooksFault(before, booksFaults(header_.database(), booksScope()), header_.record());
        !fault.isEmpty())
        refuse(fault);
}

BooksScope DocumentForm::booksScope() const
{
    BooksScope scope{.table = definition_.header.name, .id = header_.get<int>("id")};
    // The entry that the document posted, which its posting again replaces, and the one that it posts now.
    if (definition_.header.hasField("id_denik")) {
        if (!lpridanoh())
            scope.entries.insert(as<int>(header_.oldValue("id_denik")));
        scope.entries.insert(header_.get<int>("id_denik"));
        scope.entries.erase(0);
    }
    return scope;
}

void DocumentForm::refuse(const QString& text)
{
    // Hidden from the list of the save's errors, which would show it without its words.
    refusal_ = text;
    bug_add(text, text, 0, true);
}

bool DocumentForm::uloz(bool lBezValidace)
{
    // The lines go back to the table before it is stored; one that cannot go back keeps the edit going.
    if (kurzor_ && kurzor_->lcstav == "KURZOR") {
        if (!lBezValidace && !validace())
            return false;
        if (!toTable(true))
            return false;
        lBezValidace = true;
    }
    refusal_.clear();
    const int journal = definition_.header.hasField("id_denik") && !lpridanoh() && !header_.eof()
                            ? as<int>(header_.oldValue("id_denik"))
                            : 0;
    const bool saved = frmhlav::uloz(lBezValidace);
    // A posting rolled back leaves the document linked as it was, so that the next save of a new one does not ask
    // whether to post it again.
    if (!saved && definition_.header.hasField("id_denik") && !header_.eof() && header_.get<int>("id_denik") != journal)
        header_.set("id_denik", journal);
    paid_->release();
    if (!saved && !refusal_.isEmpty())
        msg::vystraha(refusal_, windowTitle());
    refusal_.clear();
    // The balances stay locked until the save has ended; what could not be written is told now.
    if (balances_) {
        balances_->release();
        if (balances_->oChyby.count() > 0) {
            balances_->oChyby.zobraz_chyby();
            balances_->oChyby.reset();
        }
    }
    if (!saved)
        return false;
    if (lZibDanEvid)
        lnlzeuplatnituct9 = -2;
    ROUdajeDPH(false);
    return true;
}

void DocumentForm::vratit()
{
    toTable(false);
    frmhlav::vratit();
    paid_->release();
    if (balances_)
        balances_->release();
    if (lZibDanEvid)
        lnlzeuplatnituct9 = -2;
    ROUdajeDPH(false);
}

bool DocumentForm::vymazh(bool llDefault)
{
    // A paid document is not deleted from under its payments; the deletion's transaction asks again.
    if (!header_.eof()) {
        if (const QString fault = deletionFault(header_.database(), header_.record()); !fault.isEmpty()) {
            msg::vystraha(fault, windowTitle());
            return false;
        }
    }
    const bool deleted = frmhlav::vymazh(llDefault);
    paid_->release();
    if (balances_) {
        balances_->release();
        if (balances_->oChyby.count() > 0)
            balances_->oChyby.zobraz_chyby();
        balances_->oChyby.reset();
        showBalance();
    }
    return deleted;
}

void registerDocumentForms()
{
    setImportBooks(ImportBooks::outsideTheForm);
    for (const DocumentDefinition& definition : documentDefinitions()) {
        if (definition.header.name == "SKLPOH")
            continue;
        forms().add(definition.name,
                    [&definition](const std::any&) { return std::make_unique<DocumentForm>(definition); });
    }
}

} // namespace zepir::sibling
