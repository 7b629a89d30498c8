#pragma once

namespace zepir {

/// What an agenda form asks of the posting engine that it may carry. The form calls it only when its journal tables
/// are open and its main table links its records to the journal by a numeric `id_denik`.
class Posting {
public:
    virtual ~Posting() = default;

    /// Before the save's transaction: decides, asking the user if need be, whether this save posts.
    virtual bool zauct_an() = 0;
    /// Inside the transaction, after the form's own phases: posts the document. It shows nothing.
    virtual bool zauctuj() = 0;
    /// After the commit: what the posting collected.
    virtual bool zobraz_chyby() = 0;
    /// Inside the deletion's transaction: removes the journal document of the record that is being deleted.
    virtual bool vymaz_doklad() { return true; }
    /// The agenda wants posting at all; the re-post button follows it.
    virtual bool luctovat() const = 0;
    /// The page on which the form shows the document's journal lines, -1 when it has none.
    virtual int dej_uctpage() const { return -1; }
};

} // namespace zepir
