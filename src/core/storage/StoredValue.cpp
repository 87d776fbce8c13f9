#include "core/storage/StoredValue.h"

#include "platform/Device.h"

namespace game {

int ReadStored(std::string_view key, int fallback) {
    return Device::Current().Prefs().GetInt(key, fallback);
}

bool ReadStored(std::string_view key, bool fallback) {
    return ReadStored(key, int(fallback)) == 1;
}

DateTime ReadStored(std::string_view key, DateTime fallback) {
    return DateTime::Parse(ReadStored(key, std::string())).value_or(fallback);
}

std::string ReadStored(std::string_view key, const std::string& fallback) {
    return Device::Current().Prefs().GetString(key, fallback);
}

void WriteStored(std::string_view key, int value) {
    Device::Current().Prefs().SetInt(key, value);
}

void WriteStored(std::string_view key, bool value) {
    WriteStored(key, int(value));
}

void WriteStored(std::string_view key, DateTime value) {
    WriteStored(key, value.ToString());
}

void WriteStored(std::string_view key, const std::string& value) {
    Device::Current().Prefs().SetString(key, value);
}

void CommitStored() {
    Device::Current().Prefs().Commit();
}

}  // namespace game
