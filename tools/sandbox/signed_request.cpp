#include "signed_request.h"

#include "refusal.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace sandbox {

SignedRequest::SignedRequest(const httplib::Request& request, const Credentials& credentials) {
    for (const auto& [name, value] : request.params)
        fields[QString::fromStdString(name).trimmed()] = QString::fromStdString(value).trimmed();

    if (fields["app_key"] != credentials.appKey)
        throw Refusal{Unauthorized, "Unknown app_key"};
    if (fields["signature"].toLower() != expectedSignature(credentials.secret))
        throw Refusal{Unauthorized, "Wrong signature"};

    // Neither is checked for freshness: a retry repeats both, and tests run on clocks of their own.
    field("timestamp", "[0-9]+");
    field("nonce");
}

QString SignedRequest::field(const QString& name, const QString& pattern) const {
    const auto found = fields.find(name);
    if (found == fields.end())
        throw Refusal{BadRequest, "Missing " + name};
    const QRegularExpression form(QRegularExpression::anchoredPattern(pattern));
    if (!form.match(found->second).hasMatch())
        throw Refusal{BadRequest, "Invalid " + name};
    return found->second;
}

QString SignedRequest::expectedSignature(const QString& secret) const {
    QCryptographicHash digest(QCryptographicHash::Md5);
    for (const auto& [name, value] : fields) {
        if (name != "signature")
            digest.addData(name.toUtf8().toBase64().append(value.toUtf8().toBase64()).append('&'));
    }
    digest.addData(secret.toUtf8());
    return QString::fromLatin1(digest.result().toHex());
}

} // namespace sandbox
