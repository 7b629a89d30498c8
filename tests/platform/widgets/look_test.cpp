#include "platform/widgets/elided_label.h"
#include "platform/widgets/flat_style.h"
#include "platform/widgets/look.h"

#include "support/base/testing.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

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

TEST(Look, ABoxPaintsWhatItsCornersShowAndIsThenOpaqueWhereThatIsKnown)
{
    applyLook();
    QWidget window;
    window.resize(420, 220);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(10, 10, 200, 150);
    auto* page = new QWidget;
    tabs->addTab(page, "Strana");
    auto* onPane = new QLineEdit(page);
    onPane->setGeometry(10, 10, 120, 26);
    auto* combo = new QComboBox(page);
    combo->setGeometry(10, 50, 120, 26);
    auto* spin = new QSpinBox(page);
    spin->setGeometry(10, 90, 120, 26);
    auto* button = new QPushButton("Tisk", page);
    button->setGeometry(140, 10, 50, 26);
    auto* filled = new QWidget(&window);
    filled->setGeometry(230, 10, 170, 60);
    filled->setAutoFillBackground(true);
    QPalette yellow = filled->palette();
    yellow.setColor(QPalette::Window, QColor(250, 240, 160));
    filled->setPalette(yellow);
    auto* onFill = new QLineEdit(filled);
    onFill->setGeometry(10, 10, 120, 26);
    auto* onWindow = new QLineEdit(&window);
    onWindow->setGeometry(240, 90, 120, 26);
    // A red mark under a box's corner, painted before it.
    auto* mark = new QWidget(&window);
    mark->setGeometry(236, 136, 8, 8);
    mark->lower();
    mark->setAutoFillBackground(true);
    QPalette red = mark->palette();
    red.setColor(QPalette::Window, Qt::red);
    mark->setPalette(red);
    auto* overMark = new QLineEdit(&window);
    overMark->setGeometry(240, 140, 120, 26);
    auto* bar = new QToolBar(&window);
    bar->setGeometry(10, 180, 200, 34);
    QAction print(QIcon::fromTheme("document-print"), "Tisk");
    bar->addAction(&print);
    QWidget* tool = bar->widgetForAction(&print);

    const QImage first = window.grab().toImage();
    const std::vector<QWidget*> known = {onPane, combo, spin, button, onFill, onWindow, tool};
    for (QWidget* box : known)
        EXPECT_TRUE(box->testAttribute(Qt::WA_OpaquePaintEvent)) << box->metaObject()->className();
    EXPECT_FALSE(overMark->testAttribute(Qt::WA_OpaquePaintEvent));
    // Painted again over widgets that the toolkit now leaves unpainted under the boxes, the window looks the same.
    EXPECT_EQ(window.grab().toImage(), first);
    const auto corner = [&](const QImage& image, QWidget* box) {
        return image.pixelColor(box->mapTo(&window, QPoint(0, 0)));
    };
    const auto outside = [&](const QImage& image, QWidget* box) {
        return image.pixelColor(box->mapTo(&window, QPoint(-1, 0)));
    };
    for (QWidget* box : known)
        EXPECT_EQ(corner(first, box), outside(first, box)) << box->metaObject()->className();
    EXPECT_EQ(corner(first, onPane), QColor(Qt::white));
    EXPECT_EQ(corner(first, onFill), QColor(250, 240, 160));
    EXPECT_EQ(corner(first, overMark), QColor(Qt::red));
    EXPECT_EQ(corner(first, tool), look::kWindow);

    // Moved onto the mark, a box shows it from the next paint on.
    onWindow->move(240, 140);
    overMark->hide();
    window.grab();
    QCoreApplication::processEvents();
    EXPECT_FALSE(onWindow->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(corner(window.grab().toImage(), onWindow), QColor(Qt::red));
}

TEST(Look, AnOpaqueBoxPaintsItsCornersOverWhatTheScreenHeldThere)
{
    applyLook();
    QWidget window;
    window.resize(200, 80);
    auto* box = new QLineEdit(&window);
    box->setGeometry(20, 20, 120, 26);
    // Above the box's corner, so that the box is opaque under it.
    auto* cover = new QWidget(&window);
    cover->setGeometry(16, 16, 8, 8);
    cover->setAutoFillBackground(true);
    QPalette red = cover->palette();
    red.setColor(QPalette::Window, Qt::red);
    cover->setPalette(red);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->update();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->testAttribute(Qt::WA_OpaquePaintEvent));
    const auto screen = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    ASSERT_EQ(screen().pixelColor(20, 20), QColor(Qt::red));

    // The toolkit leaves what lies under an opaque box to the box, which paints the window's colour there.
    cover->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(screen().pixelColor(20, 20), screen().pixelColor(19, 20));
    EXPECT_EQ(screen().pixelColor(20, 20), window.palette().color(QPalette::Window));
}

} // namespace
} // namespace zepir
