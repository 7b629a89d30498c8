#include "practice/addressbook/module.h"

#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "practice/addressbook/adresar.h"
#include "practice/addressbook/countries.h"

namespace zepir {
namespace {

template <class Window>
void addPickable(const QString& name)
{
    forms().add(name, [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<Window>(transfer ? *transfer : nullptr);
    });
}

} // namespace

void registerAddressBook()
{
    addPickable<frmAdresar>("adresar");
    addPickable<frmCisZemi>("CisZemi");
}

} // namespace zepir
