#pragma once

#include <QList>
#include <QString>
#include <optional>

/// Something that the shop sells for money.
struct Product {
    const char* id = "";
    /// What is charged, in US dollars.
    int dollars = 0;
    /// What is granted.
    int coins = 0;
    bool removesAds = false;

    /// The price label, unless the configuration gives one.
    QString fallbackLabel() const { return QString("$%1.00").arg(dollars); }
};

/// An unknown id gives a product that costs nothing and grants nothing.
Product productOf(const QString& id);

struct CustomProduct {
    QString id;
    QString title;
    QString description;
    /// The price label. It changes nothing about what is charged.
    QString price;
    float price_value = 0;

    static void fields(auto& self, auto& field) {
        field("id", self.id);
        field("title", self.title);
        field("description", self.description);
        field("price", self.price);
        field("price_value", self.price_value);
    }
};

/// The content of assets/CustomPaymentConfig.json.
struct CustomPaymentConfig {
    QString payment_server_url;
    std::optional<QList<CustomProduct>> products;

    static void fields(auto& self, auto& field) {
        field("payment_server_url", self.payment_server_url);
        field("products", self.products);
    }
};
