/*
 * Fills a label from the held login data every time its component is enabled, so a label enabled
 * before that data has come stays empty until it is enabled again.
 */
#include "shell/profile/user_labels.hpp"

#include "engine/scene/scene_object.hpp"
#include "shell/wallet/held_records.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

void SetQGroup::OnEnable() {
    Object().Get<Label>().SetPlainText(GameData::Instance().chanelInfo ? "联系客服：" + HeldServiceContact()
                                                                       : "");
}

void SetUID::OnEnable() {
    Object().Get<Label>().SetPlainText(HeldLogin() ? "UID:" + std::to_string(HeldLogin()->user_id) : "");
}

}  // namespace lumaloo
