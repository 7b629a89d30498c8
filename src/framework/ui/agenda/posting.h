#pragma once

#include "platform/core/value.h"

#include <QString>

#include <utility>
#include <vector>

namespace zepir {

/// What an agenda form asks of the posting engine that it may carry. The form calls it only when its journal tables
/// are open and its main table links its records to the journal by a numeric `id_denik`.
class Posting {
public:
    virtual ~Posting() = default;

    /// Before the save's transaction: decides, asking the user if need be, whether this save posts.
    virtual bool zauct_an() = 0;
    /// What zauct_an() decided: the run that follows posts the document.
    virtual bool zauctuje() const { return true; }
    /// What zauct_an() found: why this window cannot post the document again at all; empty when it can.
    virtual QString whyNotReposted() const { return {}; }
    /// Inside the transaction, after the form's own phases: posts the document. It shows nothing.
    virtual bool zauctuj() = 0;
    /// After zauctuj(): why the posting cannot stand with the document, so that the save is refused before its commit;
    /// empty when it can. Each line is a text and its detail.
    virtual std::vector<std::pair<QString, QString>> refusals() const { return {}; }
    /// After the commit: what the posting collected.
    virtual bool zobraz_chyby() = 0;
    /// Inside the deletion's transaction: removes the journal document of the record that is being deleted.
    virtual bool vymaz_doklad() { return true; }
    /// The agenda wants posting at all; the re-post button follows it.
    virtual bool luctovat() const = 0;
    /// The page on which the form shows the document's journal lines, -1 when it has none.
    virtual int dej_uctpage() const { return -1; }
};

/// What a posting page hears of the changes of its journal lines, so that it may follow them.
class PostingLinesHook {
public:
    virtual ~PostingLinesHook() = default;
    /// `cOdkud` names what changed ("KCS" for the amount), from `nPuvValue` to `nValue`.
    virtual void zapocti_do_uct1(const QString& cOdkud, const Value& nValue, const Value& nPuvValue) = 0;
};

} // namespace zepir
