/*
 * Describes the machine from uname and the LANG variable, reading both afresh on each call.
 */
#include "platform/desktop/SystemInfo.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace platform {
namespace {

std::string ReadLocale() {
    const char* variable = std::getenv("LANG");
    const std::string setting = variable ? variable : "";
    // "de_DE.UTF-8" gives "de_DE"; "C" or an unset variable has no underscore and gives "en_US".
    return setting.find('_') == std::string::npos ? "en_US" : setting.substr(0, setting.find_first_of(".@"));
}

}  // namespace

SystemInfo SystemInfo::Read() {
    utsname system{};
    uname(&system);
    return {.model = "Desktop",
            .processor = system.machine,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .locale = ReadLocale()};
}

}  // namespace platform
