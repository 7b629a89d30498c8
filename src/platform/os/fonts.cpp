#include "platform/os/fonts.h"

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

void waitForFonts()
{
    if (reading().thread.joinable())
        reading().thread.join();
}

} // namespace zepir
