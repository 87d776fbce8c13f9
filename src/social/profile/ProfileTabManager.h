#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"
#include "social/profile/ProfileStatType.h"

namespace game {

/// The statistic's name, as the tab's configuration lists it.
std::string_view NameOf(ProfileStatType type);
/// The statistic of that name, if any.
std::optional<ProfileStatType> ReadProfileStatType(std::string_view name);

/// Whether the profile button opens the tab, and the rows that the tab shows, in order.
struct ProfileTabConfig {
    bool IsActive = false;
    std::vector<std::string> ActiveStats = ProfileStatNames();
    JSON_FIELDS(IsActive, ActiveStats)
};

/// One row of the tab: its statistic, its icon and the name it shows.
struct ProfileTabStatProperties {
    ProfileStatType Type;
    std::string Icon;
    std::string Name;
};

/// The layout's rows, one for each statistic.
const std::vector<ProfileTabStatProperties>& ProfileTabStatRows();

/// The player's lifetime statistics, counted all the time from the hub whatever the tab's configuration, and the
/// profile tab that shows them, which the profile button opens.
class ProfileTabManager : public Component {
public:
    void ShowPanel();
    void HidePanel();
    void OnUpdateProfileStat(ProfileStatType type, float value);
    /// The figures that a won level moves, from the counts that the completion flow has just stored.
    void OnLevelWinCounted(bool isFirstTry);
    void SetValueFromType(ProfileStatType type, float value);
    float GetValueFromType(ProfileStatType type) const;
    bool IsTabActive() const { return config_.IsActive; }

    // Built by the layout.
    Ref<Object> panel;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> editButton;
    Ref<ui::Image> avatar;
    Ref<ui::Text> nameText;
    Ref<ui::Text> levelText;
    Ref<ui::Text> installText;
    /// The parent of the rows.
    ui::Node rows;
    /// Builds one row under `rows`; returns its value text.
    std::function<Ref<ui::Text>(const ProfileTabStatProperties&)> buildRow;

private:
    void OnCreate() override;
    void Start() override;
    void Refresh();

    struct Row {
        ProfileStatType type;
        Ref<ui::Text> value;
    };
    ProfileTabConfig config_;
    std::vector<Row> rows_;
    /// Passengers seated in the level being played; they count once it is won.
    int seatedInLevel_ = 0;
};

}  // namespace game
