#pragma once

#include <string>

#include "api/answers/ads.hpp"
#include "foundation/pages/page.hpp"

namespace lumaloo {

class Label;

/// The opened red packet. In edition "b" it shows the option "VideoReward", which has been paid already.
/// In edition "c" it takes "VideoCash" out of the pool, in the way that "videopointP" names.
class HongbaoReceiveController : public Page {
public:
    /// Asks for a big packet without naming a group or an amount. Nothing in play uses it.
    static Task<Maybe<S_JiLiShiPinReward>> GetAddUserCoin();

    /// Closes the page for a close button, and for no button at all.
    void OnClose(SceneObject* back);
    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void DoReopen() override { DoOpen(); }

    void ShowVideoReward();
    Task<> SettlePool();
    Task<> PayOut(int kind, int coins);
    Task<> KeepSaving(int kind);
    void ShowLines(std::string title, std::string amount);
    void ShowAmount(int coins);
    void ShowFailure();
    bool AreIntegers(std::initializer_list<std::string_view> optionKeys) const;

    Ref<Label> superhbValue_;
    Ref<Label> hbValue_;
    /// The coins and confetti of a packet that has paid, and the sad lamb of one that has not.
    Ref<SceneObject> cheer_;
    Ref<SceneObject> regret_;
    /// Says that the coins are in the wallet, so it shows only where some were.
    Ref<SceneObject> paidNote_;

    int videoPoint_ = 0;
};

}  // namespace lumaloo
