#pragma once

#include "payclient/parameter_map.h"

#include <optional>

/// The signature that every request to the payment service carries. The service works it out
/// again, so each step here is part of the contract with it.
class Encryption {
public:
    /// 32 lower-case hexadecimal digits, or empty text if there is nothing to sign.
    static QString GenerateSignature(const std::optional<ParameterMap>& parameters);

    static ParameterMap TrimParameters(const ParameterMap& parameters);
    static ParameterMap SortParameters(ParameterMap parameters);
    /// It ends with the signing secret, and must never be logged.
    static QString BuildSignString(const ParameterMap& ordered);
    static QString ProcessParameterValue(const QVariant& value);
    /// Whether the value is signed as JSON.
    static bool IsComplexDataType(const QVariant& value);
    static QString Base64Encode(const QString& text);
    static QString CalculateMD5(const QString& text);

    static bool VerifySignature(const ParameterMap& parameters);
    static ParameterMap PrepareSignedParameters(const ParameterMap& parameters);
    static QString BuildSignedUrl(const QString& baseUrl, const ParameterMap& parameters);
};
