#include "sibling/splits/named_splits.h"

#include "framework/context/registry.h"
#include "sibling/splits/dialogs.h"

namespace zepir::sibling {
namespace {

/// What a row of a journal line's split hands back, besides its amount.
constexpr const char* kRowTexts[] = {"lcNovMd",         "lcNovD",         "lcNovSloupec", "lcNovStred",
                                     "lcNovZakaz",      "lcNovAkt",       "lcNovSklad",   "lcNovText",
                                     "lcNovTypZmenyMD", "lcNovTypZmenyD", "lcNovICO"};

template <class Split>
class NamedSplit : public Split {
public:
    void showModal() override
    {
        // Show() comes back here through run(): only the outer call trades the properties.
        if (std::exchange(inside_, true))
            return Split::showModal();
        takeLine();
        this->Show();
        giveRows();
        inside_ = false;
    }

private:
    void takeLine()
    {
        for (const QByteArray& name : this->dynamicPropertyNames()) {
            const QString text = this->property(name).toString();
            if (name.startsWith("ln"))
                this->set(QString(name), Decimal::parse(text).value_or(Decimal()));
            else
                this->set(QString(name), text);
        }
    }
    void giveRows()
    {
        this->setProperty("lRetVal", this->lRetVal);
        const auto give = [this](const QString& name) {
            try {
                this->setProperty(name.toUtf8(), toDisplay(this->get(name)));
            } catch (const Failure&) {
                // A value that this split does not have, such as the kinds of change of `dlg_uct`.
            }
        };
        give("lnPuvKcs");
        for (int k = 1; k <= 10; ++k) {
            const QString n = k == 1 ? QString() : QString::number(k);
            give("lnNovKcs" + n);
            for (const char* text : kRowTexts)
                give(text + n);
        }
    }

    bool inside_ = false;
};

} // namespace

void registerNamedSplits()
{
    forms().add("dlg_uct",
                [](const std::any&) -> std::unique_ptr<QWidget> { return std::make_unique<NamedSplit<dlg_uct>>(); });
    forms().add("dlg_uctpap",
                [](const std::any&) -> std::unique_ptr<QWidget> { return std::make_unique<NamedSplit<dlg_uctpap>>(); });
    forms().add("dlg_uctde",
                [](const std::any&) -> std::unique_ptr<QWidget> { return std::make_unique<NamedSplit<dlg_uctde>>(); });
}

} // namespace zepir::sibling
