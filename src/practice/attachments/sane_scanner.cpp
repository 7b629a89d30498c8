#include "practice/attachments/scanner.h"

#include "platform/os/shared_library.h"

#include <sane/sane.h>

#include <vector>

namespace zepir {
namespace {

/// What the scanner calls of SANE, whose library, with the many that it brings, is loaded at the first scan.
struct SaneFunctions {
    decltype(&sane_init) init;
    decltype(&sane_exit) exit;
    decltype(&sane_strstatus) strstatus;
    decltype(&sane_get_devices) get_devices;
    decltype(&sane_open) open;
    decltype(&sane_cancel) cancel;
    decltype(&sane_close) close;
    decltype(&sane_start) start;
    decltype(&sane_get_parameters) get_parameters;
    decltype(&sane_read) read;
};

const SaneFunctions& sane()
{
    return functionsOf<SaneFunctions>("libsane.so.1", "skenery", [](const SharedLibrary& sane, auto& found) {
        sane.find(found.init, "sane_init", found.exit, "sane_exit", found.strstatus, "sane_strstatus",
                  found.get_devices, "sane_get_devices", found.open, "sane_open", found.cancel, "sane_cancel",
                  found.close, "sane_close", found.start, "sane_start", found.get_parameters, "sane_get_parameters",
                  found.read, "sane_read");
    });
}

/// Between sane_init and sane_exit.
class SaneSession {
public:
    SaneSession() : ready_(sane().init(nullptr, nullptr) == SANE_STATUS_GOOD) {}
    ~SaneSession()
    {
        if (ready_)
            sane().exit();
    }
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    bool ready() const { return ready_; }

private:
    bool ready_;
};

Error failed(Scanner::Code code, SANE_Status status)
{
    return Error{int(code), QString::fromUtf8(sane().strstatus(status))};
}

/// Appends one frame's bytes to the picture, line by line.
Result<QImage> pictureOf(const SANE_Parameters& frame, const QByteArray& bytes)
{
    const int width = frame.pixels_per_line;
    const int lines = frame.bytes_per_line > 0 ? int(bytes.size() / frame.bytes_per_line) : 0;
    if (width <= 0 || lines <= 0)
        return Error{Scanner::AcquisitionFailed, "Prázdný obraz"};
    const bool colour = frame.format == SANE_FRAME_RGB;
    if (!colour && frame.format != SANE_FRAME_GRAY)
        return Error{Scanner::CannotLock, "Nepodporovaný formát obrazu"};
    QImage picture(width, lines, QImage::Format_RGB32);
    for (int y = 0; y < lines; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(bytes.constData()) + qsizetype(y) * frame.bytes_per_line;
        for (int x = 0; x < width; ++x) {
            const auto sample = [&](int channel) -> int {
                const int index = colour ? x * 3 + channel : x;
                switch (frame.depth) {
                case 1: // one bit a pixel, set for black
                    return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
                case 16:
                    return line[index * 2 + 1];
                default:
                    return line[index];
                }
            };
            const int red = sample(0);
            picture.setPixel(x, y, colour ? qRgb(red, sample(1), sample(2)) : qRgb(red, red, red));
        }
    }
    return picture;
}

class SaneScanner : public Scanner {
public:
    bool isAvailable() override { return !sources().isEmpty(); }

    QStringList sources() override
    {
        const SaneSession session;
        QStringList names;
        const SANE_Device** devices = nullptr;
        if (!session.ready() || sane().get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices)
            return names;
        for (const SANE_Device** device = devices; *device; ++device)
            names << QString::fromUtf8((*device)->name);
        return names;
    }

    Result<QImage> acquire(const QString& source) override
    {
        const SaneSession session;
        if (!session.ready())
            return Error{AcquisitionFailed, "SANE"};
        SANE_Handle handle = nullptr;
        if (const SANE_Status opened = sane().open(source.toUtf8().constData(), &handle); opened != SANE_STATUS_GOOD)
            return failed(CannotOpen, opened);
        const auto closing = qScopeGuard([handle] {
            sane().cancel(handle);
            sane().close(handle);
        });
        if (const SANE_Status started = sane().start(handle); started != SANE_STATUS_GOOD)
            return failed(AcquisitionFailed, started);
        SANE_Parameters frame{};
        if (const SANE_Status read = sane().get_parameters(handle, &frame); read != SANE_STATUS_GOOD)
            return failed(AcquisitionFailed, read);
        QByteArray bytes;
        std::vector<SANE_Byte> block(64 * 1024);
        for (;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane().read(handle, block.data(), SANE_Int(block.size()), &length);
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD)
                return failed(AcquisitionFailed, status);
            bytes.append(reinterpret_cast<const char*>(block.data()), length);
        }
        return pictureOf(frame, bytes);
    }
};

} // namespace

std::unique_ptr<Scanner> saneScanner()
{
    return std::make_unique<SaneScanner>();
}

} // namespace zepir
