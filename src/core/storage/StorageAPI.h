/*
 * Declares the component that offers float, int and text storage to the rest of the game. OnCreate
 * publishes it as the IStorageAPI service, and the save record it owns is loaded at the same time.
 */
#pragma once

#include "Prelude.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/OrvantheStorageSaveData.h"

namespace game {

/// Sends the keys of the save record through it, and all others straight to the preference store.
class StorageAPI : public Component, public IStorageAPI {
public:
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    // Asks the preference store directly, for the record's keys too.
    bool HasKey(const std::string& key) const override;
    void ResetStorage() override;
    void SetLevelSeenCountSource(std::function<std::string()> text) override;

protected:
    void OnCreate() override;

private:
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;
    // Needs no template, as the variant carries its type: a float 1 and an int 1 under one key can
    // go to different places.
    void Set(const std::string& key, Preferences::Value value);

    OrvantheStorageSaveData model_;
};

}  // namespace game
