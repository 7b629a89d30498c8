#include "platform/os/file_modes.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace zepir {
namespace {

mode_t currentMask()
{
    // Reading the mask means setting it; the value is put back at once.
    const mode_t mask = ::umask(S_IRWXO);
    ::umask(mask);
    return mask;
}

} // namespace

void restrictNewFiles()
{
    ::umask(S_IRWXO);
}

Status restrictFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0 || info.st_uid != ::geteuid())
        return {};
    const mode_t wanted = (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP) & ~currentMask();
    if ((info.st_mode & 0777) == wanted || ::chmod(name.constData(), wanted) == 0)
        return {};
    return Error{0, "Nelze nastavit přístupová práva souboru " + path};
}

} // namespace zepir
