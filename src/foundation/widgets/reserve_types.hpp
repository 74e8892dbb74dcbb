#pragma once

#include <map>
#include <string>

#include "engine/scene/component.hpp"

// Small types that are kept in reserve; nothing in the game uses them.
namespace lumaloo {

/// A component that does nothing, to start a new one from.
class NewBehaviourScript : public Component {};

struct GameModel {};

/// The layout of a picture advertisement: its picture, its three buttons and its view.
struct Test {
    std::string picId, picFileName, picViewName;
    std::string closeBtnName, closeBtnPos, closeBtnScale, closeBtnOtherInfo;
    std::string skipBtnName, skipBtnPos, skipBtnScale, skipBtnOtherInfo;
    std::string shutDownBtnName, shutDownDelayTime, shutDownOtherInfo;
    std::string adViewName, adViewPos, adViewScale, adStartPoint, adOtherInfo;
};

/// The limits that an editor would offer for a range.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

/// Values under two keys: `table[first][second]`.
template <class FirstKey, class SecondKey, class Value>
class MultiKeyDictionary {
public:
    /// A new first key gets an empty map.
    std::map<SecondKey, Value>& operator[](const FirstKey& first) { return maps_[first]; }

    bool ContainsKey(const FirstKey& first, const SecondKey& second) const {
        const auto inner = maps_.find(first);
        return inner != maps_.end() && inner->second.contains(second);
    }

private:
    std::map<FirstKey, std::map<SecondKey, Value>> maps_;
};

}  // namespace lumaloo
