#pragma once

#include <cstdint>

#include "engine/scene/scene.hpp"
#include "native/ads/welfare.hpp"

namespace lumaloo {

class Sprite;

/// The spinning ring of the main screen: a red packet that charges between two videos, and opens when it
/// is full. It also carries the coin count that the main screen shows.
class ZQQHongBaoScript : public SoleComponent<ZQQHongBaoScript>, public RingCharge {
public:
    /// Both begin a new charge from the stored daily counter, unless that is used up or missing.
    void SetLoginFinishedComplete() { Restart(); }
    void SetPlayVideoComplete() { Restart(); }

    void Show() { zqqGo_->SetActive(true); }
    void Hide() { zqqGo_->SetActive(false); }

    float RingFill() const override;
    void Bind(Binder& bind) override;

    /// The ring runs. The end of every login sets this.
    bool isStartHbZqq = false;
    /// The main screen shows the coins.
    bool isHongBao = true;
    int64_t hongbaoValue = 0;

private:
    void OnAttach() override;
    void OnFrame(float deltaSeconds) override;
    Task<> Charge();
    void Restart();
    void ShowCounter();
    Task<> ZQQHongBao();

    Ref<SceneObject> zqqGo_;
    Ref<Sprite> zqqHb_;
    Ref<SceneObject> readyMark_;

    // In seconds: a whole charge, and what is left of this one.
    int zqqCDDefault_ = 60;
    float zqqHbCD_ = 60;
};

}  // namespace lumaloo
