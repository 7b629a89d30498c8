#include "platform/widgets/rich_text.h"

#include "platform/core/codepage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <vector>

namespace zepir {
namespace {

struct CharacterState {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
    bool skipped = false; ///< a destination that shows nothing
    int unicodeSkip = 1;
};

enum class Destination { Text, FontTable, ColourTable, Skipped };

CodePage codePageOf(int number)
{
    switch (number) {
    case 852:
        return CodePage::Ibm852;
    case 1252:
        return CodePage::Windows1252;
    default:
        return CodePage::Windows1250;
    }
}

class RtfReader {
public:
    RtfReader(const QString& rtf, QTextDocument& document) : rtf_(rtf), cursor_(&document)
    {
        document.clear();
        cursor_ = QTextCursor(&document);
    }

    void read()
    {
        std::vector<std::pair<CharacterState, Destination>> groups;
        CharacterState state;
        Destination destination = Destination::Text;
        while (at_ < rtf_.size()) {
            const QChar c = rtf_[at_];
            if (c == '{') {
                flush(state, destination);
                groups.emplace_back(state, destination);
                ++at_;
                continue;
            }
            if (c == '}') {
                flush(state, destination);
                if (destination == Destination::FontTable && (!fontName_.isEmpty() || !fname_.isEmpty()))
                    closeFont();
                if (groups.empty())
                    break;
                std::tie(state, destination) = groups.back();
                groups.pop_back();
                ++at_;
                continue;
            }
            if (c == '\\') {
                controlWord(state, destination);
                continue;
            }
            ++at_;
            if (c == '\r' || c == '\n')
                continue;
            if (destination == Destination::ColourTable && c == ';') {
                colours_.push_back(colour_);
                colour_ = {};
                continue;
            }
            if (skipUnicode_ > 0)
                --skipUnicode_;
            else if (c.unicode() > 127)
                text(c, state, destination);
            else
                bytes_ += char(c.unicode());
        }
        flush(state, destination);
        // The last "\par" ends the last paragraph and starts none.
        while (pendingBreaks_ > 1) {
            cursor_.insertBlock();
            --pendingBreaks_;
        }
    }

private:
    void controlWord(CharacterState& state, Destination& destination)
    {
        ++at_;
        if (at_ >= rtf_.size())
            return;
        const QChar symbol = rtf_[at_];
        if (!symbol.isLetter()) {
            ++at_;
            controlSymbol(symbol, state, destination);
            return;
        }
        const qsizetype start = at_;
        while (at_ < rtf_.size() && rtf_[at_].isLetter() && rtf_[at_].unicode() < 128)
            ++at_;
        const QString word = rtf_.mid(start, at_ - start);
        bool hasNumber = false;
        int number = 0;
        const qsizetype digits = at_;
        if (at_ < rtf_.size() && (rtf_[at_] == '-' || rtf_[at_].isDigit())) {
            ++at_;
            while (at_ < rtf_.size() && rtf_[at_].isDigit() && at_ - digits < 10)
                ++at_;
            number = rtf_.mid(digits, at_ - digits).toInt(&hasNumber);
        }
        if (at_ < rtf_.size() && rtf_[at_] == ' ')
            ++at_;
        apply(word, hasNumber ? number : 1, hasNumber, state, destination);
    }

    void controlSymbol(QChar symbol, CharacterState& state, Destination& destination)
    {
        switch (symbol.unicode()) {
        case '\'': {
            bool ok = false;
            const int byte = rtf_.mid(at_, 2).toInt(&ok, 16);
            at_ += 2;
            if (ok && skipUnicode_ > 0)
                --skipUnicode_;
            else if (ok)
                bytes_ += char(byte);
            break;
        }
        case '*':
            starredFontName_ = destination == Destination::FontTable;
            destination = Destination::Skipped;
            break;
        case '~':
            text(QChar(0xa0), state, destination);
            break;
        case '_':
            text(QChar('-'), state, destination);
            break;
        case '\\':
        case '{':
        case '}':
            bytes_ += char(symbol.unicode());
            break;
        case '\r':
        case '\n':
            paragraph(state, destination);
            break;
        default:
            break;
        }
    }

