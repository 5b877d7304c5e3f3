#pragma once

/// Keeps the shop to one purchase at a time. A payment request, a payment page and an order check
/// each hold one, so the shop is free again however the last of them ends.
class ShopLock {
public:
    ShopLock() { change(+1); }
    ShopLock(const ShopLock&) = delete;
    ~ShopLock() { change(-1); }

private:
    static void change(int by);
};
