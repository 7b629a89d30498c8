#include "platform/office/cell_content.h"

#include "platform/os/files.h"
#include "platform/os/shared_library.h"
#include "platform/os/temp.h"

#include <QFile>

#include <xlsxwriter.h>

#include <utility>

namespace zepir::office {
namespace {

constexpr qsizetype kLongestText = 32767;

/// The library is loaded at the first sheet: the program's start does without it and the library it brings.
struct XlsxFunctions {
    decltype(&workbook_new_opt) new_opt;
    decltype(&workbook_add_worksheet) add_worksheet;
    decltype(&workbook_add_format) add_format;
    decltype(&workbook_close) close;
    decltype(&worksheet_set_column) set_column;
    decltype(&worksheet_write_string) write_string;
    decltype(&worksheet_write_number) write_number;
    decltype(&format_set_num_format) set_num_format;
    decltype(&format_set_bold) set_bold;
};

const XlsxFunctions& xlsx()
{
    return functionsOf<XlsxFunctions>(
        "libxlsxwriter.so." LXW_SOVERSION, "sešity XLSX", [](const SharedLibrary& library, auto& found) {
            library.find(found.new_opt, "workbook_new_opt", found.add_worksheet, "workbook_add_worksheet",
                         found.add_format, "workbook_add_format", found.close, "workbook_close", found.set_column,
                         "worksheet_set_column", found.write_string, "worksheet_write_string", found.write_number,
                         "worksheet_write_number", found.set_num_format, "format_set_num_format", found.set_bold,
                         "format_set_bold");
        });
}

class XlsxWriter final : public SheetWriter {
public:
    XlsxWriter(const QString& name, const std::vector<SheetColumn>& columns)
    {
        // Rows go to a scratch file as they come, so the size of the sheet costs no memory.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = scratch_.data();
        workbook_ = xlsx().new_opt(QFile::encodeName(path()).constData(), &options);
        sheet_ = workbook_ ? xlsx().add_worksheet(workbook_, name.toUtf8().constData()) : nullptr;
        if (!sheet_)
            return;
        addStyles();
        for (lxw_col_t i = 0; i < columns.size(); ++i) {
            if (columns[i].width > 0)
                xlsx().set_column(sheet_, i, i, columns[i].width, nullptr);
        }
    }

    ~XlsxWriter() override
    {
        if (workbook_)
            xlsx().close(workbook_);
    }

    void addRow(const SheetRow& row) override
    {
        for (lxw_col_t column = 0; sheet_ && status_ == LXW_NO_ERROR && column < row.size(); ++column)
            status_ = write(column, contentOf(row[column]));
        ++row_;
    }

    Result<QByteArray> finish() override
    {
        if (status_ == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            return tooLargeForFormat();
        const bool written = std::exchange(sheet_, nullptr) && status_ == LXW_NO_ERROR &&
                             xlsx().close(std::exchange(workbook_, nullptr)) == LXW_NO_ERROR;
        if (!written)
            return Error{0, "Sešit XLSX se nepodařilo vytvořit."};
        return readFile(path());
    }

private:
    QString path() const { return folder_.path() + "sheet.xlsx"; }

    void addStyles()
    {
        for (const bool bold : {false, true}) {
            for (const QString& numberFormat : numberFormats()) {
                lxw_format* style = styles_.emplace_back(xlsx().add_format(workbook_));
                xlsx().set_num_format(style, numberFormat.toUtf8().constData());
                if (bold)
                    xlsx().set_bold(style);
            }
        }
    }

    lxw_error write(lxw_col_t column, const CellContent& cell)
    {
        lxw_format* style = styles_[cell.style()];
        if (cell.kind == CellContent::Kind::Empty)
            return LXW_NO_ERROR;
        if (cell.kind == CellContent::Kind::Text)
            return xlsx().write_string(sheet_, row_, column, cell.text.left(kLongestText).toUtf8().data(), style);
        return xlsx().write_number(sheet_, row_, column, cell.number, style);
    }

    WorkFolder folder_;
    QByteArray scratch_ = QFile::encodeName(folder_.path());
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_format*> styles_;
    lxw_row_t row_ = 0;
    lxw_error status_ = LXW_NO_ERROR;
};

} // namespace

std::unique_ptr<SheetWriter> makeXlsxWriter(const QString& name, const std::vector<SheetColumn>& columns)
{
    return std::make_unique<XlsxWriter>(name, columns);
}

} // namespace zepir::office
