#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>
#include <vector>

class QWidget;

// All that a plug-in needs to include. It is a Qt plug-in in the program's folder "plugins" whose root object is a
// `PluginFactory`; tests/framework/menu/plugin holds a small one.

namespace zepir {

/// Asks that `metoda` be called at an event of a form. Names count in any letter case.
struct PluginRegistration {
    QString typ;   ///< only "EVENT" is taken
    QString form;  ///< "frmDiagnozy"
    QString event; ///< SAVE, VRATIT, PRIDEJ_HLAVNI[_V2], PRIDEJ_VEDLEJSI[_V2], ACTIVATE or ZMENA_DOKLADU
    QString metoda;
};

/// A plug-in's object. Every form that it is registered for gets one of its own.
class cplugin {
public:
    virtual ~cplugin() = default;

    /// False refuses the step that raised the event.
    virtual bool run(const QString& metoda, QWidget& form) = 0;

    QString caplname;  ///< the product that it is made for
    QString cAplVerze; ///< "2026" or "2026.2"; empty or "*" for any
    std::vector<PluginRegistration> oRegMet;
};

class PluginFactory {
public:
    virtual ~PluginFactory() = default;
    /// `name` is the file's name up to its first dot.
    virtual std::unique_ptr<cplugin> create(const QString& name) = 0;
};

} // namespace zepir

#define ZEPIR_PLUGIN_IID "zepir.PluginFactory/1"
Q_DECLARE_INTERFACE(zepir::PluginFactory, ZEPIR_PLUGIN_IID)
