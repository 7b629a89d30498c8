#include "sibling/services/pole_display.h"

#include "framework/context/msg.h"

#include <QStringEncoder>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace zepir::sibling {
namespace {

class TermiosPort : public ByteSink {
public:
    ~TermiosPort() override { close(); }

    bool open(int port, const QString& settings) override
    {
        close();
        const QStringList devices = installation(kSerialPorts).split(',');
        if (port < 1 || port > devices.size() || devices.at(port - 1).trimmed().isEmpty())
            return false;
        const QByteArray device = devices.at(port - 1).trimmed().toLocal8Bit();
        fd_ = ::open(device.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            return false;
        termios mode{};
        if (tcgetattr(fd_, &mode) != 0) {
            close();
            return false;
        }
        cfmakeraw(&mode);
        const QStringList parts = settings.split(',');
        cfsetispeed(&mode, B9600);
        cfsetospeed(&mode, B9600);
        mode.c_cflag &= ~tcflag_t(PARENB | PARODD | CSTOPB | CSIZE);
        mode.c_cflag |= CS8 | CLOCAL;
        if (parts.value(1) == "E")
            mode.c_cflag |= PARENB;
        if (parts.value(1) == "O")
            mode.c_cflag |= PARENB | PARODD;
        if (parts.value(3) == "2")
            mode.c_cflag |= CSTOPB;
        if (tcsetattr(fd_, TCSANOW, &mode) != 0) {
            close();
            return false;
        }
        return true;
    }
    bool isOpen() const override { return fd_ >= 0; }
    void write(const QByteArray& bytes) override
    {
        for (qsizetype done = 0; fd_ >= 0 && done < bytes.size();) {
            const ssize_t written = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
            if (written <= 0)
                return;
            done += written;
        }
    }
    void close() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

QByteArray padded(QByteArray text, int width)
{
    if (width < 0)
        width = 0;
    text.truncate(width);
    return text + QByteArray(width - text.size(), ' ');
}

} // namespace

std::unique_ptr<ByteSink> serialPort()
{
    return std::make_unique<TermiosPort>();
}

zibdisplay::zibdisplay(std::unique_ptr<ByteSink> port) : port_(std::move(port)) {}

zibdisplay::~zibdisplay()
{
    if (port_ && port_->isOpen())
        port_->close();
}

bool zibdisplay::display_search(int port)
{
    if (port != 0)
        licomport = port;
    return true;
}

bool zibdisplay::display_model(const QString& /*model*/, int port)
{
    display_search(port);
    com_kbaud = 9600;
    com_parity = "N";
    com_databits = 8;
    com_stopbits = 1;
    display_rows = 2;
    display_width = 20;
    cmd_init = "\x1B\x40";
    cmd_clear = "\x0C";
    cmd_clean = "\x18";
    cmd_home = "\x0B";
    cmd_end = "\x1B\x5B\x52";
    cmd_cr = "\x0D";
    cmd_linefeed = "\x0A";
    return true;
}

bool zibdisplay::display_select(const QString& model, int port)
{
    display_model(model, port);
    const QString settings = QString("%1,%2,%3,%4").arg(com_kbaud).arg(com_parity).arg(com_databits).arg(com_stopbits);
    if (!port_ || !port_->open(licomport, settings)) {
        msg::info("Vyskytl se problém s připojením displeje!", "Displej", 2000);
        return false;
    }
    llinitialized = true;
    display_init();
    return true;
}

void zibdisplay::display_init()
{
    display_raw_output(cmd_init + cmd_clear);
}

QByteArray zibdisplay::strtran(const QString& text) const
{
    static const QString from = "ůŮÁÉÍÓÚěĚřŘťŤýÝšŠďĎžŽčČňŇ";
    static const QByteArray to = "uUAEIOUeErRtTyYsSdDzZcCnN";
    static const QString pc = "áéíóú";
    static const QByteArray pcBytes = "\xA0\x82\xA1\xA2\xA3";
    QStringEncoder windows1250("windows-1250");
    QByteArray bytes;
    for (const QChar c : text) {
        if (const qsizetype i = from.indexOf(c); i >= 0)
            bytes += to.at(i);
        else if (const qsizetype j = pc.indexOf(c); j >= 0)
            bytes += pcBytes.at(j);
        else
            bytes += QByteArray(windows1250(QString(c)));
    }
    return bytes;
}

QByteArray zibdisplay::wordwrap(const QByteArray& text, int rows) const
{
    std::vector<QByteArray> lines(1);
    for (const QByteArray& word : text.split(' ')) {
        QByteArray& line = lines.back();
        if (line.size() + (line.isEmpty() ? 0 : 1) + word.size() <= display_width) {
            if (!line.isEmpty())
                line += ' ';
            line += word;
            continue;
        }
        if (std::ssize(lines) == rows)
            break;
        lines.push_back(word);
    }
    QByteArray result = cmd_clear;
    for (const QByteArray& line : lines) {
        if (!line.isEmpty())
            result += line + cmd_home + cmd_linefeed;
    }
    return result;
}

QString zibdisplay::tranval(Decimal value, bool grouped)
{
    const QString plain = value.rounded(2).toString(2).replace('.', ',');
    if (!grouped)
        return plain;
    const bool negative = plain.startsWith('-');
    QString integer = plain.mid(negative ? 1 : 0).section(',', 0, 0);
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
        integer.insert(at, ' ');
    return (negative ? "-" : "") + integer + ',' + plain.section(',', 1);
}

QByteArray zibdisplay::amount(Decimal value, const QByteArray& currency) const
{
    const auto text = [&](bool grouped) {
        const QByteArray number = tranval(value, grouped).toLatin1();
        return currency.isEmpty() ? number : number + ' ' + currency;
    };
    // A display amount is never cut: the label gives way, and at last the groups.
    const QByteArray grouped = text(true);
    return grouped.size() <= display_width ? grouped : text(false);
}

QByteArray zibdisplay::fitted(const QByteArray& text, int width) const
{
    return padded(text, width);
}

void zibdisplay::display_welcome(const QString& text)
{
    if (llinitialized)
        display_raw_output(wordwrap(strtran(text), display_rows));
}

void zibdisplay::display_item(const QString& description, Decimal price, const QString& unit, Decimal /*quantity*/,
                              Decimal total, const QString& currency)
{
    if (!llinitialized)
        return;
    const int w = display_width;
    const QByteArray d = strtran(description).left(w);
    const QByteArray p = tranval(price).toLatin1() + '/' + strtran(unit);
    const QByteArray t = tranval(total).toLatin1();
    const QByteArray c = strtran(currency);
    if (display_rows < 2) {
        display_raw_output(cmd_clear + fitted(d, w - 1 - int(t.size())) + ' ' + t);
        return;
    }
    QByteArray second;
    if (p.size() + 1 + t.size() + 1 + c.size() < w)
        second = fitted(p, w - 2 - int(t.size()) - int(c.size())) + ' ' + t + ' ' + c;
    else
        second = QByteArray(std::max<qsizetype>(0, w - p.size()), ' ') + p;
    display_raw_output(cmd_clear + fitted(d, w) + second);
}

void zibdisplay::display_total(Decimal total, Decimal toReturn, const QString& currency)
{
    if (!llinitialized)
        return;
    const int w = display_width;
    const QByteArray c = strtran(currency);
    const QByteArray totalText = amount(total, c);
    const QByteArray returnText = amount(toReturn, c);
    const QByteArray totalLabel = strtran("CELKEM");
    const QByteArray returnLabel = strtran("Vrátit");
    if (display_rows < 2) {
        display_raw_output(cmd_clear + fitted(totalLabel, w - 1 - int(totalText.size())) + ' ' + totalText);
        return;
    }
    const auto row = [&](const QByteArray& label, const QByteArray& text) {
        const int room = w - int(text.size());
        return fitted(label.left(std::max(0, room - 1)), std::max(0, room)) + text;
    };
    display_raw_output(cmd_clear + row(totalLabel, totalText) + row(returnLabel, returnText));
}

void zibdisplay::display_raw_output(const QByteArray& bytes)
{
    if (llinitialized && !bytes.isEmpty() && port_)
        port_->write(bytes);
}

} // namespace zepir::sibling
