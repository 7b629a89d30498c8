#include "platform/widgets/look.h"

#include "support/base/testing.h"

#include <QAbstractFileIconProvider>
#include <QTemporaryDir>

namespace zepir {
namespace {

TEST(Look, TheFileDialogNamesKindsOfFileInCzech)
{
    applyLook();
    const QTemporaryDir folder;
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())), "Složka");
    // Texts of other parts of the toolkit are left to its own translation.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Nothing like this"), "Nothing like this");
}

} // namespace
} // namespace zepir
