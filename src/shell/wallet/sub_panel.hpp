#pragma once

#include <string>
#include <string_view>

#include "engine/scene/binder.hpp"

namespace lumaloo {

/// A panel over a wallet page. It is opened by showing its object, and closes by hiding it.
class SubPanel : public Component {
public:
    void OnClose() { Object().SetActive(false); }
    void CloseOnClick() { OnClose(); }

    void Bind(Binder& bind) override;
};

/// On a button of a wallet page: a click shows the sub-panel that the template names.
class OpensPanel : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::string panel_;
};

/// The reminder of a waiting payout, which leads to the withdrawal page.
class ToTiXianPageScript : public SubPanel {
public:
    void EnterTiXian();

    void Bind(Binder& bind) override;
};

/// Writes a text that came from the server, and so has no colour codes, into the label at a path.
void SetLabelAt(const SceneObject& parent, std::string_view path, std::string text);

}  // namespace lumaloo