    void apply(const QString& word, int number, bool hasNumber, CharacterState& state, Destination& destination)
    {
        if (destination == Destination::Skipped) {
            if (starredFontName_ && word == "fname")
                fnameNext_ = true;
            return;
        }
        if (destination == Destination::ColourTable) {
            if (word == "red")
                colour_.setRed(number);
            else if (word == "green")
                colour_.setGreen(number);
            else if (word == "blue")
                colour_.setBlue(number);
            return;
        }
        if (destination == Destination::FontTable) {
            if (word == "f") {
                fontNumber_ = number;
                fontName_.clear();
            }
            return;
        }
        static const QStringList skipped = {"pict",         "shp",
                                            "shpinst",      "shprslt",
                                            "object",       "stylesheet",
                                            "info",         "header",
                                            "footer",       "footnote",
                                            "listtable",    "listoverridetable",
                                            "themedata",    "colorschememapping",
                                            "datastore",    "xmlnstbl",
                                            "rsidtbl",      "generator",
                                            "latentstyles", "pntext",
                                            "pntxtb",       "pntxta",
                                            "fldinst"};
        if (word == "ansicpg") {
            codePage_ = codePageOf(number);
        } else if (word == "fonttbl") {
            flush(state, destination);
            destination = Destination::FontTable;
        } else if (word == "colortbl") {
            flush(state, destination);
            destination = Destination::ColourTable;
            colour_ = {};
        } else if (skipped.contains(word)) {
            flush(state, destination);
            destination = Destination::Skipped;
        } else if (word == "par" || word == "sect" || word == "page") {
            paragraph(state, destination);
        } else if (word == "line") {
            text(QChar::LineSeparator, state, destination);
        } else if (word == "tab") {
            text(QChar('\t'), state, destination);
        } else if (word == "u") {
            flush(state, destination);
            pendingText_ += QChar(char16_t(number < 0 ? number + 65536 : number));
            flush(state, destination);
            skipUnicode_ = state.unicodeSkip;
        } else if (word == "uc") {
            state.unicodeSkip = number;
        } else if (word == "plain") {
            flush(state, destination);
            const CharacterState kept = state;
            state = {};
            state.unicodeSkip = kept.unicodeSkip;
        } else {
            changeFormat(word, number, hasNumber, state, destination);
        }
    }

    void changeFormat(const QString& word, int number, bool hasNumber, CharacterState& state, Destination destination)
    {
        static const std::map<QString, int> words = {{"f", 0},      {"fs", 1}, {"b", 2},   {"i", 3},   {"ul", 4},
                                                     {"ulnone", 5}, {"cf", 6}, {"uld", 4}, {"ulw", 4}, {"uldb", 4}};
        const auto found = words.find(word);
        if (found == words.end())
            return;
        flush(state, destination);
        switch (found->second) {
        case 0:
            state.font = number;
            break;
        case 1:
            state.halfPoints = hasNumber ? number : 24;
            break;
        case 2:
            state.bold = number != 0;
            break;
        case 3:
            state.italic = number != 0;
            break;
        case 4:
            state.underline = number != 0;
            break;
        case 5:
            state.underline = false;
            break;
        default:
            state.colour = number;
            break;
        }
    }

    void text(QChar c, const CharacterState& state, Destination destination)
    {
        flush(state, destination);
        pendingText_ += c;
        flush(state, destination);
    }

    void paragraph(const CharacterState& state, Destination destination)
    {
        flush(state, destination);
        if (destination == Destination::Text)
            ++pendingBreaks_;
    }

    /// Puts the text gathered so far into the document, in the format of `state`.
    void flush(const CharacterState& state, Destination destination)
    {
        QString gathered = decode(bytes_, codePage_) + pendingText_;
        bytes_.clear();
        pendingText_.clear();
        if (gathered.isEmpty())
            return;
        if (destination == Destination::FontTable) {
            fontName_ += gathered;
            if (fontName_.contains(';'))
                closeFont();
            return;
        }
        if (destination == Destination::Skipped) {
            if (fnameNext_)
                fname_ += gathered;
            return;
        }
        if (destination != Destination::Text)
            return;
        for (; pendingBreaks_ > 0; --pendingBreaks_)
            cursor_.insertBlock();
        QTextCharFormat format;
        if (const auto font = fonts_.find(state.font); font != fonts_.end())
            format.setFontFamilies({font->second});
        format.setFontPointSize(state.halfPoints / 2.0);
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        if (state.colour > 0 && state.colour < int(colours_.size()))
            format.setForeground(colours_[size_t(state.colour)]);
        cursor_.insertText(gathered, format);
    }

