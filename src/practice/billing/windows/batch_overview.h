#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "practice/billing/windows/portals.h"

#include <array>

namespace zepir {

/// What the overviews of the monthly batches and of the registration batches share: rows that only a run can add, and
/// whose files go from here to the insurers. The day of that is all that can be edited.
class BatchOverview : public frmhlav {
public:
    bool pridejh() override { return refuseByHand(); }
    bool pridejv() override { return refuseByHand(); }
    bool zmena() override;

protected:
    /// One set of files of the current row.
    struct Files {
        std::function<Consignment()> consignment;
        const char* handOverDay; ///< the field
        const char* mediumHint;
        /// In the order of `Portal`.
        std::array<const char*, 3> portalHints;
    };

    static constexpr char kCountMask[] = "999 999";
    static constexpr char kPointsMask[] = "9 999 999 999 999 999";
    static constexpr char kAmountMask[] = "999 999 999 999 999.99";

    /// `notByHand` is the refusal to add a row.
    BatchOverview(const QString& name, const QString& caption, const QString& notByHand);

    void Init() override;

    zibtxt& show(Panel& panel, const QString& caption, AnyField field);
    zibtxt& showAmount(Panel& panel, const QString& caption, AnyField field, const QString& mask = kAmountMask);
    void showPeriod(Panel& line);
    /// The head of a card: period, insurer, facility, character and doctor.
    void showIdentity(Panel& page);

    zibcmd& addPrintButton(Panel& line, const QString& name, const QString& caption, Action print);
    /// The medium goes to the end of `line`; the portals get a line of their own.
    void addHandOverButtons(Panel& page, Panel& line, const Files& files);

private:
    bool refuseByHand();
    void recordHandOver(const char* field);

    QString caption_;
    QString notByHand_;
};

} // namespace zepir
