#include "platform/report/layout.h"

#include "platform/report/layout/composer.h"
#include "platform/report/layout/paginator.h"

#include <QScopedValueRollback>

namespace zepir {
namespace {

using namespace report;
using Heading = std::shared_ptr<const Blocks>;

/// One run of a template: walks the records and decides which band comes when.
class ReportRun {
public:
    ReportRun(const ReportTemplate& report, const ReportData& data, const ReportHost& host)
        : report_(report), host_(host), document_{.title = host.title, .paper = report.paper},
          values_(report, data, host)
    {
    }

    Document run() &&
    {
        if (ReportTable* records = values_.mainTable()) {
            records->scan([&](Record& before) {
                printRecord([&] { records->swapRow(before); });
                return !isStopped_;
            });
        } else {
            printRecord([] {});
        }
        if (values_.rowNumber > 0 && !isStopped_) {
            closeGroups(0);
            printClosing(report_.summary, nullptr);
        }
        pages_.endNumbering();
        document_.records = values_.rowNumber;
        return std::move(document_);
    }

private:
    /// `swapRecords` goes back to the record before, and forth again.
    void printRecord(const std::function<void()>& swapRecords)
    {
        std::vector<Value> keys;
        for (const ReportGroup& group : report_.groups)
            keys.push_back(values_.value(group.key));
        const auto firstChanged = static_cast<std::size_t>(std::ranges::mismatch(keys, keys_).in1 - keys.begin());
        keys_ = std::move(keys);

        if (values_.rowNumber == 0) {
            begin();
        } else {
            swapRecords();
            closeGroups(firstChanged);
            for (std::size_t i = firstChanged; i < report_.groups.size(); ++i) {
                pages_.flush();
                breakBefore(report_.groups[i].header);
            }
            breakBefore(report_.detail);
            swapRecords();
        }
        ++values_.rowNumber;
        for (std::size_t i = firstChanged; i < report_.groups.size(); ++i) {
            values_.restartGroupSums(report_.groups[i].name);
            print(report_.groups[i].header, Bond::Firm, heading_);
        }
        values_.addToSums({});
        if (report_.labels)
            pages_.addLabel(plainRows(report_.detail), *report_.labels);
        else
            print(report_.detail, Bond::None, heading_);
    }

    void begin()
    {
        if (report_.shift)
            pages_.setShift({millimetres(report_.shift->first), millimetres(report_.shift->second)});
        print(report_.title, Bond::Firm, nullptr);
        heading_ = std::make_shared<const Blocks>(plainRows(report_.heading));
    }

    double millimetres(const Expr& formula) const { return as<Decimal>(values_.value(formula)).toDouble(); }

    void closeGroups(std::size_t outermost)
    {
        for (std::size_t i = report_.groups.size(); i-- > outermost;)
            printClosing(report_.groups[i].footer, heading_);
    }

    void printClosing(const ReportBand& band, const Heading& heading)
    {
        breakBefore(band);
        followsFirmly_ = true;
        print(band, Bond::None, heading);
        followsFirmly_ = false;
    }

    void breakBefore(const ReportBand& band)
    {
        if (band.restartsNumbers)
            pages_.endNumbering();
        else if (band.startsPage)
            pages_.endPage();
    }

    void print(const ReportBand& band, Bond bond, const Heading& heading)
    {
        Blocks blocks;
        for (const auto& part : band.parts) {
            if (const auto* row = std::get_if<ReportRow>(&part)) {
                composer_.compose(*row, blocks);
            } else {
                send(std::exchange(blocks, {}), Bond::Firm, heading);
                printList(std::get<ReportList>(part));
                followsFirmly_ = true;
            }
        }
        send(std::move(blocks), bond, heading);
        followsFirmly_ = false;
    }

    void printList(const ReportList& list)
    {
        ReportTable& table = values_.table(list.table);
        const QScopedValueRollback rowNumber(values_.rowNumber, 0);
        values_.restartListSums(list.table);
        table.borrow([&] {
            Heading heading;
            table.scan([&](Record&) {
                if (++values_.rowNumber == 1)
                    heading = std::make_shared<const Blocks>(composed(list.heading));
                values_.addToSums(list.table);
                send(composed(list.each), Bond::None, heading);
                return !isStopped_;
            });
            followsFirmly_ = true;
            if (values_.rowNumber > 0 && !isStopped_)
                send(composed(list.total), Bond::None, heading);
        });
    }

    void send(Blocks blocks, Bond bond, const Heading& heading)
    {
        if (blocks.empty())
            return;
        for (Block& block : blocks)
            block.heading = heading;
        if (std::exchange(followsFirmly_, false))
            pages_.bindToLast();
        pages_.add(std::move(blocks), bond);
    }

    Blocks composed(const std::vector<ReportRow>& rows)
    {
        Blocks blocks;
        for (const ReportRow& row : rows)
            composer_.compose(row, blocks);
        return blocks;
    }

    /// Of a band that cannot hold a list.
    Blocks plainRows(const ReportBand& band)
    {
        Blocks blocks;
        for (const auto& part : band.parts)
            composer_.compose(std::get<ReportRow>(part), blocks);
        return blocks;
    }

    Paginator::Frame frame(int pageNumber)
    {
        if (host_.progress && !host_.progress(static_cast<int>(document_.pages.size())))
            isStopped_ = true;
        values_.pageNumber = pageNumber;
        return {plainRows(report_.pageHeader), plainRows(report_.pageFooter)};
    }

    const ReportTemplate& report_;
    const ReportHost& host_;
    Document document_;
    ReportValues values_;
    Composer composer_{values_, document_.looks};
    Paginator pages_{document_, report_.margins, [this](int pageNumber) { return frame(pageNumber); }};

    std::vector<Value> keys_;
    Heading heading_;
    bool followsFirmly_ = false; ///< the next rows are totals, which must not stand alone on a page
    bool isStopped_ = false;
};

} // namespace

Result<Document> layOut(const ReportTemplate& report, const ReportData& data, const ReportHost& host)
{
    return attempt([&]() -> Result<Document> { return ReportRun(report, data, host).run(); });
}

} // namespace zepir