    void closeFont()
    {
        QString name = (fname_.isEmpty() ? fontName_ : fname_).section(';', 0, 0).trimmed();
        if (!name.isEmpty())
            fonts_[fontNumber_] = name.trimmed();
        fontName_.clear();
        fname_.clear();
        fnameNext_ = false;
        starredFontName_ = false;
    }

    const QString& rtf_;
    QTextCursor cursor_;
    qsizetype at_ = 0;
    QByteArray bytes_;
    QString pendingText_;
    CodePage codePage_ = CodePage::Windows1250;
    int pendingBreaks_ = 0;
    int skipUnicode_ = 0;
    std::map<int, QString> fonts_;
    std::vector<QColor> colours_;
    QColor colour_;
    int fontNumber_ = 0;
    QString fontName_;
    QString fname_;
    bool fnameNext_ = false;
    bool starredFontName_ = false;
};

QString escaped(const QString& text)
{
    QString rtf;
    for (const QChar c : text) {
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += c;
        } else if (c == '\t') {
            rtf += R"(\tab )";
        } else if (c == QChar::LineSeparator) {
            rtf += R"(\line )";
        } else if (c.unicode() < 128) {
            rtf += c;
        } else if (const QByteArray byte = encode(QString(c)); decode(byte) == QString(c)) {
            rtf += QString(R"(\'%1)").arg(uchar(byte[0]), 2, 16, QChar('0'));
        } else {
            rtf += QString(R"(\u%1?)").arg(qint16(c.unicode()));
        }
    }
    return rtf;
}

} // namespace

void readRtf(const QString& rtf, QTextDocument& document)
{
    RtfReader(rtf, document).read();
}

QString writeRtf(const QTextDocument& document)
{
    QStringList fonts;
    std::vector<QColor> colours;
    const auto fontOf = [&](const QTextCharFormat& format) {
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? document.defaultFont().family() : families.front();
        if (!fonts.contains(family))
            fonts << family;
        return int(fonts.indexOf(family));
    };
    const auto colourOf = [&](const QTextCharFormat& format) {
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            return 0;
        const QColor colour = format.foreground().color();
        const auto found = std::ranges::find(colours, colour);
        if (found != colours.end())
            return int(found - colours.begin()) + 1;
        colours.push_back(colour);
        return int(colours.size());
    };

    QString body;
    int font = -1;
    int halfPoints = -1;
    int colour = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            body += "\\par\r\n";
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            QString words;
            if (const int now = fontOf(format); now != font)
                words += QString(R"(\f%1)").arg(font = now);
            const double points =
                format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
            if (const int now = qRound(points * 2); now != halfPoints)
                words += QString(R"(\fs%1)").arg(halfPoints = now);
            if (const bool now = format.fontWeight() > QFont::Normal; now != bold)
                words += (bold = now) ? R"(\b)" : R"(\b0)";
            if (const bool now = format.fontItalic(); now != italic)
                words += (italic = now) ? R"(\i)" : R"(\i0)";
            if (const bool now = format.fontUnderline(); now != underline)
                words += (underline = now) ? R"(\ul)" : R"(\ulnone)";
            if (const int now = colourOf(format); now != colour)
                words += QString(R"(\cf%1)").arg(colour = now);
            if (!words.isEmpty())
                body += words + ' ';
            body += escaped(fragment.fragment().text());
        }
    }

    QString rtf = R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl)";
    for (int number = 0; number < fonts.size(); ++number)
        rtf += QString(R"({\f%1\fnil\fcharset238 %2;})").arg(number).arg(escaped(fonts[number]));
    if (fonts.isEmpty())
        rtf += QString(R"({\f0\fnil\fcharset238 %1;})").arg(escaped(document.defaultFont().family()));
    rtf += '}';
    if (!colours.empty()) {
        rtf += R"({\colortbl ;)";
        for (const QColor& each : colours)
            rtf += QString(R"(\red%1\green%2\blue%3;)").arg(each.red()).arg(each.green()).arg(each.blue());
        rtf += '}';
    }
    return rtf + "\r\n" + R"(\viewkind4\uc1\pard )" + body + R"(\par })";
}

} // namespace zepir
