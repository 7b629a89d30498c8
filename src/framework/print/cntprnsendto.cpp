#include "framework/print/cntprnsendto.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/print/event_hook.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "platform/widgets/form.h"

#include <QLineEdit>

#include <algorithm>

namespace zepir {
namespace {

using Kind = Destination::Kind;
constexpr int kBoxChars = 28;

void onClick(zibtxt& box, const Action& action)
{
    EventHook::install(box.lineEdit(), QEvent::MouseButtonRelease,
                       [&box, action](QEvent&) { box.form().runAction(action); });
}

} // namespace

cntprnsendto::cntprnsendto(Panel& panel, int liExport, QString folder)
    : formats_(exportFormats(liExport)), folder_(std::move(folder))
{
    std::vector<Choice> choices;
    // Until a user has exported once, no format is proposed: the first export asks for one.
    for (const ExportFormat& format : formats_) {
        choices.emplace_back(format.number, format.caption);
        if (format.number == uziconfig.iZibLastExport())
            formatNumber_ = format.number;
    }
    panel.text("Odeslat dokument").heading();
    // Another format clears the target and its boxes, so the user chooses where it goes again.
    formatList_ = &panel.combo("Ve formátu :", formatNumber_, choices).named("Zibcmbexports").onChange([this] {
        kind_ = Kind::None;
        file_.clear();
        association_ = FileAssociation();
        address_.clear();
        addressEditable_ = false;
    });
    // No target is proposed: the product remembers none.
    addTargets(panel);
}

void cntprnsendto::addTargets(Panel& panel)
{
    const auto option = [&](Panel& row, Kind kind, const char* name, const char* caption) -> zibopg& {
        zibopg& added = row.radio({}, kind_, {{static_cast<int>(kind), caption}}).named(name);
        added.widget()->setMinimumWidth(added.widget()->fontMetrics().averageCharWidth() * 16);
        return added.onChange([this, kind] { choose(kind); });
    };

    Panel& toFile = panel.row();
    fileOption_ = &option(toFile, Kind::File, "Zibopttofile", "do souboru");
    zibtxt& file =
        toFile.field({}, file_).named("Zibtxtfile").chars(kBoxChars).picker([this] { pickFile(); }).pickOnly();
    onClick(file, [this] { pickFile(); });

    Panel& toProgram = panel.row();
    option(toProgram, Kind::Program, "Zibopttoapp", "do aplikace");
    const auto programName = [this] {
        return kind_ == Kind::Program && association_.program.isEmpty() ? QString("(žádná aplikace)")
                                                                        : association_.program;
    };
    zibtxt& program = toProgram.display({}, programName).named("Zibtxtapplication").chars(kBoxChars);
    toProgram.text("(s jejím otevřením)").note();
    onClick(program, [this] { choose(Kind::Program); });

    Panel& toMail = panel.row();
    option(toMail, Kind::Mail, "Zibopttoemail", "do emailu");
    zibtxt& address = toMail.field({}, address_).named("Zibtxtemail").chars(kBoxChars).readOnlyIf([this] {
        return !addressEditable_;
    });
    toMail.text("(s jeho otevřením)").note();
    addressBox_ = &address;
    onClick(address, [this] {
        if (kind_ != Kind::Mail)
            choose(Kind::Mail);
        addressEditable_ = true;
    });

    file.widget()->setAccessibleName("Cílový soubor");
    program.widget()->setAccessibleName("Přidružená aplikace");
    address.widget()->setAccessibleName("Adresa příjemce");
    panel.form().onRefresh(&panel, [this, &file, &program] {
        file.tip(file_);
        program.tip(association_.description);
        QFont font;
        font.setItalic(association_.program.isEmpty());
        program.lineEdit()->setFont(font);
    });
}

void cntprnsendto::choose(Kind kind)
{
    kind_ = kind;
    if (kind != Kind::File || file_.isEmpty())
        file_ = kind != Kind::File ? QString() : folder_.isEmpty() ? defaultExportFolder() : folder_;
    // The caller's folder is made once a file is to go there; one that cannot be made is named by the export's refusal.
    if (kind == Kind::File && !folder_.isEmpty() && file_ == folder_)
        std::ignore = makeFolder(folder_);
    association_ = kind == Kind::Program && format() ? associationOf(format()->extension) : FileAssociation();
    address_ = kind == Kind::Mail ? oApp.oPub.get(publics::cExportEmailAddress).trimmed() : QString();
    addressEditable_ = kind == Kind::Mail && address_.isEmpty();
    if (addressEditable_) {
        addressBox_->refresh();
        addressBox_->focus();
    }
}

void cntprnsendto::pickFile()
{
    choose(Kind::File);
    if (const auto chosen = requireFormat()) {
        const QString extension = chosen->extension;
        const QString filter = QString("%1 (*.%1 *.%2)").arg(extension, extension.toLower());
        file_ = chooseFileToSave("Zvolený soubor :", file_, filter).value_or(file_);
    }
}

std::optional<ExportFormat> cntprnsendto::format() const
{
    const auto found = std::ranges::find(formats_, formatNumber_, &ExportFormat::number);
    return found != formats_.end() ? std::optional(*found) : std::nullopt;
}

std::optional<ExportFormat> cntprnsendto::requireFormat() const
{
    if (!format())
        msg::varovani("Musíte zvolit výstupní formát!", "Problém s exportem dokumentu!");
    return format();
}

std::optional<Destination> cntprnsendto::requireDestination() const
{
    if (kind_ != Kind::None)
        return Destination{kind_, kind_ == Kind::File ? file_ : address_.trimmed()};
    msg::info("Musíte určit, kam chcete odeslat dokument!");
    fileOption_->focus();
    return std::nullopt;
}

} // namespace zepir
