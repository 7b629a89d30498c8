#include "framework/menu/cplugin.h"

#include <QObject>
#include <QWidget>

/// Its file's name, "product_version_event", says what it is made for. It signs the form's title, and refuses every
/// second event.
class Probe : public zepir::cplugin {
public:
    explicit Probe(const QString& name) : name_(name)
    {
        caplname = name.section('_', 0, 0);
        cAplVerze = name.section('_', 1, 1);
        oRegMet = {{"EVENT", "FRMUCTY", name.section('_', 2), "sign"}, {"OTHER", "frmUcty", "ACTIVATE", "sign"}};
    }

    bool run(const QString& metoda, QWidget& form) override
    {
        form.setWindowTitle(name_ + ':' + metoda);
        return ++runs_ % 2 == 1;
    }

private:
    QString name_;
    int runs_ = 0;
};

class ProbeFactory : public QObject, public zepir::PluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZEPIR_PLUGIN_IID)
    Q_INTERFACES(zepir::PluginFactory)

public:
    std::unique_ptr<zepir::cplugin> create(const QString& name) override { return std::make_unique<Probe>(name); }
};

#include "probe_plugin.moc"
