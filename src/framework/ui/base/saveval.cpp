#include "framework/ui/base/saveval.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/sys/roles.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/widgets/form.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/panel.h"
#include "tables/_saveval.h"

#include <QFileInfo>
#include <QPushButton>

namespace zepir {
namespace {

/// The header row's `OBJEKT`, which no path of controls can equal.
constexpr char kHeader[] = "*HLAVICKA*";
constexpr int kKeyWidth = 20;
constexpr int kPathWidth = 50;
constexpr int kValueWidth = 100;

QString tableFile()
{
    return joinPath(joinPath(oApp.datovy_zdroj, oApp.oMojeAplikace->cdatabaze_spolecna), "_SAVEVAL");
}

/// The open table, or nothing after the user has been told why not. Without a data source it stays silent.
std::optional<Database> initial()
{
    if (oApp.datovy_zdroj.isEmpty())
        return std::nullopt;
    const QString file = tableFile();
    const auto said = [&file](const QString& what) {
        msg::varovani(what + " '" + file + "'!");
        return std::nullopt;
    };
    if (!makeFolder(joinPath(oApp.datovy_zdroj, oApp.oMojeAplikace->cdatabaze_spolecna)))
        return said("Nepodařilo se vytvořit tabulku pro uchování parametrů");
    const QString path = resolvePath(file + ".DBF");
    const bool existed = QFileInfo::exists(path);
    auto database = Database::openOrCreate(path, {_SAVEVAL::definition()});
    if (!database)
        return said(existed ? "Nepodařilo se otevřít tabulku pro uchování parametrů"
                            : "Nepodařilo se vytvořit tabulku pro uchování parametrů");
    const TableDef& declared = _SAVEVAL::definition();
    if (database->hasTable(declared.name) && database->storedDefinition(declared.name).hasStructureOf(declared) &&
        database->hasTagsOf(declared))
        return std::move(*database);
    // A table of another shape is rebuilt with its rows, which needs it alone.
    database->close();
    auto alone = Database::open(path, OpenMode::Exclusive);
    if (!alone || !alone->restructure(declared))
        return said("Nepodařilo se aktualizovat tabulku pro uchování parametrů");
    alone->close();
    database = Database::open(path);
    if (!database)
        return said("Nepodařilo se otevřít aktualizovanou tabulku pro uchování parametrů");
    return std::move(*database);
}

QString keyPart(const QString& text, int width)
{
    return text.left(width);
}

QString encode(const Value& value)
{
    switch (typeOf(value)) {
    case ValueType::Text:
        return std::get<QString>(value).left(kValueWidth);
    case ValueType::Integer:
        return QString::number(std::get<int>(value));
    case ValueType::Number:
        return std::get<Decimal>(value).toString();
    case ValueType::Date:
        return dtoc(std::get<QDate>(value));
    case ValueType::Logical:
        return std::get<bool>(value) ? ".T." : ".F.";
    default:
        return {};
    }
}

/// The stored text as a value of the control's present type; nothing when it does not fit.
std::optional<Value> decode(const QString& text, const Value& current)
{
    switch (typeOf(current)) {
    case ValueType::Text:
        return Value(text);
    case ValueType::Integer:
        if (const auto number = Decimal::parse(text))
            return Value(number->toInt());
        return std::nullopt;
    case ValueType::Number:
        if (const auto number = Decimal::parse(text))
            return Value(*number);
        return std::nullopt;
    case ValueType::Date:
        if (const auto date = parseDate(text))
            return Value(*date);
        return std::nullopt;
    case ValueType::Logical:
        if (text == ".T." || text == ".F.")
            return Value(text == ".T.");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

/// The framework's class of a participating control.
QString classOf(const Control& control)
{
    if (dynamic_cast<const zibtxt*>(&control))
        return "zibtxt";
    if (dynamic_cast<const zibopg*>(&control))
        return "zibopg";
    if (dynamic_cast<const zibchk*>(&control))
        return "zibchk";
    if (dynamic_cast<const zibcmb*>(&control))
        return "zibcmb";
    if (dynamic_cast<const ziblst*>(&control))
        return "ziblst";
    return "zibspn";
}

} // namespace

saveval::saveval(Form& dialog, Panel& strip)
    : oSaveValButton(strip.button({}, [this] { button_click(); }).named("oSaveValButton")), dialog_(dialog)
{
    setFormName(dialog.objectName());
    showButton();
}

void saveval::setFormName(const QString& suffix)
{
    if (!suffix.isEmpty())
        cFormName_ = (dialog_.objectName() + "_" + suffix).toUpper();
}

std::vector<Control*> saveval::participants() const
{
    std::vector<Control*> taken;
    for (Control* control : dialog_.controls())
        if ((dynamic_cast<zibtxt*>(control) || dynamic_cast<zibopg*>(control) || dynamic_cast<zibchk*>(control) ||
             dynamic_cast<zibcmb*>(control) || dynamic_cast<ziblst*>(control) || dynamic_cast<zibspn*>(control)) &&
            control->isRemembered())
            taken.push_back(control);
    return taken;
}

QString saveval::pathOf(const Control& control) const
{
    QStringList names;
    for (const QWidget* each = control.widget(); each && each != &dialog_; each = each->parentWidget())
        if (const QString name = each->objectName(); !name.isEmpty() && !name.startsWith("qt_"))
            names.prepend(name.toUpper());
    return names.join('.').left(kPathWidth);
}

void saveval::defaulty(const QString& action)
{
    for (Control* control : participants()) {
        const QString path = pathOf(*control);
        if (action == "ULOZ") {
            defaults_[path] = {control->value(), !control->widget()->isHidden(), control->widget()->isEnabled()};
        } else if (const auto found = defaults_.find(path); found != defaults_.end()) {
            control->setValue(found->second.value);
            control->widget()->setVisible(found->second.visible);
            control->widget()->setEnabled(found->second.enabled);
        }
    }
}

void saveval::showButton()
{
    oSaveValButton.icon(lRestored ? cRestorePict : cDefaultPict);
    oSaveValButton.tip(lRestored ? cRestoreText : cDefaultText).refresh();
    oSaveValButton.pushButton()->setVisible(lSaveVal);
}

void saveval::saveval_read()
{
    if (std::exchange(lPoVzniku, false)) {
        defaulty("ULOZ");
        const auto table = initial();
        if (!table) {
            lPoprve = false;
            return;
        }
        const KeyValues key(keyPart(oApp.cUzivatel, kKeyWidth), keyPart(cFormName_, kKeyWidth), QString(kHeader));
        if (const auto header = table->rows<_SAVEVAL>().withKey(_SAVEVAL::tags::unikey, key).first()) {
            lSaveVal = (*header)[_SAVEVAL::saveval];
            lRestored = (*header)[_SAVEVAL::restored];
        }
        showButton();
    }
    if (!lPoprve)
        return;
    lPoprve = false;
    if (!lSaveVal || !lRestored)
        return;
    const auto table = initial();
    if (!table)
        return;
    for (Control* control : participants()) {
        const KeyValues key(keyPart(oApp.cUzivatel, kKeyWidth), keyPart(cFormName_, kKeyWidth), pathOf(*control));
        const auto row = table->rows<_SAVEVAL>().withKey(_SAVEVAL::tags::unikey, key).first();
        if (!row)
            continue;
        // A value with a source of its own is stored, but its source decides.
        if (!control->binding().isVariable())
            continue;
        if (const auto value = decode((*row)[_SAVEVAL::value], control->value())) {
            control->setValue(*value);
            control->widget()->setVisible((*row)[_SAVEVAL::visible]);
            control->widget()->setEnabled((*row)[_SAVEVAL::enabled]);
        }
    }
}

void saveval::saveval_save()
{
    const auto table = initial();
    if (!table)
        return;
    const QString user = keyPart(oApp.cUzivatel, kKeyWidth);
    const QString form = keyPart(cFormName_, kKeyWidth);
    const auto rowOf = [&](const QString& object) {
        const KeyValues key(user, form, object);
        if (auto row = table->rows<_SAVEVAL>().withKey(_SAVEVAL::tags::unikey, key).first())
            return *row;
        table->append(RecordOf<_SAVEVAL>()
                          .set(_SAVEVAL::uzivatel, user)
                          .set(_SAVEVAL::formular, form)
                          .set(_SAVEVAL::objekt, object));
        return *table->rows<_SAVEVAL>().withKey(_SAVEVAL::tags::unikey, key).first();
    };
    const Status saved = table->transact([&] {
        auto header = rowOf(kHeader);
        table->update(header.set(_SAVEVAL::saveval, lSaveVal)
                          .set(_SAVEVAL::restored, lRestored)
                          .set(_SAVEVAL::caption, dialog_.windowTitle().left(kPathWidth))
                          .set(_SAVEVAL::class_, dialog_.objectName().left(kKeyWidth))
                          .set(_SAVEVAL::parclass, QString("zibdlg")));
        if (!lSaveVal || !lRestored)
            return;
        for (const Control* control : participants()) {
            auto row = rowOf(pathOf(*control));
            const Binding::Description& source = control->binding().description();
            row.set(_SAVEVAL::visible, !control->widget()->isHidden())
                .set(_SAVEVAL::enabled, control->widget()->isEnabled())
                .set(_SAVEVAL::value, encode(control->value()))
                .set(_SAVEVAL::class_, classOf(*control));
            if (!source.name.isEmpty())
                row.set(_SAVEVAL::ctrlsour,
                        (source.table.isEmpty() ? source.name : source.table + "." + source.name).left(kKeyWidth));
            table->update(row);
        }
    });
    if (!saved)
        msg::varovani("Nelze uložit hodnotu položky \"" + cFormName_ + "\"");
}

void saveval::button_click()
{
    if (lRestored) {
        lRestored = false;
        defaulty("OBNOV");
    } else {
        lRestored = true;
        lPoprve = true;
        saveval_read();
    }
    showButton();
}

bool saveval::betakeypress(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_S || modifiers != Qt::ControlModifier || !sys_isdeveloper() || !initial())
        return false;
    lSaveVal = !lSaveVal;
    if (lSaveVal)
        lRestored = true;
    showButton();
    notice(QString("Funkce ukládání/načítání hodnot formuláře je ") + (lSaveVal ? "ZAPNUTA" : "VYPNUTA"));
    return true;
}

} // namespace zepir
