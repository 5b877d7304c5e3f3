#pragma once

#include "payclient/parameter_map.h"
#include "platform/sequences/waits.h"

/// The client of the game's payment service. It shows nothing to the player.
///
/// Each request is a sequence for the caller to run. It makes up to five attempts with identical
/// fields, and then calls one of the two callbacks, if that is set. It calls neither when the
/// network is unreachable at its start, or when it is stopped.
class WebPost {
public:
    using Callback = std::function<void()>;

    /// The service's number of the order that the next order query asks about.
    static inline QString order_no;
    static inline QString cachedDeviceId;

    /// The parameters of the latest request of each kind. Every request owns its parameters, so
    /// they go when it ends, and card data with them.
    static inline std::weak_ptr<const ParameterMap> parameters;
    static inline std::weak_ptr<const ParameterMap> creditCardParameters;
    static inline std::weak_ptr<const ParameterMap> checkParameters;

    // requests.cpp
    static QString url();
    static QString app_key();
    static QString app_secrect();
    static Sequence PaypalPaying(float amount, Callback onComplete, Callback onFailed);
    static Sequence CreditCardPaying(float amount, QString cardNum, QString cvc, QString year,
                                     QString month, QString firstName, QString lastName,
                                     QString email, Callback onComplete, Callback onFailed);
    static Sequence CheckOrder(Callback onComplete, Callback onFailed);

    // identifiers.cpp
    static QString GetDeviceId();
    static int GetDeviceIdHash();
    static QString GetUserIdShort(const QString& userId);
    static QString GetUserIdShort();
    static QString GetUserIdShort(int userId);
    static QString GenerateOrderId();
    static QString GenerateOrderId(int userId);
    static QString GetRandomNonce();
    static QString GetTimeStamp();

private:
    static constexpr auto currency = "USD";
    static constexpr int MaxRetries = 5;
    static constexpr float InitialRetryDelay = 1;
    static constexpr float MaxRetryDelay = 10;
    static constexpr int RequestTimeout = 10;

    /// What differs between the three requests.
    struct RequestKind {
        const char* path;
        bool isPayment;
        const char* context;
        bool (*processAnswer)(const HttpResponse&, const QString& context);
        std::weak_ptr<const ParameterMap>* latest;
    };

    // requests.cpp
    static ParameterMap commonParameters();
    static ParameterMap paymentParameters(float amount);
    static HttpRequest signedRequest(const RequestKind& kind, ParameterMap fields);
    static Sequence send(RequestKind kind, std::function<ParameterMap()> makeParameters,
                         Callback onComplete, Callback onFailed);
    static void HandleRequestError(const HttpResponse& request, int retryCount);
    static void ShowErrorMessage(const QString& message);

    // answers.cpp: each says whether the answer counts as a success.
    static bool ProcessPaypalPostResponse(const HttpResponse& request, const QString& context);
    static bool ProcessCreditCardPostResponse(const HttpResponse& request, const QString& context);
    static bool ProcessCheckOrderPostResponse(const HttpResponse& request, const QString& context);
};
