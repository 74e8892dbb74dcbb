#pragma once

#include "device/phone.hpp"

namespace lumaloo {

/// Device facts, the clipboard, sharing, the album and the installer.
void DefineToolsClass(Phone& phone);
/// Permissions, and the simulated WeChat sheets.
void DefineActivityClass(Phone& phone);
/// The plug-in manager, with a simulated store behind it.
void DefineStoreClass(Phone& phone);

/// Both of those classes can show the user agreement and the privacy policy.
void DefineAgreementDialogs(JavaClass& javaClass);

inline void DefineClasses(Phone& phone) {
    DefineToolsClass(phone);
    DefineActivityClass(phone);
    DefineStoreClass(phone);
}

}  // namespace lumaloo
