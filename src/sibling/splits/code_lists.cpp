#include "sibling/splits/code_lists.h"

#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "platform/table/database.h"
#include "tables/papzmeny.h"

namespace zepir::sibling {
namespace {

inline constexpr Public<bool> llMD{"llMD"};

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

CodeSnapshots::CodeSnapshots(const Database& firm, const std::vector<CodeKind>& kinds)
{
    for (CodeKind kind : kinds) {
        const CodeKindInfo& source = codeKindInfo(kind);
        if (!firm.hasTable(source.table))
            continue;
        const bool sided = kind == CodeKind::ZmenaMd || kind == CodeKind::ZmenaD;
        QStringList& codes = codes_[size_t(kind)];
        for (const Record& row : firm.rows(source.table)) {
            // One list holds both sides' kinds of change; its flag tells the debit side's.
            if (sided && row.get<bool>(PAPZMENY::md.name) != (kind == CodeKind::ZmenaMd))
                continue;
            codes.append(trimmedRight(row.get<QString>(source.field)));
        }
        codes.sort(Qt::CaseSensitive);
    }
}

bool CodeSnapshots::holds(CodeKind kind, const QString& code) const
{
    const QStringList& codes = codes_[size_t(kind)];
    return std::binary_search(codes.begin(), codes.end(), trimmedRight(code));
}

CodePick codePick(CodeKind kind, const QString& typed, const std::optional<QString>& pv)
{
    const CodeKindInfo& info = codeKindInfo(kind);
    CodePick pick{info.form, info.start, info.result, trimmedRight(typed)};
    if (kind == CodeKind::Sloupec && pv)
        pick.filter = columnFilter(*pv);
    if (kind == CodeKind::Sklad)
        pick.mode = "SKLAD";
    if (kind == CodeKind::ZmenaMd || kind == CodeKind::ZmenaD)
        pick.debitSide = kind == CodeKind::ZmenaMd;
    return pick;
}

QString codeListForm(const QString& form)
{
    if (forms().contains(form))
        return form;
    // Until the pick forms of their own are there, the list forms of the same tables stand in for them.
    const QString standIn = form.compare("UctOsnS", Qt::CaseInsensitive) == 0   ? QString("UctOsn")
                            : form.compare("CisSkl1", Qt::CaseInsensitive) == 0 ? QString("CisSkl")
                                                                                : QString();
    return !standIn.isEmpty() && forms().contains(standIn) ? standIn : QString();
}

Picked openCodeList(const CodePick& pick)
{
    const QString form = codeListForm(pick.form);
    if (form.isEmpty())
        return {};
    prenosy oPrenosy;
    oPrenosy.cKod = pick.start;
    oPrenosy.row[pick.startField] = pick.start;
    if (!pick.mode.isEmpty())
        oPrenosy.row["cMode"] = pick.mode;
    if (!pick.filter.isAlwaysTrue())
        oPrenosy.conditions["cDejFilter"] = pick.filter;
    if (pick.debitSide)
        oApp.oPub.set(llMD, *pick.debitSide);
    if (QWidget* agenda = oApp.oSession->spustform(form, &oPrenosy)) {
        agenda->close();
        return {};
    }
    if (!oPrenosy.lRet)
        return {true, std::nullopt};
    const auto chosen = oPrenosy.row.find(pick.resultField);
    return {true, chosen != oPrenosy.row.end() ? as<QString>(chosen->second) : oPrenosy.cKod};
}

} // namespace zepir::sibling
