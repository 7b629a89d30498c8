#include "fixture.h"
#include "framework/print/ftisk.h"
#include "framework/ui/base/zibform.h"

#include <QProcess>

namespace zepir {
namespace {

class WindowPrint : public PrintTest {};

TEST_F(WindowPrint, TheFocusedWindowPrintsAtItsSizeOnTheScreen)
{
    // 333 pixels make rows of 999 bytes, which must be padded without skewing the picture.
    zibform form("frmOkno", "Okno");
    form.body().text("Obsah okna");
    form.setFixedSize(333, 200);
    ui.show(form);

    const Document page = ftisk::pageOf(form);
    ASSERT_EQ(page.pages.size(), 1u);
    const PagePicture& picture = page.pages[0].pictures.at(0);
    const double inches = picture.image.width() / picture.image.devicePixelRatio() / form.logicalDpiX();
    EXPECT_NEAR(picture.box.width() / 25.4 * 600, inches * 600, 0.01);
    EXPECT_NEAR(picture.box.width() / 25.4 * 600 / (picture.image.width() / picture.image.devicePixelRatio()),
                600.0 / form.logicalDpiX(), 0.001);
    const QImage grabbed = form.grab().toImage();
    // The frame comes with it, and the window's own pixels lie unskewed inside.
    EXPECT_EQ(picture.image.size(), form.frameGeometry().size());
    const QRect inside(form.geometry().topLeft() - form.frameGeometry().topLeft(), form.size());
    EXPECT_EQ(picture.image.copy(inside).convertToFormat(QImage::Format_RGB32),
              grabbed.convertToFormat(QImage::Format_RGB32));

    bool printed = false;
    ui.start([&] {
        form.setFocus();
        printed = ftisk().tisk();
    });
    EXPECT_TRUE(printed);
    ASSERT_EQ(printers->jobs.size(), 1u);
    EXPECT_EQ(printers->jobs[0].printer, "Ordinace");

    ftisk named;
    named.printername = "Nikde";
    ui.start([&] { EXPECT_FALSE(named.tisk()); });
    ui.answer("Unable to create device context");
    EXPECT_EQ(printers->jobs.size(), 1u);
}

} // namespace
} // namespace zepir
