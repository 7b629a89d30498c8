#pragma once

#include "platform/core/value.h"

#include <QPointer>
#include <QString>

#include <map>
#include <vector>

namespace zepir {

class Control;
class Form;
class Panel;
class zibcmd;

/// Remembers, per program user and dialog, the values last left in the dialog's input controls, and puts them back
/// when the same user opens it again. A button at the lower left switches between those values and the dialog's own
/// defaults; that choice is remembered too. The values live in `_SAVEVAL.DBF` of the data source's common folder.
///
/// A dialog has one only while its product has `lSaveVal`; it takes part once it sets `lSaveVal` here, unless the
/// user's stored choice says otherwise. A control stays out with `saveval(false)`.
class saveval {
public:
    /// The button goes into `strip`, the left end of the dialog's buttons.
    saveval(Form& dialog, Panel& strip);

    /// The dialog's key: its name, "_" and `suffix`, in capitals.
    void setFormName(const QString& suffix);
    const QString& cFormName() const { return cFormName_; }

    /// Before the dialog first shows: the defaults are captured and the stored values put back.
    void saveval_read();
    /// When the dialog goes: the header row and, while allowed, the values.
    void saveval_save();
    /// Switches between the defaults and the last values.
    void button_click();
    /// The developers' Ctrl+S, which turns the remembering over for this user and dialog. True when used up.
    bool betakeypress(int key, Qt::KeyboardModifiers modifiers);

    bool lSaveVal = false;
    bool lRestored = true;
    bool lPoVzniku = true;
    bool lPoprve = true;
    zibcmd& oSaveValButton;

    /// The button's pictures, codes of the icon table: the defaults shown, the last values shown.
    static constexpr char cDefaultPict[] = "radio";
    static constexpr char cRestorePict[] = "emblem-checked";
    static constexpr char cDefaultText[] = "Obnoví uložené hodnoty a povolí obnovování naposled použitých hodnot";
    static constexpr char cRestoreText[] = "Obnoví defaultní hodnoty a zakáže obnovování naposled použitých hodnot";

private:
    struct Default {
        Value value;
        bool visible = true;
        bool enabled = true;
    };

    std::vector<Control*> participants() const;
    QString pathOf(const Control& control) const;
    /// "ULOZ" captures the defaults, "OBNOV" puts them back.
    void defaulty(const QString& action);
    void showButton();

    Form& dialog_;
    QString cFormName_;
    std::map<QString, Default> defaults_;
};

} // namespace zepir
