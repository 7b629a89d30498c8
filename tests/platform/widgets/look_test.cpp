#include "platform/widgets/elided_label.h"
#include "platform/widgets/flat_style.h"
#include "platform/widgets/look.h"

#include "support/base/testing.h"

#include <QAbstractFileIconProvider>
#include <QPainter>
#include <QStyleOption>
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

TEST(Look, ASquareFrameIsItsSmoothedOutlineWithWholeCorners)
{
    const FlatStyle style;
    for (const int ratio : {1, 2}) {
        QImage ours(QSize(130, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
        ours.setDevicePixelRatio(ratio);
        ours.fill(look::kWindow);
        QImage smoothed = ours;
        QStyleOptionTabWidgetFrame option;
        option.rect = QRect(10, 5, 100, 70);
        {
            QPainter painter(&ours);
            painter.translate(3, 4);
            style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, nullptr);
        }
        {
            QPainter painter(&smoothed);
            painter.translate(3, 4);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(look::kLine);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // The smoothed pen bevels each corner's outermost pixel.
        const QRect frame(QPoint(13, 9) * ratio, QSize(100, 70) * ratio);
        for (const QPoint corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            EXPECT_EQ(ours.pixelColor(corner), look::kLine) << ratio;
            smoothed.setPixelColor(corner, look::kLine);
        }
        EXPECT_EQ(ours, smoothed) << ratio;
    }
}

} // namespace
} // namespace zepir
