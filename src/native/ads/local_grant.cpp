/*
 * Adds both amounts of a grant to the local save, then shows a single popup that names them after
 * the caller's prefix.
 */
#include "native/ads/local_grant.hpp"

#include <fmt/core.h>

#include "foundation/boxes/box_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {

void LocalGrant::Give(std::string_view noticePrefix) const {
    LocalDataBase::Instance().AddDataNum(DataType::power, stamina);
    LocalDataBase::Instance().AddDataNum(DataType::zhuanshi, diamonds);
    BoxManager::Instance().ShowPopupMessage(
        fmt::format("{}获得体力+{}，钻石+{}", noticePrefix, stamina, diamonds));
}

}  // namespace lumaloo
