#include "framework/print/export_formats.h"

namespace zepir {

std::vector<ExportFormat> exportFormats(int mask)
{
    using enum DocumentFormat;
    // Numbers 12 to 14 belong to XPS and the binary Word formats, which are not written.
    std::vector<ExportFormat> formats{
        {1, 0, "MS Word (DOCX)", "DOCX", Docx},
        {2, 1, "MS Excel (XLSX)", "XLSX", Xlsx},
        {3, 2, "Acrobat (PDF)", "PDF", Pdf},
        {4, 3, "Web (HTML)", "HTML", Html},
        {5, 4, "Wordpad (RTF)", "RTF", Rtf},
        {6, 5, "Web (XML)", "XML", Xml},
        {7, 6, "Flow MS Word (DOCX)", "DOCX", FlowDocx},
        {8, 7, "Flow Wordpad (RTF)", "RTF", FlowRtf},
        {9, 8, "OOe Writer (ODT)", "ODT", Odt},
        {10, 10, "OOe Calc (ODS)", "ODS", Ods},
        {11, 9, "HTML + grafika (MHT)", "MHT", Mht},
        {15, 14, "MS EXCEL (XLS)", "XLS", Xls},
        {16, 15, "Plain MS EXCEL (XLSX)", "XLSX", PlainXlsx},
    };
    std::erase_if(formats, [mask](const ExportFormat& format) { return !(mask & 1 << format.bit); });
    return formats;
}

} // namespace zepir
