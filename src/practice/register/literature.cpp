#include "practice/register/literature.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

constexpr char kCaption[] = "Literatura";
/// The box is shorter than the field; a longer description stored before stays whole.
constexpr int kDescriptionLength = 20;

} // namespace

frmReserse::frmReserse(prenosy* oParametry) : frmhlav("frmReserse", kCaption), oParametry_(oParametry)
{
    cpristup = &uprava.iZibObsluha;
    setHelpContextId(507600);
    actions.withdraw({AgendaAction::mmedia});

    zibgrd& list = Zibgrd1();
    list.column(RESERSE::kod);
    list.column(RESERSE::naz);

    Page2.field("Třídící kód", {reserse_, RESERSE::kod}).named("txtKod").hint("Třídící kód.");
    naz_ = &Page2.field("Popis článku (autor, název apod.)", {reserse_, RESERSE::naz})
                .named("txtNaz")
                .maxLength(kDescriptionLength)
                .chars(60)
                .hint("Popis článku - autor, název apod.");
    Page2.memo("Text", {reserse_, RESERSE::text}).named("edtText").hint("Text.");

    if (oParametry) {
        oParametry->lRet = false;
        makePicker("Vyhledejte kód:", [oParametry](const Record&) { oParametry->lRet = true; });
        setCancelButton(buttons().button("Storno", [this] { fkonec(); }).named("cmdZrus1"));
        reserse_.setOrder(RESERSE::tags::kod);
        if (const QString wanted = oParametry->cKod.trimmed(); !wanted.isEmpty())
            reserse_.seekNearest(wanted);
        else
            reserse_.first();
    }
}

frmReserse::~frmReserse()
{
    if (oParametry_ && !oParametry_->lRet)
        oParametry_->nId = 0;
}

void frmReserse::Init()
{
    frmhlav::Init();
    if (!isPicker())
        presunh(Move::Last);
}

bool frmReserse::validace()
{
    if (!reserse_[RESERSE::naz].trimmed().isEmpty())
        return true;
    msg::varovani("Popis článku nemůže být prázdný!", kCaption);
    naz_->focus();
    return false;
}

void frmReserse::tisk()
{
    if (activePage() == kCardPage)
        printReport({.report = "Reserse", .title = kCaption, .condition = RESERSE::id == reserse_[RESERSE::id]});
    else
        printReport({"Reserse", kCaption, &reserse_});
}

} // namespace zepir
