#pragma once

#include "engine/base/Standard.h"

namespace platform {

/// What kind of machine this is, for support mails and the back end.
struct SystemInfo {
    static SystemInfo Read();

    /// The ISO code, such as "en".
    std::string Language() const { return locale.substr(0, locale.find('_')); }

    std::string model;
    std::string processor;
    std::string operatingSystem;
    /// Such as "en_US".
    std::string locale;
};

}  // namespace platform
