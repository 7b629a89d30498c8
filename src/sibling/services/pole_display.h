#pragma once

#include "platform/core/decimal.h"
#include "platform/os/installation.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zepir::sibling {

/// The devices of the serial ports, port 1 first; and the port of the cash desk's customer display, 0 for none.
inline constexpr InstallationKey<QString> kSerialPorts{"serial/ports"};
inline constexpr InstallationKey<int> kDisplayPort{"display/port"};

/// Where a serial device's bytes go.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    /// `settings` as "9600,N,8,1".
    virtual bool open(int port, const QString& settings) = 0;
    virtual bool isOpen() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual void close() = 0;
};

/// A serial port over termios, whose number the installation maps to a device.
std::unique_ptr<ByteSink> serialPort();

/// The customer's display at the cash desk: two rows of 20 characters. Selected once, it shows a welcome, each item
/// sold and the total; before a successful selection every output is silent.
class zibdisplay {
public:
    explicit zibdisplay(std::unique_ptr<ByteSink> port = serialPort());
    ~zibdisplay();
    zibdisplay(const zibdisplay&) = delete;
    zibdisplay& operator=(const zibdisplay&) = delete;

    /// Every model name selects the one model. Port 0 keeps the port held before.
    bool display_select(const QString& model, int port);
    bool display_model(const QString& model, int port);
    bool display_search(int port);
    void display_init();
    void display_welcome(const QString& text);
    /// The quantity is not shown.
    void display_item(const QString& description, Decimal price, const QString& unit, Decimal quantity, Decimal total,
                      const QString& currency);
    void display_total(Decimal total, Decimal toReturn, const QString& currency);
    void display_raw_output(const QByteArray& bytes);

    /// The display's characters: letters with a caron or a ring lose it, á é í ó ú become their PC code-page bytes;
    /// the rest goes in Windows-1250.
    QByteArray strtran(const QString& text) const;
    QByteArray wordwrap(const QByteArray& text, int rows) const;
    /// With groups of thousands and the decimal comma, plain blanks for no-break ones, and no leading blanks.
    static QString tranval(Decimal value, bool grouped = true);

    bool llinitialized = false;
    int display_width = 0;
    int display_rows = 0;
    QByteArray cmd_init, cmd_clear, cmd_clean, cmd_home, cmd_end, cmd_linefeed, cmd_cr;
    int com_kbaud = 0;
    QString com_parity;
    int com_databits = 0;
    int com_stopbits = 0;
    int licomport = 0;

private:
    /// The amount with the currency after a blank; without groups when that would not fit the row.
    QByteArray amount(Decimal value, const QByteArray& currency) const;
    QByteArray fitted(const QByteArray& text, int width) const;

    std::unique_ptr<ByteSink> port_;
};

} // namespace zepir::sibling
