#pragma once

#include <QList>
#include <QVariant>

struct Parameter {
    QString key;
    /// A text, a number, or absent.
    QVariant value;

    bool operator==(const Parameter&) const = default;
};

/// The parameters of a request, in the order in which they were added.
using ParameterMap = QList<Parameter>;

/// Replaces the key's value where it stands, or adds it at the end.
void assign(ParameterMap& parameters, const QString& key, const QVariant& value);

/// A value as it is both signed and sent. A whole amount has no decimal point.
QString textOf(const QVariant& value);

/// `name=value&…`, as the body of a POST and as the query of an address.
QByteArray formBody(const ParameterMap& parameters);
QString queryString(const ParameterMap& parameters);
