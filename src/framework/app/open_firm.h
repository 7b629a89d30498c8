#pragma once

#include <QString>

namespace zepir {

class MainWindow;
struct Product;

/// The members of `oApp` that live while a practice is open. Whatever the start has made, even one that stopped
/// half-way, goes with this object.
class OpenFirm {
public:
    OpenFirm(const Product& product, MainWindow& window) : product_(product), window_(window) {}
    ~OpenFirm() { zrusobjekty(); }
    Q_DISABLE_COPY_MOVE(OpenFirm)

    /// Opens the chosen practice for the logged-in user. False, after a message, when it cannot be worked in.
    bool zalozobjekty();

private:
    void zrusobjekty();
    void startSession();
    void dressMainWindow();

    const Product& product_;
    MainWindow& window_;
    bool isRegisteredActive_ = false;
};

/// A practice's id in groups of 8-4-4-4-12; anything that is no id gives a new one.
QString normalisedGuid(const QString& stored);

} // namespace zepir
