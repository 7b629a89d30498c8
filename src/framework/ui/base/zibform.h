#pragma once

#include "platform/widgets/field_binding.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"

#include <optional>

namespace zepir {

class SettingKey;
class config;

/// A setting in a settings object of the window's own, such as the copy that a settings dialog edits.
Binding bindingOf(config& settings, const SettingKey& key);

/// Settings hold a colour with red in the lowest byte.
QColor colourOfSetting(int value);
int settingOfColour(const QColor& colour);

/// A part of a window whose zoom the window sets in sizes of its own rather than through its font, as a list does.
class Zoomable {
public:
    /// Nothing in `rowHeight` leaves the rows as they follow from the font.
    virtual void zoom(int points, std::optional<int> rowHeight) = 0;

protected:
    ~Zoomable() = default;
};

/// The base of every window: a Form that follows the user's settings, speaks through `msg` and hands unexpected errors
/// to the global handler.
class zibform : public Form {
public:
    explicit zibform(const QString& name, const QString& title = {});

    void warn(const QString& text) override;

    /// The help topic of the window; it is the application's current one whenever the window is the active one.
    void setHelpContextId(int id);
    int helpContextId() const { return helpContextId_; }

    /// Runs for each control of a window when the window is first shown: the utility object links controls to other
    /// agendas through it.
    static std::function<void(Control&)>& controlInit();

    /// The caption that the window had when it was first shown, before any record or agenda was added to it.
    QString lcCaptionOrig;

protected:
    ControlPreferences readPreferences() const override;
    bool guard(const Action& action) override;
    bool event(QEvent* event) override;

    /// Makes the window modal, with neither a minimise nor a maximise button.
    void makeModal(bool closeBox);
    /// The band across the top with the window's title, a description and a picture from the icon table.
    void setThemedTitleBar(const QString& description, const QString& picture);
    /// The coloured strip along the left edge.
    void addBanner();

    /// Opens the window in this size, and lets its fonts grow with it from there if the user wants that.
    void setDesignSize(int puvwidth, int puvheight);
    /// Adds the user's fixed enlargement to all fonts, as agendas do.
    void resizestatic();

private:
    void resizedynamic();

    QSize designSize_;
    int helpContextId_ = 0;
    bool controlsInitialised_ = false;
    bool zvetsovat_;
    double nzvetseni_;
};

} // namespace zepir
