#pragma once

#include <QString>

#include <functional>

namespace zepir {
class Panel;
class dlgconf;
} // namespace zepir

namespace zepir::sibling {

/// Fills a page of the firm's settings that a later part of the products adds; the dialog stores what it binds.
using FirmSettingsPage = std::function<void(dlgconf& dialog, Panel& page)>;
/// Adds a page after the dialog's own ones, under `caption`.
void addFirmSettingsPage(const QString& caption, FirmSettingsPage fill);

/// Registers the sibling firm's settings dialog "cfg_firma": the firm, its VAT rates and their history, its fiscal
/// year, the taxpayer's details for the tax office, and the pricing switches. Later steps add their own pages to it.
void registerFirmSettings();

} // namespace zepir::sibling
