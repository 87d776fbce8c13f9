#pragma once

#include "Prelude.h"
#include "core/widgets/LiftedElements.h"

namespace game {

struct Tutorial;

/// One step of a screen's walkthrough: what it lifts above the overlay, where it points, what it says, and what
/// it waits for. Every field may be left out.
struct TutorialStepData {
    std::vector<Ref<Object>> TutorialObjects;
    std::function<bool()> NextStepCondition;
    /// A walkthrough taken at the end of the step while its condition holds.
    std::shared_ptr<struct ConditionalTutorial> ConditionalTutorial;
    float Delay = 0;
    Action OnStepComplete;
    Ref<Object> ArrowTarget;
    Vec2 ArrowOffset{0};
    float ArrowRotation = 0;
    Ref<Object> HandTarget;
    Vec2 HandOffset{0};
    float HandRotation = 0;
    Ref<Object> PanelTarget;
    Vec2 PanelOffset{0};
    std::string PanelText;
    float PanelWidth = 600;
};

struct Tutorial {
    std::vector<TutorialStepData> TutorialStepDatas;
    Action OnTutorialComplete;
};

struct ConditionalTutorial {
    std::function<bool()> Condition;
    Tutorial Tutorial;
};

/// The overlay on top of every screen through which other features walk the player along, step by step.
class TutorialPanel : public Component {
public:
    /// Returns at once; the walkthrough runs over the following frames.
    void ShowUITutorial(Tutorial tutorial);
    void HideAll();

    Ref<Object> tutorialObjectsParent;
    Ref<Object> arrow;
    Ref<Object> hand;
    Ref<Object> panel;
    Ref<ui::Text> panelText;
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> bgButton;

private:
    void OnCreate() override;
    Routine RunChain(std::vector<TutorialStepData> steps, Action onComplete);
    Routine RunStep(TutorialStepData step);
    void SetShown(bool shown);
    void Leave(const TutorialStepData& step, LiftedElements& lifted);
    void Point(const Ref<Object>& pointer, const Ref<Object>& target, Vec2 offset, float rotation);

    bool bgButtonClicked_ = false;
};

}  // namespace game
