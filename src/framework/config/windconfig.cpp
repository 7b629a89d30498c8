#include "framework/config/windconfig.h"

#include "framework/config/zumpa.h"
#include "framework/context/config.h"

#include <QScreen>
#include <QSplitter>
#include <QWidget>

namespace zepir {

namespace {

constexpr std::pair<const char*, int wokno::*> kMeasures[] = {
    {"IWIDTH", &wokno::izibwidth}, {"IHEIGHT", &wokno::izibheight},       {"ILEFT", &wokno::izibleft},
    {"ITOP", &wokno::izibtop},     {"IVSPLITTER", &wokno::izibvsplitter}, {"IHSPLITTER", &wokno::izibhsplitter},
};

QString nameOf(const QWidget& form)
{
    return form.objectName().left(kStoredNameWidth);
}

/// A splitter that lays its panes side by side has a vertical bar.
int wokno::*measureOf(const QSplitter& splitter)
{
    return splitter.orientation() == Qt::Horizontal ? &wokno::izibvsplitter : &wokno::izibhsplitter;
}

int storedOr(int stored, int own)
{
    return stored > 0 ? stored : own;
}

} // namespace

wokno dejwokno(const zumpa& store, const QString& account, const QString& window, const QString& session)
{
    wokno position;
    for (const Record& row : store.rows({"IHODNOTA", account, {}, window}).matching("hodn_chr", session)) {
        for (const auto& [key, measure] : kMeasures) {
            if (row.get<QString>("nazev2") == key)
                position.*measure = row.get<int>("hodn_int");
        }
    }
    return position;
}

void ulozwokno(zumpa& store, const QString& account, const QString& window, const QString& session,
               const wokno& position)
{
    const auto put = [&](const RowKey& key, int value) {
        const auto fill = [&](Record& row) { row.set("hodn_chr", session).set("hodn_int", value); };
        if (store.rows(key).matching("hodn_chr", session).update(fill) == 0)
            store.add(key, fill);
    };
    store.atomically([&] {
        for (const auto& [key, measure] : kMeasures)
            put({"IHODNOTA", account, key, window}, position.*measure);
        put({"CHODNOTA", account, "CWINDOW", window}, 0);
    });
}

windconfig::windconfig(std::shared_ptr<zumpa> store, const QString& account)
    : store_(std::move(store)), cZibUserName(account)
{
    const Transaction view(store_->database(), Transaction::Read);
    for (const Record& row : store_->rows({"CHODNOTA", account, "CWINDOW"}).matching("hodn_chr", QString())) {
        const auto window = row.get<QString>("nazev3");
        wokna[window] = dejwokno(*store_, account, window);
    }
    stored_ = wokna;
}

void windconfig::nastav_form(QWidget& form) const
{
    const auto found = wokna.find(nameOf(form));
    if (found == wokna.end())
        return;
    const wokno& position = found->second;
    const QRect screen = form.screen()->availableVirtualGeometry();
    const QSize size(storedOr(position.izibwidth, form.width()), storedOr(position.izibheight, form.height()));
    form.resize(size.boundedTo(screen.size()));
    // The monitor on which the window stood may be gone. The place is that of the window without its frame, which is
    // not known before the window shows: the frame's corner would put it a title bar higher at every opening.
    const QPoint corner(storedOr(position.izibleft, form.geometry().x()),
                        storedOr(position.izibtop, form.geometry().y()));
    if (screen.contains(QRect(corner, form.size()).center()))
        form.setGeometry(QRect(corner, form.size()));

    for (QSplitter* splitter : form.findChildren<QSplitter*>()) {
        const int bar = position.*measureOf(*splitter);
        const int extent = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
        if (bar > 0 && bar < extent)
            splitter->setSizes({bar, extent - bar - splitter->handleWidth()});
    }
}

void windconfig::uloz_form(const QWidget& form)
{
    if (nameOf(form).isEmpty())
        return;
    wokno position{form.geometry().x(), form.geometry().y(), form.width(), form.height()};
    for (const QSplitter* splitter : form.findChildren<QSplitter*>())
        position.*measureOf(*splitter) = splitter->sizes().value(0, -1);
    wokna[nameOf(form)] = position;
}

void windconfig::ulozkonfig()
{
    if (wokna == stored_)
        return;
    store_->reopen_file().orThrow();
    store_->atomically([&] {
        for (const auto& [window, position] : wokna) {
            if (const auto stored = stored_.find(window); stored == stored_.end() || stored->second != position)
                ulozwokno(*store_, cZibUserName, window, {}, position);
        }
    });
    stored_ = wokna;
}

} // namespace zepir
