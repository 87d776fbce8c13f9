#pragma once
// Whether a developer is playing: the tools open for one, and the session-start popups follow the options page.

#include "Prelude.h"

namespace game {

/// The application id of the development build, in the build settings' "application_id".
inline constexpr std::string_view kDevelopmentApplicationId = "allaboard.dev";

class SpecialUtils {
public:
    /// The remote switch "ENABLE_DEV_TOOLS", or the development build's application id. Decided the first time it
    /// is asked and kept for the rest of the game, so a later remote change waits for the next launch.
    static bool IsDevEnabled();
};

/// The two ways in which a session-start step reads the options page's popups flag. With developer tools off (the
/// remote switch read afresh; there is no editor here) the flag is never consulted.
class SessionStartPopups {
public:
    /// A step's usual popup: it is left out only when a developer has switched popups off.
    static bool ShowUnlessSuppressed();
    /// An introduction that only a developer who asked for popups sees.
    static bool ShowDeveloperIntroduction();

    /// The options page's flag: whether, with developer tools on, the session-start popups and introductions show.
    static bool Flag();
    /// Sets the flag for this game, as start-up copies the stored one; nothing is stored.
    static void SetFlag(bool show);
};

}  // namespace game
