/*
 * Checks the country code lookup against a table of codes in mixed case, and a failure prints the
 * code it concerns.
 */
#include <gtest/gtest.h>

#include "social/leaderboard/CountryNames.h"

namespace game {
namespace {

TEST(CountryNamesTest, ACodeInAnyCaseGivesItsEnglishNameAndAnUnknownOneComesBackInCapitals) {
    // "usa" matches no two-letter code, so it only gains capitals; an empty code stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"US", "United States"}, {"gb", "United Kingdom"},
        {"tR", "T\u00fcrkiye"},  {"TR", "T\u00fcrkiye"},
        {"br", "Brazil"},        {"zz", "ZZ"},
        {"usa", "USA"},          {"", ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(ConvertCountryCodeToName(code), name) << code;
}

}  // namespace
}  // namespace game
