#pragma once

#include <QString>

namespace sandbox {

enum HttpStatus {
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    NotFound = 404,
    Conflict = 409,
};

/// Thrown by any check of an API request. The reason may name a field, but never quotes its value.
struct Refusal {
    HttpStatus status;
    QString reason;
};

} // namespace sandbox
