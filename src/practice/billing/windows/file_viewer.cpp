#include "practice/billing/windows/file_viewer.h"

#include "framework/context/msg.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "practice/billing/format/file_reader.h"
#include "practice/core/settings.h"
#include "tables/udaje.h"
#include "tables/vety.h"

#include <QFontDatabase>
#include <QLineEdit>

namespace zepir {
namespace {

QString summaryOf(const ReadRecord& record)
{
    QStringList texts;
    for (const ReadField& field : record.fields)
        texts << field.text;
    return record.fields.isEmpty() ? record.line : joinFilled(texts, "   ");
}

class FileViewer : public zibdlg {
public:
    FileViewer(const QString& name, const QString& title, const QString& path, QList<ReadRecord> records)
        : zibdlg(name, title), records_(std::move(records))
    {
        fillLines();
        showFields();
        setOpeningSize(1100, 560);
        cmdOk.hidden();
        cmdZrus.text("\\<Zavřít");

        body().display("Soubor", [path] { return path; }).wide();
        Panel& both = body().row();
        zibgrd& lines = addGrid(both, lines_, "grdVety").onMove([this] { showFields(); });
        lines.rowTextColour([](const Record& line) { return line[VETY::vadna] ? QColor(Qt::red) : QColor(); });
        lines.column(VETY::radek).chars(6);
        // The longest kind of sentence, "Přihlášky registrovaných pojištěnců", is read whole.
        lines.column(VETY::veta).chars(30);
        lines.column(VETY::obsah).chars(42);
        zibgrd& fields = addGrid(both, fields_, "grdUdaje");
        fields.setMaximumWidth(fontMetrics().averageCharWidth() * 52);
        fields.column(UDAJE::udaj).chars(20);
        fields.column(UDAJE::hodnota).chars(16);
        zibtxt& raw = body().display("Věta", [this] { return current().line; }).named("txtVeta").wide();
        raw.lineEdit()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }

private:
    ReadRecord current() const { return records_.value(lines_[VETY::radek] - 1); }

    void fillLines()
    {
        Transaction all(lines_.database());
        for (int number = 0; const ReadRecord& record : std::as_const(records_)) {
            lines_.append(RecordOf<VETY>()
                              .set(VETY::radek, ++number)
                              .set(VETY::veta, record.title)
                              .set(VETY::obsah, summaryOf(record))
                              .set(VETY::vadna, !record.isWellFormed));
        }
        all.commit().orThrow();
        lines_.first();
    }

    void showFields()
    {
        fields_.zap();
        for (const ReadField& field : current().fields)
            fields_.append(RecordOf<UDAJE>().set(UDAJE::udaj, field.caption).set(UDAJE::hodnota, field.text));
        fields_.first();
    }

    QList<ReadRecord> records_;
    CursorOf<VETY> lines_ = CursorOf<VETY>::temporary();
    CursorOf<UDAJE> fields_ = CursorOf<UDAJE>::temporary();
};

std::unique_ptr<QWidget> viewer(const QString& name, const QString& title, QString path,
                                QList<ReadRecord> (*read)(const QByteArray&), const QString& kind)
{
    if (path.isEmpty()) {
        // No file chosen yet: the user picks one, starting in the batch folder.
        const auto chosen = chooseFile("Vyberte soubor " + kind, batchFolderPath(),
                                       QString("Soubor %1 (%1.* %2.*);;Všechny soubory (*)").arg(kind, kind.toLower()));
        if (!chosen)
            return nullptr;
        path = *chosen;
    }
    const Result<QByteArray> bytes = readFile(path);
    if (bytes)
        return std::make_unique<FileViewer>(name, title, path, read(*bytes));
    msg::vystraha(bytes.error().text, title);
    return nullptr;
}

} // namespace

std::unique_ptr<QWidget> Cti_kd(const QString& path)
{
    return viewer("Cti_kd", "Zobrazení souboru KDAVKA", path.trimmed(), readKdavka, "KDAVKA");
}

std::unique_ptr<QWidget> Cti_fd(const QString& path)
{
    return viewer("Cti_fd", "Zobrazení souboru FDAVKA", path.trimmed(), readFdavka, "FDAVKA");
}

} // namespace zepir
