#pragma once

#include "Prelude.h"
#include "events/world_streak/WinStreakWorldConfig.h"

namespace game {

class WinStreakController;
class WinStreakPrizeController;

/// The small bus on a chest's podium, whose roof opens to give the prizes.
class WinStreakWorldBus : public Component {
public:
    void SetChestConfig(const WinStreakChestConfig& chest);
    void SetColor(const WinStreakChestConfig& chest);
    void SetCap(const WinStreakChestConfig& chest);
    /// The offset of the colour strip's cell: 0.1 for each cell from 1 to 9, else 0.
    static float GetColorValue(int color);
    void OpenChest();
    void ShowAsOpenedChest(const WinStreakChestConfig& chest);
    void CloseChest();
    void ShowBannerInfo();
    void HideBannerInfo();
    bool IsChestOpened() const { return isChestOpened_; }

    Ref<Object> chest;
    std::vector<Ref<MeshRenderer>> painted;
    /// One per cap model; the chosen one shows.
    std::vector<Ref<Object>> caps;
    /// With the triggers "Open" and "Close".
    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
    struct Banner {
        Ref<Object> root;
        /// One for each kind of prize, in their order.
        std::vector<Ref<WorldLabel>> lines;
    };
    static constexpr size_t kMostBannerLines = 7;
    /// Makes a banner of that many lines, hidden; a chest makes the one that its prizes need when it is given them.
    std::function<Banner(int lines)> makeBanner;
    /// The colours of the strip's ten cells.
    std::vector<Color> colorStrip;

private:
    void Tint(Color color);

    Banner banner_;
    /// The banner while the chest has prizes to show on it.
    Ref<Object> shownBanner_;
    bool isChestOpened_ = false;
};

/// One numbered podium of the path; some carry a chest.
class WinStreakWorldPodium : public Component {
public:
    void SetNumber(int number);
    void SetPodiumAsPassed(bool instant);
    void ConfigurePodium(const WinStreakChestConfig& chest, int lastChestOpened, bool& isSetNextChest);
    void ShowBannerInfo();
    void HideBannerInfo();
    void OpenChest();
    /// Back to a podium not yet reached, a chest again where it had one.
    void ResetPodium();

    int indexPodium = 0;
    bool isChest = false;
    bool isNextChest = false;
    bool isReached = false;
    bool isChestBackup = false;
    std::optional<WinStreakChestConfig> chestConfig;

    Ref<WorldLabel> numberText;
    Ref<Object> plate, tick, greenTop;
    Ref<Object> playerPodiumPosition;
    Ref<WinStreakWorldBus> bus;

private:
    void ShowReached(bool reached);
};

/// The player's figure, who walks from podium to podium.
class WinStreakWorldCharacter : public Component {
public:
    void MovePassenger(Vec3 position, Action onFinish);

    /// With "Idle 1" and "Walking".
    Ref<Animator> animator;
    /// Where the camera looks from while it follows.
    Ref<Object> camPositionPlayer;
    Ref<Object> camera;

private:
    void Start() override;
};

/// Drags the world camera along the path, with momentum, and lets it be pulled only a little past the path's ends.
class CameraDrag : public Component {
public:
    Ref<Object> minZTransform, maxZTransform;
    float dragSpeed = 5;
    float returnSpeed = 5;
    float maxOutOfBounds = 2;
    float inertiaDuration = 1;
    float decelerationRate = 5;
    /// Screen pixels to world units.
    float unitsPerPixel = 0.05f;

private:
    void Update() override;
    void ApplyMovement(float dz);
    Routine ReturnToBounds(float target);

    Vec2 lastPointer_{0};
    bool isDragging_ = false;
    RoutineHandle returning_;
    float momentum_ = 0;
    float timeSinceRelease_ = 0;
    float minZ_ = 0, maxZ_ = 0;
};

/// The world's region of the scene: its podiums, the figure, the camera flights and the opening of chests.
class WinStreakWorldController : public Component {
public:
    void PrepareWorld(const WinStreakConfig& config, int playerPosition, Ref<WinStreakController> controller,
                      const std::string& eventName);
    void RenderWorld(bool onTop, int currentWinStreak, int isWithChestToOpen, bool showBlackScreen);
    void HideWorld(bool showBlackScreen);
    bool CanClose() const { return !isOpeningChest && !isPlayerWalking && !isCameraAnimation; }
    bool CheckIfCurrentStreakIsInChest(int currentWinStreak);
    void ResetProgress();
    void ClaimPrize();
    void SetPlayerPosition(int position);
    void SetNextChest();
    bool IsOpened() const { return isWinStreakWorldOpened_; }
    const std::vector<Ref<WinStreakWorldPodium>>& Podiums() const { return podiums_; }

    bool isOpeningChest = false;
    bool isPlayerWalking = false;
    bool isCameraAnimation = false;

    // The scene, filled in by its layout.
    Ref<Object> worldView;
    /// Builds the podiums of a world under `worldView`, end podium last.
    std::function<std::vector<Ref<WinStreakWorldPodium>>(const WinStreakEventConfig&, const std::string& eventName)>
        buildWorld;
    Ref<WinStreakWorldCharacter> character;
    Ref<WinStreakPrizeController> prizeController;
    Ref<Object> blackScreen;
    Ref<ui::Group> blackScreenGroup;
    Ref<ui::Button> blackScreenButton;
    Ref<Object> textTapToClaimPrizeScreen;
    Ref<CameraDrag> cameraDrag;
    Ref<ParticleSystem> lastChestConfetti;
    Ref<Object> startCharacterPosition, endCharacterPosition;
    Ref<Object> worldCamera;
    Ref<Object> camPositionEnd;
    /// What the world's interface hides and shows again.
    std::function<void(bool)> showMainInterface;
    Ref<Object> worldInterface;

private:
    void OnCreate() override;
    void Update() override;
    Routine Walk(bool onTop, int currentWinStreak, bool showBlackScreen);
    void CheckIfPassengerIsInChestPodium(const Ref<WinStreakWorldPodium>& podium);
    void RenderWinStreakWorld(bool onTop, Action onFinish);
    void ReturnToMain();
    void PlaceCameraAtPlayer();

    Ref<WinStreakController> controller_;
    const WinStreakConfig* config_ = nullptr;
    std::vector<Ref<WinStreakWorldPodium>> podiums_;
    Ref<WinStreakWorldPodium> tapped_;
    Ref<WinStreakWorldPodium> openedPodium_;
    int lastChestOpened_ = 0;
    int currentPlayerStreakPosition_ = 0;
    bool isWinStreakWorldOpened_ = false;
    bool isTheLastestChest_ = false;
};

}  // namespace game
