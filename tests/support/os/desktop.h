#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace zepir {

/// Overrides one installation setting ("hosts/makers") as the site's administrator does, in the test's private stand-in
/// for `/etc/xdg`.
void setInstallation(const QString& name, const QString& value);
/// Sets one in the user's own file, in the test's private home folder.
void setOwnInstallation(const QString& name, const QString& value);

/// What the service staff work out, as the documentation shows them, for a challenge as the window shows it.
QString serviceCodeFor(const QString& shownChallenge, const QString& secret);

/// While it lives, pages, documents and mails are noted here instead of being opened.
class FakeDesktop : public QObject {
    Q_OBJECT

public:
    FakeDesktop();
    ~FakeDesktop() override;

    /// The addresses, percent-encoded.
    QStringList opened;

private:
    Q_SLOT void open(const QUrl& url);
};

} // namespace zepir
