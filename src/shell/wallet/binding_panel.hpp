#pragma once

#include <string>

#include "foundation/events/event_args.hpp"
#include "shell/wallet/sub_panel.hpp"
#include "ui/widgets/button.hpp"

namespace lumaloo {

/// Binds a second WeChat account, which then receives the payouts in place of the login's.
class WxChangeBindPageScript : public SubPanel {
public:
    /// Asks the server who is paid now, and shows it.
    Task<> Show();
    /// The bind button: has the phone authorise an account, at most once in five minutes.
    void SendWxCode();
    Task<> SendBind(std::string wxCode);

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BindWxCodeByFenShenCallBack(const EventArgs& objs);
    void ShowPayee(std::string line) const { SetLabelAt(Object(), "bindWxText", std::move(line)); }

    Ref<Button> bindWx_;
    Ref<Button> lxKf_;
    /// As of the last `Show`.
    bool isBind_ = false;
};

}  // namespace lumaloo
