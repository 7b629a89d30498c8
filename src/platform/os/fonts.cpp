#include "platform/os/fonts.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace zepir {
namespace {

struct Reading {
    std::thread thread;
    ~Reading() { waitForFonts(); }
};

Reading& reading()
{
    static Reading reading;
    return reading;
}

} // namespace

void startReadingFonts()
{
    if (!reading().thread.joinable())
        reading().thread = std::thread([] { FcInit(); });
}

void startLoadingFont(const QFont& font)
{
    waitForFonts();
    // The toolkit guards its list of fonts and their fallbacks for any thread; only the engines stay per thread.
    reading().thread = std::thread([font] { (void)QFontMetrics(font).height(); });
}

void waitForFonts()
{
    if (reading().thread.joinable())
        reading().thread.join();
}

} // namespace zepir
