#pragma once

#include "Prelude.h"

namespace game {

enum class Currency { Coins = 1, Lives, Tickets };

/// Why a balance changed: it travels in the update record alone, and no feature acts on it. The members are the shared
/// features' reasons; a feature whose folder holds all of it registers its own with `RegisterWalletUpdateReason`, and
/// this list stays as it is.
enum class WalletUpdateReason {
    undefined,
    level_completed_claim_multiplier_with_tickets,
    win_streak,
    daily_reward,
    buy_booster,
    made_iap,
    cheat,
    refill_lives,
    bomb_undo,
    failed_keep_playing,
    out_of_lives_get_life,
    purchase_skin,
    vip_regular,
    vip_claim_tickets,
    vip_claim_rv,
    purchase_boosters,
    level_completed_regular,
    level_completed_claim_multiplier_with_ads,
    add_life_with_ads,
    unlimited_lives,
    bug_fix_coins_reset,
    remote_coin_claim,
    tickets_to_coins,
    purchase_power_up,
    coin_chest,
    dynamic_quest,
    ladder_offer,
    shark_chase,
    offers,
    battle_pass_premium,
    battle_pass,
    end_game_leaderboard,
    wonder_wheel,
    weekly_leaderboard,
    weekly_task,
    multiplebus_removed,
};

/// A reason of a feature's own, after the members; the same name gives the same reason.
WalletUpdateReason RegisterWalletUpdateReason(std::string_view name);

struct WalletUpdate {
    game::Currency Currency;
    int From;
    /// As the operation computed it: below zero when an unlimited currency paid more than was stored.
    int To;
    WalletUpdateReason Reason;

    bool operator==(const WalletUpdate&) const = default;
};

/// The player's coins, lives and tickets. Every grant and payment goes through it.
class IWalletAPI {
public:
    virtual ~IWalletAPI() = default;

    virtual int GetBalance(Currency currency) const = 0;
    /// Without `updateUI` no update is raised; raise the hub's `OnUpdateCoinsUI` once the reward has been shown.
    virtual void Earn(Currency currency, int amount, WalletUpdateReason reason, bool updateUI = true) = 0;
    /// An unlimited currency always pays.
    virtual bool Spend(Currency currency, int cost, WalletUpdateReason reason) = 0;
    /// Looks at the balance alone.
    virtual bool CanAfford(Currency currency, int cost) const = 0;
    /// `Spend`, which on failure raises `OnFailedToPay` if the shop should open.
    virtual bool TrySpend(Currency currency, int value, WalletUpdateReason reason, bool openShopPanel = true) = 0;
    virtual void SetUnlimited(Currency currency, bool value) = 0;
    virtual bool IsUnlimited(Currency currency) const = 0;
    /// Applies from the balance's next change, and until the game closes.
    virtual void SetCap(Currency currency, int cap) = 0;
    /// Seeds a balance that has never been stored.
    virtual void SetDefaultValue(Currency currency, int defaultValue) = 0;

    Event<WalletUpdate> OnWalletUpdated;
    Event<Currency> OnFailedToPay;
};

}  // namespace game
