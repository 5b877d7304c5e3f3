#pragma once

#include "payclient/order_details.h"
#include "payclient/payment_answers.h"

/// One order, as the order query reports it. Only its status is read.
struct CheckOrderData {
    static constexpr bool envelopeStatusIsRead = true;
    static constexpr int paid = 3;

    QString order_no;
    QString request_id;
    int app_id = 0;
    int user_id = 0;
    QString card_id;
    QString app_order_id;
    QString currency;
    QString amount;
    QString fee;
    QString net_amount;
    int status = 0;
    int is_callback = 0;
    QString pay_at;
    std::optional<AppData> app_data;
    QString app_remark;
    std::optional<CheckOrderRemark> remark;
    QString created_at;
    QString source_group;

    static void fields(auto& self, auto& field) {
        field.lenient("order_no", self.order_no);
        field.lenient("request_id", self.request_id);
        field.lenient("app_id", self.app_id);
        field.lenient("user_id", self.user_id);
        field.lenient("card_id", self.card_id);
        field.lenient("app_order_id", self.app_order_id);
        field.lenient("currency", self.currency);
        field.lenient("amount", self.amount);
        field.lenient("fee", self.fee);
        field.lenient("net_amount", self.net_amount);
        field("status", self.status);
        field.lenient("is_callback", self.is_callback);
        field.lenient("pay_at", self.pay_at);
        field.lenient("app_data", self.app_data);
        field.lenient("app_remark", self.app_remark);
        field.lenient("remark", self.remark);
        field.lenient("created_at", self.created_at);
        field.lenient("source_group", self.source_group);
    }
};

using CheckOrderResponseData = ResponseEnvelope<CheckOrderData>;
