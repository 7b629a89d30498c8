#include "platform/widgets/elided_label.h"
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

TEST(Look, ANarrowLabelShowsItsTextShortenedAndKeepsItWhole)
{
    applyLook();
    const QString path = "/home/lekar/Dokumenty/ZEPIR/Data/DATA1/";
    const auto picture = [](QLabel& label, const QString& text) {
        label.setText(text);
        label.resize(120, 20);
        return label.grab().toImage();
    };
    ElidedLabel narrow(Qt::ElideMiddle);
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    const QString shortened = narrow.fontMetrics().elidedText(path, Qt::ElideMiddle, 120);
    ASSERT_TRUE(shortened.contains(u'…') && shortened.endsWith("DATA1/"));
    EXPECT_EQ(picture(narrow, path), picture(plain, shortened));
    EXPECT_EQ(narrow.text(), path);
    EXPECT_EQ(picture(narrow, "DATA1"), picture(plain, "DATA1"));
}

} // namespace
} // namespace zepir
