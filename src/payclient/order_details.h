#pragma once

#include <QString>
#include <optional>

// What the service says about the payer of an order. The client reads none of it.

struct Name {
    QString full_name;

    static void fields(auto& self, auto& field) { field.lenient("full_name", self.full_name); }
};

struct Address {
    QString postal_code;
    QString admin_area_1;
    QString admin_area_2;
    QString country_code;
    QString address_line_1;

    static void fields(auto& self, auto& field) {
        field.lenient("postal_code", self.postal_code);
        field.lenient("admin_area_1", self.admin_area_1);
        field.lenient("admin_area_2", self.admin_area_2);
        field.lenient("country_code", self.country_code);
        field.lenient("address_line_1", self.address_line_1);
    }
};

struct Shipping {
    std::optional<Name> name;
    std::optional<Address> address;

    static void fields(auto& self, auto& field) {
        field.lenient("name", self.name);
        field.lenient("address", self.address);
    }
};

struct PayerName {
    QString surname;
    QString given_name;

    static void fields(auto& self, auto& field) {
        field.lenient("surname", self.surname);
        field.lenient("given_name", self.given_name);
    }
};

struct PayerAddress {
    QString country_code;

    static void fields(auto& self, auto& field) {
        field.lenient("country_code", self.country_code);
    }
};

struct PaypalPayer {
    std::optional<PayerName> name;
    std::optional<PayerAddress> address;
    QString payer_id;
    QString email_address;

    static void fields(auto& self, auto& field) {
        field.lenient("name", self.name);
        field.lenient("address", self.address);
        field.lenient("payer_id", self.payer_id);
        field.lenient("email_address", self.email_address);
    }
};

struct AppData {
    std::optional<Shipping> shipping;
    std::optional<PaypalPayer> paypal_payer;

    static void fields(auto& self, auto& field) {
        field.lenient("shipping", self.shipping);
        field.lenient("paypal_payer", self.paypal_payer);
    }
};

struct Ip2City {
    QString zip;
    QString city;
    QString state;
    QString country;

    static void fields(auto& self, auto& field) {
        field.lenient("zip", self.zip);
        field.lenient("city", self.city);
        field.lenient("state", self.state);
        field.lenient("country", self.country);
    }
};

struct CheckOrderRemark {
    std::optional<Ip2City> ip2_city;
    QString ip_geo_city;
    QString account_type;
    QString ip_geo_region;
    int ip_geo_status = 0;
    QString ip_geo_vendor;
    QString kyc_max_level;
    int has_inner_risk = 0;
    QString ip_geo_country;
    QString ip_geo_err_msg;
    int inner_risk_pass = 0;
    QString ip_geo_timestamp;
    int paypal_account_id = 0;

    static void fields(auto& self, auto& field) {
        field.lenient("ip2_city", self.ip2_city);
        field.lenient("ip_geo_city", self.ip_geo_city);
        field.lenient("account_type", self.account_type);
        field.lenient("ip_geo_region", self.ip_geo_region);
        field.lenient("ip_geo_status", self.ip_geo_status);
        field.lenient("ip_geo_vendor", self.ip_geo_vendor);
        field.lenient("kyc_max_level", self.kyc_max_level);
        field.lenient("has_inner_risk", self.has_inner_risk);
        field.lenient("ip_geo_country", self.ip_geo_country);
        field.lenient("ip_geo_err_msg", self.ip_geo_err_msg);
        field.lenient("inner_risk_pass", self.inner_risk_pass);
        field.lenient("ip_geo_timestamp", self.ip_geo_timestamp);
        field.lenient("paypal_account_id", self.paypal_account_id);
    }
};
