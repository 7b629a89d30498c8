#include "sibling/eshop/handler.h"

#include <QScopeGuard>

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/context/zurnal.h"
#include "framework/net/hermes.h"
#include "framework/net/json_writer.h"
#include "framework/sys/passwords.h"
#include "framework/sys/text.h"
#include "framework/sys/web.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "sibling/core/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <zlib.h>

namespace zepir::sibling {
namespace {

constexpr int kGzipWindow = 15 + 16; // a gzip header and trailer around the deflated data
constexpr int kMemoryLevel = 8;
constexpr int kStoreWidth = 3;
constexpr int kItemWidth = 14;
constexpr int kPlaces = 4;

TableDef collectionOf(const QString& name)
{
    TableDef definition{.name = name};
    definition.fields << FieldDef{"sklad", FieldType::Character, kStoreWidth}
                      << FieldDef{"oznaceni", FieldType::Character, kItemWidth}
                      << FieldDef{"zmena", FieldType::Numeric, 14, kPlaces}
                      << FieldDef{"objpripj", FieldType::Numeric, 14, kPlaces}
                      << FieldDef{"stavpj", FieldType::Numeric, 14, kPlaces}
                      << FieldDef{"cenask", FieldType::Numeric, 14, kPlaces};
    return definition;
}

/// A JSON string, its blanks kept: the e-shop knows the codes padded to their width.
QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray numberText(const Decimal& number)
{
    return number.rounded(kPlaces).toString(kPlaces).toLatin1();
}

QByteArray rowJson(const Record& row, int indent)
{
    const QByteArray outer(indent, ' ');
    const QByteArray inner(indent + 4, ' ');
    const std::pair<const char*, QByteArray> members[] = {
        {"store", quoted(row.get<QString>("sklad").leftJustified(kStoreWidth))},
        {"stockItem", quoted(row.get<QString>("oznaceni").leftJustified(kItemWidth))},
        {"change", numberText(row.get<Decimal>("zmena"))},
        {"orderAmount", numberText(row.get<Decimal>("objpripj"))},
        {"storeAmount", numberText(row.get<Decimal>("stavpj"))},
        {"procurementPrice", numberText(row.get<Decimal>("cenask"))},
    };
    QByteArrayList lines;
    for (const auto& [name, value] : members)
        lines << inner + '"' + name + "\": " + value;
    return "{\n" + lines.join(",\n") + "\n" + outer + "}";
}

/// Names the stock cards of the collection: "001 ABC".
QStringList cardsOf(Cursor& collection)
{
    QStringList cards;
    for (const Record& row : collection.rows())
        cards << rtrim(row.get<QString>("sklad")) + " " + rtrim(row.get<QString>("oznaceni"));
    return cards;
}

/// The host alone, whatever scheme and slashes the user typed around it.
QString hostOf(const QString& typed)
{
    QString host = sys_uprav_hostname(typed.trimmed());
    while (host.endsWith('/'))
        host.chop(1);
    return host;
}

} // namespace

QByteArray gzipped(const QByteArray& body)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Failure(0, "Nelze zkomprimovat data pro e-shop.");
    QByteArray output(qsizetype(deflateBound(&stream, uLong(body.size())) + 32), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Failure(0, "Nelze zkomprimovat data pro e-shop.");
    return output;
}

handler::handler()
    : lchostname(hostOf(fconfig.cZib_Esh_API_Host())),
      liport(fconfig.iZib_Esh_API_Port() == 0 ? 443 : fconfig.iZib_Esh_API_Port()),
      litls(fconfig.iZib_Esh_API_Port() == 0 || fconfig.lZib_Esh_API_TLS() ? 1 : 0),
      lcusername(fconfig.cZib_Esh_API_User().trimmed()), lcpassword(sys_decrypt_string(fconfig.cZib_Esh_API_Pass()))
{
}

bool handler::process()
{
    return prepare() == 0 || post(false);
}

bool handler::post(bool all)
{
    ErrText.clear();
    for (;;) {
        const std::optional<QByteArray> body = all ? get_all_json() : get_next_json();
        if (!body)
            return true;
        if (!send(*body))
            return false;
        if (all)
            return true;
    }
}

bool handler::send(const QByteArray& body)
{
    // The account's password must not cross the network readable.
    if (litls != 1) {
        ErrText = "Spojení s e-shopem není šifrované (TLS), přihlašovací údaje nelze odeslat.";
        return false;
    }
    if (lchostname.isEmpty() || lcusername.isEmpty() || lcpassword.isEmpty()) {
        ErrText = "Připojení k e-shopu není nastaveno.";
        return false;
    }
    const QByteArray credentials = (lcusername + ':' + lcpassword).toUtf8().toBase64();
    const Result<HttpResponse> reply =
        httpSend({.url = "https://" + lchostname + ':' + QString::number(liport) + lcapipath,
                  .method = "POST",
                  .headers = {"Content-Type: application/json", "Accept: application/json", "Content-Encoding: gzip",
                              "Authorization: Basic " + credentials},
                  .body = gzipped(body),
                  .connection = configuredConnection(),
                  .maxBytes = 32 << 20});
    if (!reply) {
        ErrText = "E-shop neodpovídá: " + reply.error().text;
        return false;
    }
    ErrText = eshopRefusal(reply->status, reply->body);
    return ErrText.isEmpty();
}

QString eshopRefusal(int status, const QByteArray& body)
{
    const QJsonDocument answer = QJsonDocument::fromJson(body);
    if (!answer.isObject())
        return QString("E-shop odpověděl chybou (HTTP %1).").arg(status);
    const QString result = answer.object().value("result").toString();
    if (result != "OK") {
        const QString message = answer.object().value("message").toString().left(200);
        return "E-shop změny odmítl" + (message.isEmpty() ? QString(".") : ": " + message);
    }
    return {};
}

h_sklpoh::h_sklpoh(const Cursor& sklkarta) : sklkarta_(sklkarta)
{
    lcapipath = "/api/update/stockitem";
}

int h_sklpoh::prepare()
{
    if (sklkarta_.buffering() == Buffering::None)
        return 0;
    lccursor = "c" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    collection_ = Cursor::temporary(collectionOf(lccursor));
    Cursor cards = sklkarta_.clone();
    int rows = 0;
    for (const RecNo recno : sklkarta_.pendingRows()) {
        if (recno < 0 || !cards.goTo(recno) || cards.isDeleted())
            continue;
        const FieldState level = cards.fieldState("stavpj");
        const FieldState ordered = cards.fieldState("objpripj");
        if (level != FieldState::Changed && ordered != FieldState::Changed)
            continue;
        const Decimal now = cards.get<Decimal>("stavpj");
        collection_->append(collection_->blank()
                                .set("sklad", cards.get<QString>("sklad"))
                                .set("oznaceni", cards.get<QString>("oznaceni").left(kItemWidth))
                                .set("zmena", now - as<Decimal>(cards.oldValue("stavpj")))
                                .set("objpripj", cards.get<Decimal>("objpripj"))
                                .set("stavpj", now)
                                .set("cenask", cards.get<Decimal>("cenask")));
        ++rows;
    }
    collection_->first();
    return rows;
}

std::optional<QByteArray> h_sklpoh::get_all_json()
{
    if (!collection_ || collection_->count() == 0)
        return std::nullopt;
    OrderedJson info;
    hermes telemetry;
    telemetry.add_appinfo_to_json(info);
    QByteArray body = info.toJson();
    body.chop(body.size() - body.lastIndexOf('}')); // the object stays open for "data"
    while (body.endsWith('\n') || body.endsWith(' '))
        body.chop(1);
    QByteArrayList rows;
    for (const Record& row : collection_->rows())
        rows << "        " + rowJson(row, 8);
    return body + ",\n    \"data\": [\n" + rows.join(",\n") + "\n    ]\n}";
}

std::optional<QByteArray> h_sklpoh::get_next_json()
{
    if (!collection_)
        return std::nullopt;
    if (!started_) {
        started_ = true;
        collection_->first();
    }
    if (collection_->eof())
        return std::nullopt;
    const QByteArray body = rowJson(collection_->record(), 0);
    collection_->next();
    return body;
}

bool eshopStockEnabled()
{
    return fconfig.iZib_Esh_Zpusob() == 2 && fconfig.lZib_Esh_API_ZivSkl() && uziconfig.lZibInternet() &&
           !fconfig.cZib_Esh_API_Host().trimmed().isEmpty() && !fconfig.cZib_Esh_API_User().trimmed().isEmpty() &&
           !sys_decrypt_string(fconfig.cZib_Esh_API_Pass()).isEmpty();
}

void EshopStockChange::collect(const Cursor& sklkarta)
{
    poster_.reset();
    rows_ = 0;
    if (!eshopStockEnabled())
        return;
    poster_.emplace(sklkarta);
    rows_ = poster_->prepare();
}

void EshopStockChange::send()
{
    const auto done = qScopeGuard([this] { poster_.reset(); });
    if (!poster_ || rows_ == 0 || poster_->post(true))
        return;
    const QStringList cards = cardsOf(poster_->collection());
    msg::vystraha("Doklad je uložen, ale změny stavu těchto skladových karet se do e-shopu nepodařilo odeslat:\n" +
                      cards.join("\n") + "\n\n" + poster_->ErrText,
                  "E-shop");
    journalEvent("ESHOP=" + poster_->ErrText + " " + cards.join(", "));
}

Status saveWithEshop(const Cursor& sklkarta, const std::function<Status()>& write)
{
    EshopStockChange change;
    change.collect(sklkarta);
    Status written = write();
    if (written)
        change.send();
    return written;
}

} // namespace zepir::sibling
