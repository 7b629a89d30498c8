#include "framework/config/dialogs/tips.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    if (const auto files = tipFilesIn(bytes)) {
        require(files->contains("_TIPS.DBF"), "the tips' table is there");
        for (const auto& [name, content] : *files)
            require(name == "_TIPS.DBF" || name == "_TIPS.FPT", "nothing but the tips is taken");
    }
}
