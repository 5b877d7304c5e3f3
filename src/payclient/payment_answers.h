#pragma once

#include <QStringList>
#include <optional>

// The service's answers to the two payment requests. Only the fields that the client reads are
// strict: an odd value anywhere else must not make a paid order look unpaid.

/// The top level of every answer. A status of 1 means success.
template <class Data>
struct ResponseEnvelope {
    QString info;
    int status = 0;
    std::optional<Data> data;
    QString request_id;

    static void fields(auto& self, auto& field) {
        field.lenient("info", self.info);
        if constexpr (Data::envelopeStatusIsRead)
            field("status", self.status);
        else
            field.lenient("status", self.status);
        field("data", self.data);
        field.lenient("request_id", self.request_id);
    }
};

struct PaypalMonitor {
    QStringList sub_string;

    static void fields(auto& self, auto& field) { field.lenient("sub_string", self.sub_string); }
};

struct PaypalPaymentData {
    static constexpr bool envelopeStatusIsRead = true;

    QString step;
    QString order_no;
    QString app_order_id;
    QString url;
    std::optional<PaypalMonitor> monitor;

    static void fields(auto& self, auto& field) {
        field.lenient("step", self.step);
        field("order_no", self.order_no);
        field.lenient("app_order_id", self.app_order_id);
        field("url", self.url);
        field.lenient("monitor", self.monitor);
    }
};

struct CreditCardMonitor {
    QStringList sub_string;

    static void fields(auto& self, auto& field) { field.lenient("sub_string", self.sub_string); }
};

struct CreditCardHelper {
    QString sub_string;
    QString content;

    static void fields(auto& self, auto& field) {
        field.lenient("sub_string", self.sub_string);
        field.lenient("content", self.content);
    }
};

struct CreditCardData {
    static constexpr bool envelopeStatusIsRead = false;

    QString step;
    QString order_no;
    QString app_order_id;
    int status = 0;
    QString source_name;
    QString url;
    std::optional<CreditCardMonitor> monitor;
    QList<CreditCardHelper> helpers;

    /// The card has been charged, and no page follows.
    bool isComplete() const { return step == "complete"; }

    static void fields(auto& self, auto& field) {
        const auto neededForPage = [&](const char* key, auto& value) {
            if (self.isComplete())
                field.lenient(key, value);
            else
                field(key, value);
        };
        field("step", self.step);
        neededForPage("order_no", self.order_no);
        field.lenient("app_order_id", self.app_order_id);
        field.lenient("status", self.status);
        field.lenient("source_name", self.source_name);
        neededForPage("url", self.url);
        field.lenient("monitor", self.monitor);
        field.lenient("helpers", self.helpers);
    }
};

using PaypalPaymentResponseJson = ResponseEnvelope<PaypalPaymentData>;
using CreditCardResponseJson = ResponseEnvelope<CreditCardData>;
