#include "sibling/accounting/vat_sums.h"

#include "framework/context/aplikace.h"
#include "platform/table/cursor.h"
#include "sibling/accounting/period_dialog.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

constexpr char kAmountMask[] = "9 999 999 999.99";
constexpr char kCountMask[] = "9 999 999 999";

QString rateCaption(const QString& what, Decimal rate)
{
    return what + " " + QString::number(rate.rounded(0).toInt() % 100) + "%";
}

/// One book of documents and which of its documents count on which side.
struct Book {
    const char* table;
    bool received; ///< all of its documents are received supplies
    bool bySide;   ///< the field `pv` decides: "V" received, "P" issued
};

constexpr Book kBooks[] = {{"ZAV1", true, false},  {"ZAV2", true, false},   {"POH1", false, false},
                           {"POH2", false, false}, {"POKLAD", false, true}, {"POKLAD_Z", false, true},
                           {"UCT5", false, true}};

/// The day that puts a document into the sums: its taxable supply (of a cash document without one, its payment),
/// or the day it was paid; none while it is not.
QDate dayOf(const Record& row, VatSumDate date)
{
    const TableDef& table = row.definition();
    const auto first = [&](std::initializer_list<const char*> fields) {
        for (const char* field : fields) {
            if (table.hasField(field) && row.get<QDate>(field).isValid())
                return row.get<QDate>(field);
        }
        return QDate();
    };
    return date == VatSumDate::Payment ? first({"zaplaceno"})
                                       : first({"uskut", "uctduskut", "zaplaceno", "dosla", "vystavena", "datum"});
}

} // namespace

VatSumRow& VatSumRow::operator+=(const VatSumRow& other)
{
    zakl1 += other.zakl1;
    zakl2 += other.zakl2;
    zakl3 += other.zakl3;
    celkem += other.celkem;
    dan1 += other.dan1;
    dan2 += other.dan2;
    dan3 += other.dan3;
    dan += other.dan;
    pocet += other.pocet;
    return *this;
}

frmsumodna::frmsumodna() : zibdlg("frmsumodna", "Součty Odvodů / Nároků")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    cmdZrus.hide();
    // Escape presses OK, which is not the default button.
    setCancelButton(cmdOk);
    const Decimal rate1 = fconfig.nZibSazDph1();
    const Decimal rate2 = fconfig.nZibSazDph2();
    const Decimal rate3 = fconfig.nZibSazDph3();
    Panel& grid = body().column();
    Panel& header = grid.row();
    const QStringList captions = {"P/U/X",
                                  rateCaption("Základ", rate1),
                                  rateCaption("Základ", rate2),
                                  rateCaption("Základ", rate3),
                                  "Základ celkem",
                                  rateCaption("DPH", rate1),
                                  rateCaption("DPH", rate2),
                                  rateCaption("DPH", rate3),
                                  "DPH celkem",
                                  "Počet záznamů"};
    int column = 0;
    for (const QString& caption : captions) {
        ziblbl& label = header.text(caption).bold().named("lblSloupec" + QString::number(column++));
        label.label()->setFixedWidth(column == 1 ? 90 : 110);
    }
    header.stretch();
    addRow(grid, "Přijatá", "p",
           {&nsumpzakl1, &nsumpzakl2, &nsumpzakl3, &nsump, &nsumpdan1, &nsumpdan2, &nsumpdan3, &nsumpdan, &nsumpPZ});
    addRow(grid, "Uskutečněná", "v",
           {&nsumvzakl1, &nsumvzakl2, &nsumvzakl3, &nsumv, &nsumvdan1, &nsumvdan2, &nsumvdan3, &nsumvdan, &nsumvPZ});
    addRow(grid, "Obojí", "x",
           {&nsumxzakl1, &nsumxzakl2, &nsumxzakl3, &nsumx, &nsumxdan1, &nsumxdan2, &nsumxdan3, &nsumxdan, &nsumxPZ});
}

void frmsumodna::take(const VatSumRow& received, const VatSumRow& issued, const VatSumRow& both)
{
    const auto set = [](const VatSumRow& from, const Cells& to) {
        *to.zakl1 = from.zakl1;
        *to.zakl2 = from.zakl2;
        *to.zakl3 = from.zakl3;
        *to.celkem = from.celkem;
        *to.dan1 = from.dan1;
        *to.dan2 = from.dan2;
        *to.dan3 = from.dan3;
        *to.dan = from.dan;
        *to.pocet = from.pocet;
    };
    set(received,
        {&nsumpzakl1, &nsumpzakl2, &nsumpzakl3, &nsump, &nsumpdan1, &nsumpdan2, &nsumpdan3, &nsumpdan, &nsumpPZ});
    set(issued,
        {&nsumvzakl1, &nsumvzakl2, &nsumvzakl3, &nsumv, &nsumvdan1, &nsumvdan2, &nsumvdan3, &nsumvdan, &nsumvPZ});
    set(both, {&nsumxzakl1, &nsumxzakl2, &nsumxzakl3, &nsumx, &nsumxdan1, &nsumxdan2, &nsumxdan3, &nsumxdan, &nsumxPZ});
}

void frmsumodna::addRow(Panel& grid, const QString& caption, const QString& letter, const Cells& row)
{
    Panel& line = grid.row();
    line.text(caption).label()->setFixedWidth(90);
    const auto amount = [&](const QString& name, Decimal& value) {
        zibtxt& box = line.display(value).named("txtNsum" + letter + name).mask(kAmountMask);
        box.widget()->setFixedWidth(110);
    };
    amount("zakl1", *row.zakl1);
    amount("zakl2", *row.zakl2);
    amount("zakl3", *row.zakl3);
    amount("", *row.celkem);
    amount("dan1", *row.dan1);
    amount("dan2", *row.dan2);
    amount("dan3", *row.dan3);
    amount("dan", *row.dan);
    line.display(*row.pocet).named("txtNsum" + letter + "PZ").mask(kCountMask).widget()->setFixedWidth(110);
    line.stretch();
}

VatSums vatSums(const Database& firm, QDate from, QDate to, VatSumDate date)
{
    VatSums sums;
    for (const Book& book : kBooks) {
        DataSession session;
        Cursor& rows = session.open(firm, book.table);
        for (const Record& row : rows.rows()) {
            const QDate day = dayOf(row, date);
            if (!day.isValid() || day < from || day > to)
                continue;
            VatSumRow one;
            one.zakl1 = row.get<Decimal>("zaklad5");
            one.zakl2 = row.get<Decimal>("zaklad22");
            one.zakl3 = row.get<Decimal>("zaklad3");
            one.celkem = one.zakl1 + one.zakl2 + one.zakl3;
            one.dan1 = row.get<Decimal>("dan5");
            one.dan2 = row.get<Decimal>("dan22");
            one.dan3 = row.get<Decimal>("dan3");
            one.dan = one.dan1 + one.dan2 + one.dan3;
            one.pocet = 1;
            const bool received = book.bySide ? row.get<QString>("pv").trimmed() == "V" : book.received;
            (received ? sums.received : sums.issued) += one;
        }
    }
    sums.both = sums.received;
    sums.both += sums.issued;
    return sums;
}

void soucty_dph()
{
    dlgoddo2 period;
    if (!period.run())
        return;
    const VatSums sums = vatSums(practiceDatabase(), period.ldOd, period.ldDo, VatSumDate(period.lnDatum));
    frmsumodna window;
    window.take(sums.received, sums.issued, sums.both);
    window.run();
}

} // namespace zepir::sibling
