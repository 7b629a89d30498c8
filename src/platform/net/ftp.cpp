#include "platform/net/ftp.h"

#include "platform/net/curl_transfer.h"

#include <QFile>
#include <QUrl>

namespace zepir {
namespace {

size_t readFrom(char* buffer, size_t size, size_t count, void* file)
{
    return size_t(static_cast<QFile*>(file)->read(buffer, qint64(size * count)));
}

size_t ignore(char*, size_t size, size_t count, void*)
{
    return size * count;
}

} // namespace

FtpSession::FtpSession(FtpAccount account, NetConnection connection)
    : account_(std::move(account)), connection_(connection)
{
}

FtpSession::~FtpSession() = default;

QString FtpSession::urlOf(const QStringList& folders, const QString& file) const
{
    const bool implicit = account_.security == FtpAccount::Security::ImplicitTls;
    const int port = account_.port > 0 ? account_.port : implicit ? 990 : 21;
    QString url = QString(implicit ? "ftps://" : "ftp://") + account_.host + ':' + QString::number(port) + '/';
    for (const QString& folder : folders)
        url += QString::fromLatin1(QUrl::toPercentEncoding(folder)) + '/';
    return url + QString::fromLatin1(QUrl::toPercentEncoding(file));
}

void FtpSession::prepare(const QString& url)
{
    if (!transfer_) {
        transfer_ = std::make_unique<CurlTransfer>(url, "ftp,ftps", connection_);
        CurlTransfer& transfer = *transfer_;
        transfer.setText(CURLOPT_USERNAME, account_.user);
        transfer.setText(CURLOPT_PASSWORD, account_.password);
        if (account_.security != FtpAccount::Security::None)
            transfer.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        if (!account_.passive)
            transfer.set(CURLOPT_FTPPORT, "-");
        transfer.set(CURLOPT_WRITEFUNCTION, ignore);
        transfer.set(CURLOPT_HEADERFUNCTION, keepReply);
        transfer.set(CURLOPT_HEADERDATA, this);
    }
    CurlTransfer& transfer = *transfer_;
    transfer.setText(CURLOPT_URL, url);
    transfer.set(CURLOPT_UPLOAD, 0L);
    transfer.set(CURLOPT_NOBODY, 1L);
    transfer.set(CURLOPT_QUOTE, static_cast<curl_slist*>(nullptr));
}

size_t FtpSession::keepReply(char* data, size_t, size_t size, void* session)
{
    if (const QByteArray line = QByteArray(data, qsizetype(size)).trimmed(); !line.isEmpty())
        static_cast<FtpSession*>(session)->reply_ = line.left(200);
    return size;
}

Status FtpSession::run()
{
    reply_.clear();
    const Status done = transfer_->perform();
    if (done || reply_.isEmpty())
        return done;
    return Error{done.error().number, done.error().text + " Server odpověděl: " + QString::fromUtf8(reply_)};
}

Status FtpSession::connect()
{
    folders_.clear();
    prepare(urlOf({}));
    return run();
}

namespace {

/// A name with a line break would carry a command of its own.
bool isSafe(const QString& name)
{
    return !name.contains('\r') && !name.contains('\n');
}

} // namespace

Status FtpSession::enter(const QString& folder)
{
    if (!isSafe(folder))
        return Error{0, "Název složky obsahuje nepovolený znak."};
    prepare(urlOf(folders_ + QStringList{folder}));
    if (const Status entered = run(); !entered)
        return entered;
    folders_ << folder;
    return {};
}

Status FtpSession::make(const QString& folder)
{
    if (!isSafe(folder))
        return Error{0, "Název složky obsahuje nepovolený znak."};
    prepare(urlOf(folders_));
    transfer_->setList(CURLOPT_QUOTE, {"MKD " + folder.toUtf8()});
    return run();
}

Status FtpSession::upload(const QString& file, const QString& name)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return Error{0, "Soubor " + file + " nelze číst."};
    prepare(urlOf(folders_, name));
    transfer_->set(CURLOPT_NOBODY, 0L);
    transfer_->set(CURLOPT_UPLOAD, 1L);
    transfer_->set(CURLOPT_READFUNCTION, readFrom);
    transfer_->set(CURLOPT_READDATA, &source);
    transfer_->set(CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    return run();
}

} // namespace zepir
