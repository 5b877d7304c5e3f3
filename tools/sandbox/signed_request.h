#pragma once

#include <QString>
#include <httplib.h>

#include <map>

namespace sandbox {

struct Credentials {
    QString appKey;
    QString secret;
};

/// The fields of a request whose key and signature are right; any other throws a Refusal. The check
/// shares no code with the game's signing, so that a mistake there cannot cancel itself out here.
class SignedRequest {
public:
    SignedRequest(const httplib::Request& request, const Credentials& credentials);

    /// Throws a Refusal unless the field is there and the whole of it matches the pattern.
    QString field(const QString& name, const QString& pattern = ".+") const;

private:
    QString expectedSignature(const QString& secret) const;

    std::map<QString, QString> fields; ///< Sorted by character code, the order they are signed in.
};

} // namespace sandbox
