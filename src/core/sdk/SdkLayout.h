#pragma once

#include "Prelude.h"

namespace game {

class InfoSheet;

/// The SDK's core with its help, mail and privacy screens. It needs nothing but the device.
void InstallPublisherSdk();

/// At the foot of `parent`, in a build that has one.
void BuildStudioLogo(ui::Node parent);

Ref<InfoSheet> BuildInfoSheet(std::string title);
void BuildInfoSection(ui::Node content, const std::string& heading, const std::string& text);

}  // namespace game
