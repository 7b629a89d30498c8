#pragma once

#include "platform/report/document.h"

#include <memory>
#include <vector>

class QPrinter;

namespace zepir {

struct InstalledPrinter {
    QString PrinterJm; ///< the system's name
    QString Tiskarna;  ///< the name shown
    QString Misto;
};

/// The workstation's printers. While an object of a derived class lives, it stands in for the system's.
class Printers {
public:
    static std::vector<InstalledPrinter> installed();
    static QString defaultName();
    /// The printer, set to the document's paper and title. Over the whole sheet it reaches the paper's edges;
    /// otherwise it reaches its paint area, and printing keeps the document inside it.
    static std::unique_ptr<QPrinter> open(const QString& name, const Document& document, bool wholePage = false);

    Printers(const Printers&) = delete;

protected:
    Printers();
    virtual ~Printers();

    /// The default printer comes first.
    virtual QStringList names() const = 0;
    virtual std::unique_ptr<QPrinter> device(const QString& name) = 0;
};

/// Prints the printer's number of copies, also where the driver cannot make them itself.
Status printOn(QPrinter& printer, const Document& document);

} // namespace zepir
