#pragma once

#include <functional>
#include <string>

namespace lumaloo {

/// The shop's way to a real-money purchase through the store platform.
class SDKObjecty {
public:
    /// Fills the local save's product list. Until then no shop tab has a product.
    static void Init();
    /// The store's name for the product of a shop tab; empty when it has none.
    static std::string ProductIdOf(int tabid);

    /// Asks the store for the product of a shop tab, and grants nothing itself. When the store reports
    /// success, `onBuySuccess` gets the tab id. It is kept until the next purchase, so it should hold
    /// a page by `Ref` only.
    static void buyProduct(int tabid, std::function<void(int tabid)> onBuySuccess);
};

}  // namespace lumaloo
