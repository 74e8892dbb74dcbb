#pragma once

#include <string>

// clang-format off
/// Every message that travels by itself, with the number that names it on the wire. The constants, the
/// enumeration, the names and the decoding all follow from this list.
#define ALL_OPCODES(OPCODE) \
    OPCODE(ErrorMessage, 10000) \
    OPCODE(CSLoginTcp, 20000) \
    OPCODE(SCLoginTcp, 20001) \
    OPCODE(GSRegisterTcp, 20002) \
    OPCODE(SGRegisterTcp, 20003) \
    OPCODE(CSCheckVersion, 20004) \
    OPCODE(SCCheckVersion, 20005) \
    OPCODE(CSLogin, 20006) \
    OPCODE(SCLogin, 20007) \
    OPCODE(CSGenerateName, 20008) \
    OPCODE(SCGenerateName, 20009) \
    OPCODE(CSBeginGame, 20010) \
    OPCODE(SCBeginGame, 20011) \
    OPCODE(CSSyncInstData, 20012) \
    OPCODE(SCSyncInstData, 20013) \
    OPCODE(CSLastInteration, 20014) \
    OPCODE(SCLastInteration, 20015) \
    OPCODE(CSUpdateEveryDayData, 20016) \
    OPCODE(SCUpdateEveryDayData, 20017) \
    OPCODE(CSUpdateTickData, 20018) \
    OPCODE(SCUpdateTickData, 20019) \
    OPCODE(CSGetTopLevel, 20020) \
    OPCODE(SCGetTopLevel, 20021) \
    OPCODE(CSGetPayItemData, 20022) \
    OPCODE(SCGetPayItemData, 20023) \
    OPCODE(CSGetOtherPlayerData, 20024) \
    OPCODE(SCGetOtherPlayerData, 20025) \
    OPCODE(CSGetCodeMail, 20026) \
    OPCODE(SCGetCodeMail, 20027) \
    OPCODE(CSGuideUnitDone, 20028) \
    OPCODE(SCGuideUnitDone, 20029) \
    OPCODE(CSGuideStepChange, 20030) \
    OPCODE(SCGuideStepChange, 20031) \
    OPCODE(CSCheckPay, 20032) \
    OPCODE(SCCheckPay, 20033) \
    OPCODE(CSGetPvpRank, 20034) \
    OPCODE(SCGetPvpRank, 20035) \
    OPCODE(CSPvpStartBattle, 20036) \
    OPCODE(SCPvpStartBattle, 20037) \
    OPCODE(CSPvpEndBattle, 20038) \
    OPCODE(SCPvpEndBattle, 20039) \
    OPCODE(CSOneKeyEquipEquip, 20040) \
    OPCODE(CSChatGet, 20041) \
    OPCODE(CSChatSend, 20042) \
    OPCODE(SCChatGet, 20043) \
    OPCODE(CSMenpaiBossGet, 20044) \
    OPCODE(CSMenpaiBossRankStartBattle, 20045) \
    OPCODE(SCMenpaiBossGet, 20046) \
    OPCODE(CSMenpaiBossRankGet, 20047) \
    OPCODE(SCMenpaiBossRankGet, 20048) \
    OPCODE(CSResetMenpaiBossCoolDown, 20049) \
    OPCODE(SCResetMenpaiBossCoolDown, 20050) \
    OPCODE(CSGetMenpaiDamageReward, 20051) \
    OPCODE(SCGetMenpaiDamageReward, 20052) \
    OPCODE(CSBuyMenpaiBossCount, 20053) \
    OPCODE(SCBuyMenpaiBossCount, 20054) \
    OPCODE(CSStartBattle, 20055) \
    OPCODE(SCStartBattle, 20056) \
    OPCODE(CSKaKa, 20057) \
    OPCODE(CSPayReward, 20058) \
    OPCODE(CSYaMieDie, 20059) \
    OPCODE(CSJubao, 20060) \
    OPCODE(CSKuafuBossGet, 20061) \
    OPCODE(CSKuafuBossRankStartBattle, 20062) \
    OPCODE(SCKuafuBossGet, 20063) \
    OPCODE(CSKuafuBossRankGet, 20064) \
    OPCODE(SCKuafuBossRankGet, 20065) \
    OPCODE(CSResetKuafuBossCoolDown, 20066) \
    OPCODE(SCResetKuafuBossCoolDown, 20067) \
    OPCODE(CSGetKuafuBossDamageReward, 20068) \
    OPCODE(SCGetKuafuBossDamageReward, 20069) \
    OPCODE(CSBuyKuafuBossCount, 20070) \
    OPCODE(SCBuyKuafuBossCount, 20071) \
    OPCODE(CSRandomTask, 20072) \
    OPCODE(SCRandomTask, 20073) \
    OPCODE(CSActivityBossStartBattle, 20074) \
    OPCODE(SCActivityBossGet, 20075) \
    OPCODE(CSActivityBossGet, 20076) \
    OPCODE(CSPvpNewStartBattle, 20077) \
    OPCODE(SCPvpNewStartBattle, 20078) \
    OPCODE(CSGetPvpNewRank, 20079) \
    OPCODE(SCGetPvpNewRank, 20080) \
    OPCODE(CSGetPlayerLiveRecord, 20081) \
    OPCODE(SCGetPlayerLiveRecord, 20082) \
    OPCODE(CSGetAllTeamInfo, 20083) \
    OPCODE(SCGetAllTeamInfo, 20084) \
    OPCODE(CSGetTeamInfo, 20085) \
    OPCODE(SCGetTeamInfo, 20086) \
    OPCODE(CSCreateTeam, 20087) \
    OPCODE(CSChangeTeam, 20088) \
    OPCODE(CSEnterTeam, 20089) \
    OPCODE(CSExitTeam, 20090) \
    OPCODE(CSTeamReadyBattle, 20091) \
    OPCODE(CSStartTeamBattle, 20092) \
    OPCODE(SCStartTeamBattle, 20093) \
    OPCODE(CSChangeTeamPos, 20094) \
    OPCODE(CSGetSearchTeamInfo, 20095) \
    OPCODE(CSGetFriendInfo, 20096) \
    OPCODE(SCGetFriendInfo, 20097) \
    OPCODE(CSGetPushPlayerInfo, 20098) \
    OPCODE(SCGetPushPlayerInfo, 20099) \
    OPCODE(CSGetSearchFriendInfo, 20100) \
    OPCODE(CSShenqingFriend, 20101) \
    OPCODE(CSApplyFriend, 20102) \
    OPCODE(CSSendGiftFriend, 20103) \
    OPCODE(CSChangeFriendGift, 20104) \
    OPCODE(SCChangeFriendGift, 20105) \
    OPCODE(CSGetZuzhiInfo, 20106) \
    OPCODE(SCGetZuzhiInfo, 20107) \
    OPCODE(CSCreateZuzhi, 20108) \
    OPCODE(CSChangeZuzhi, 20109) \
    OPCODE(CSEnterZuzhi, 20110) \
    OPCODE(CSExitZuzhi, 20111) \
    OPCODE(CSFinishAds, 20112) \
    OPCODE(SCFinishAds, 20113)
// clang-format on

namespace lumaloo {

/// Each opcode as a number, named after the message that it carries.
struct OpDefine {
#define OPCODE_CONSTANT(Name, number) static constexpr int Name = number;
    ALL_OPCODES(OPCODE_CONSTANT)
#undef OPCODE_CONSTANT
};

#define OPCODE_ENUMERATOR(Name, number) Name = (number),
enum class OpDefineEnum { ALL_OPCODES(OPCODE_ENUMERATOR) END };
#undef OPCODE_ENUMERATOR

/// For the log. A number that is no opcode is given in decimal.
std::string OpcodeName(int opcode);

}  // namespace lumaloo
