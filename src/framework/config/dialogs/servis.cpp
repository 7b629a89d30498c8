#include "framework/config/dialogs/servis.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/selection/fulltext_index.h"
#include "platform/core/no_case.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

Database openPractice(const QString& folder, OpenMode mode)
{
    return Database::open(joinPath(folder, withExtension(oApp.oMojeAplikace->cDatabaze1, "dbc")), mode).orThrow();
}

QStringList listFolder(const QString& folder, const QString& mask)
{
    QStringList names;
    for (const QString& file : listFiles(folder, mask.isEmpty() ? "*.*" : mask))
        names << fileNameOf(file);
    return names;
}

QStringList countRows(const QString& folder, const QString& table)
{
    const Database database = openPractice(folder, OpenMode::ReadOnly);
    QStringList lines;
    for (const QString& name : table.isEmpty() ? database.tableNames() : QStringList(table))
        lines << QString("%1: %2").arg(name).arg(database.rows(name).count());
    return lines;
}

QStringList check(const QString& folder, const QString& /*argument*/)
{
    const Database practice = openPractice(folder, OpenMode::ReadOnly);
    QStringList faults = practice.checkIntegrity();
    if (faults.isEmpty())
        faults = fullTextFaults(practice);
    return faults.isEmpty() ? QStringList("Databáze je v pořádku.") : faults;
}

QStringList reindex(const QString& folder, const QString& table)
{
    openPractice(folder, OpenMode::Exclusive).reindex(table).orThrow();
    return {"Hotovo"};
}

QStringList pack(const QString& folder, const QString& table)
{
    openPractice(folder, OpenMode::Exclusive).pack(table).orThrow();
    return {"Hotovo"};
}

constexpr struct {
    const char* word;
    const char* help;
    QStringList (*run)(const QString& folder, const QString& argument);
} kCommands[] = {
    {"DIR", "[maska] – soubory ve složce firmy", listFolder},
    {"COUNT", "[tabulka] – počty záznamů", countRows},
    {"CHECK", "– kontrola databáze", check},
    {"REINDEX", "[tabulka] – obnova indexů", reindex},
    {"PACK", "[tabulka] – odstranění smazaných záznamů", pack},
};

QString commandList()
{
    QStringList lines;
    for (const auto& command : kCommands)
        lines << QString(command.word) + u' ' + command.help;
    return lines.join(u'\n');
}

} // namespace

Result<QString> runServiceCommand(const QString& folder, const QString& line)
{
    const QString word = line.simplified().section(u' ', 0, 0);
    const QString argument = line.simplified().section(u' ', 1);
    for (const auto& command : kCommands)
        if (equalsNoCase(word, command.word))
            return attempt([&]() -> Result<QString> { return command.run(folder, argument).join(u'\n'); });
    return Error{0, "Neznámý příkaz " + word + "."};
}

servis::servis(const QString& folder) : zibdlg("servis", "Servisní nástroj"), folder_(folder.trimmed())
{
    makeModal(true);
    setOpeningSize(560, 420);
    Panel& form = body();
    form.text("Zadejte jeden z příkazů:").bold();
    form.text(commandList()).note();
    form.combo("Příkaz", command_, [this] { return history_; }).editable().lzeprazdne().aplValid([this] {
        if (command_.trimmed().isEmpty())
            return Verdict(true);
        execute();
        return Verdict::stay();
    });
    form.memo("", [this] { return output_; }).named("edtVystup").hint("Výsledek příkazu");
    cmdOk.hide();
    cmdZrus.text(cmdkonec);
}

void servis::execute()
{
    const QString line = std::exchange(command_, {}).trimmed();
    history_.removeAll(line);
    history_ << line;
    const Result<QString> answer = runServiceCommand(folder_, line);
    output_ = "> " + line + u'\n' + answer.valueOr({});
    if (!answer)
        warn(answer.error().text);
}

} // namespace zepir
