#include "pages.h"

namespace sandbox {
namespace {

// The empty icon keeps a browser from asking for one.
constexpr auto frame = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>Decant test payment</title>
<style>
  body { margin: 0; background: #f4f2fa; color: #26213d; font: 18px/1.4 sans-serif; }
  main { max-width: 22rem; margin: 0 auto; padding: 4.5rem 1.5rem 1.5rem; text-align: center; }
  h1 { margin: 2rem 0 0.5rem; font-size: 2rem; }
  p { margin: 0 0 2rem; }
  .notice { padding: 0.75rem; border-radius: 0.75rem; background: #ffe9a8; }
  button { width: 100%; margin-bottom: 0.75rem; padding: 0.9rem; font: inherit; color: inherit;
           background: white; border: 1px solid #b9b3d1; border-radius: 0.75rem; }
  button:focus { outline: 3px solid #a99cf0; outline-offset: 2px; }
  #pay { background: #4b3bb5; border-color: #4b3bb5; color: white; font-weight: bold; }
</style>
</head>
<body>
<main>
<p class="notice"><strong>This is a test.</strong> No money moves.</p>
%1
</main>
</body>
</html>
)";

constexpr auto checkout = R"(<h1>%1 %2</h1>
<p>%3</p>
<form method="post" action="%4/pay"><button id="pay" autofocus>Pay</button></form>
<form method="post" action="%4/cancel"><button id="cancel">Cancel</button></form>
<form method="post" action="%4/fail"><button id="fail">Fail</button></form>)";

} // namespace

QString checkoutPage(const Order& order, const QString& url) {
    const QString prompt =
        order.isPaid() ? "This order is already paid." : "Choose how this payment ends.";
    return QString(frame).arg(QString(checkout).arg(order.purchase.amount.toHtmlEscaped(),
                                                    order.purchase.currency.toHtmlEscaped(), prompt,
                                                    url.toHtmlEscaped()));
}

QString messagePage(const QString& message) {
    return QString(frame).arg("<h1>" + message.toHtmlEscaped() + "</h1>");
}

} // namespace sandbox
