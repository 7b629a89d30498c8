#pragma once

#include "practice/patients/card_page.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zepir {

class frmKarta;

/// A button that a module above the card puts under the medical record.
struct RecordButton {
    QString caption;
    QString icon;
    QString tip;
    std::function<void(frmKarta&)> press;
    /// Only where it holds; always without it.
    std::function<bool()> offered = {};
    /// With items, the button opens a menu of them instead of `press`.
    std::vector<std::pair<QString, std::function<void(frmKarta&)>>> menu = {};
};

/// What modules above the card add to it, each under a name of its own, in the order of the names. The pages come
/// after the card's own, for a user who may see the whole surgery; one that makes no page leaves it out.
struct CardExtensions {
    std::map<QString, std::function<std::unique_ptr<CardPage>(frmKarta&)>> pages;
    std::map<QString, RecordButton> recordButtons;
};
CardExtensions& cardExtensions();

} // namespace zepir
