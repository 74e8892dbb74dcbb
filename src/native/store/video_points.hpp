#pragma once

#include <string_view>

#include "engine/scene/scene.hpp"

namespace lumaloo {

/// Names the places in the game at which a video is offered.
class VideoPointMgr : public SoleComponent<VideoPointMgr> {
public:
    struct VideoPoint {
        std::string_view text;
        bool isGetReward;
    };

    static constexpr bool IsComboPoint(int point) {
        return point >= kFirstComboPoint && point <= kLastComboPoint;
    }

    static constexpr VideoPoint GetVideoPointString(int point) {
        if (IsComboPoint(point)) return {"lianjihongbao", true};
        switch (point) {
            case 1001: return {"qipao", true};
            case 1002: return {"tixian", false};
            case 1003: return {"jiangli", true};
            case 3001: return {"gameProp1", false};
            default: return {"0", false};
        }
    }

private:
    // The points of the red packets for combos.
    static constexpr int kFirstComboPoint = 10001;
    static constexpr int kLastComboPoint = 19999;
};

}  // namespace lumaloo
