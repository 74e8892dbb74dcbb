#pragma once

#include "device/phone.hpp"

namespace lumaloo {

/// Device facts, the clipboard, sharing, the album and the installer.
void DefineToolsClass(Phone& phone);
/// Permissions, and the simulated WeChat sheets.
void DefineActivityClass(Phone& phone);
/// The plug-in manager, with a simulated store behind it.
void DefineStoreClass(Phone& phone);

/// The rewarded video, with its stock and the values of each close.
void DefineRewardAdClass(Phone& phone);
/// The banner, the feed, the interstitial and the splash.
void DefineDisplayAdClasses(Phone& phone);

/// The tools class and the activity can show the user agreement and the privacy policy.
void DefineAgreementDialogs(JavaClass& javaClass);

inline void DefineClasses(Phone& phone) {
    DefineToolsClass(phone);
    DefineActivityClass(phone);
    DefineStoreClass(phone);
    DefineRewardAdClass(phone);
    DefineDisplayAdClasses(phone);
}

}  // namespace lumaloo
