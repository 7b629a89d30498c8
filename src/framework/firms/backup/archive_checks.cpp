#include "framework/firms/backup/archive_checks.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/msg.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

namespace zepir {
namespace {

ZipTest lookInto(const QString& archive, const std::function<bool(const ZipReader&)>& holds)
{
    const auto reader = ZipReader::open(archive);
    return !reader ? ZipTest::Unknown : holds(*reader) ? ZipTest::Yes : ZipTest::No;
}

bool persists(const QString& question)
{
    return msg::lanone(question, true, "Prosím, odpovězte!");
}

} // namespace

ZipTest is_zip_encrypted(const QString& archive)
{
    return lookInto(archive, &ZipReader::isEncrypted);
}

ZipTest is_zip_password_ok(const QString& archive, const QString& password)
{
    return lookInto(archive, [&](const ZipReader& reader) { return reader.opensWith(password); });
}

QString dlg_dej_heslo(const QString& caption, const QString& description)
{
    return dlgpwdget(caption, description).value_or(QString()).trimmed();
}

std::optional<QString> passwordFor(const QString& archive, const QString& known)
{
    // An archive that cannot be opened is left to the unpacking, which says what is wrong with it.
    if (is_zip_encrypted(archive) != ZipTest::Yes)
        return QString();
    for (QString password = known;;) {
        const bool typed = password.isEmpty();
        if (typed)
            password = dlg_dej_heslo();
        if (password.isEmpty() && !persists("Bez zadání hesla nelze archív rozbalit!\nPřejete si pokračovat?"))
            return {};
        const ZipTest fits = is_zip_password_ok(archive, password);
        if (fits == ZipTest::Yes)
            return password;
        // A stored password that does not fit only makes the user asked; a typed one is said to be wrong.
        if (fits == ZipTest::No && typed && !password.isEmpty())
            msg::info("Chybné heslo!", "Zkuste znovu.");
        if (fits == ZipTest::No)
            password.clear();
        else if (!persists("Nastal technický problém při otevírání archívu!\nPřejete si to zkusit znovu?"))
            return {};
    }
}

bool zip_file(const QString& archive, const QString& file)
{
    return !archive.isEmpty() && fileExists(file) &&
           writeZip(extensionOf(archive).isEmpty() ? withExtension(archive, "zip") : archive,
                    {{file, fileNameOf(file)}});
}

} // namespace zepir
