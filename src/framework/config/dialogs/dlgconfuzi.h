#pragma once

#include "framework/config/dialogs/dlgconf.h"

namespace zepir {

/// The user's own preferences.
class dlgconfuzi : public dlgconf {
public:
    explicit dlgconfuzi(const QString& name = "dlgconfuzi");

protected:
    bool validace() override;
    void post_save() override;

    /// For a product's own settings.
    Panel* printPage = nullptr;

private:
    void addBackground(Panel& page);
    void addSystem(Panel& page);
    void addPrinting(Panel& page);
    void addArchiving(Panel& page);
    void addMail(Panel& page);
    void addErgonomics(Panel& page);
    void addDateWarning(Panel& page);
    zibcmd& addColourButton(Panel& row, const Setting<int>& key);
    void switchBackground();
    void chooseOwnBackground();
    void resetUnusedFillColour();
};

} // namespace zepir
