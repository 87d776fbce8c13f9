/*
 * Pins down how records that list their fields with JSON_FIELDS are read from JSON and written
 * back. Coach gathers many kinds of field in one record, and most tests read a text into it, then
 * compare single fields or the text written again. The rest cover defaults, the letter case of
 * names, error messages and values that JSON has no form for.
 */
#include <gmock/gmock.h>

#include "Prelude.h"
#include "platform/Device.h"
#include "platform/json/Records.h"

namespace game {
namespace {

// Written as its number, so Light is 0 in the texts below and Dark is 1.
enum class Shade { None = -1, Light, Dark };

struct Seat {
    Shade shade = Shade::None;
    unsigned count = 3;
    JSON_FIELDS(shade, count)
};

struct Vehicle {
    std::string name = "bus";
    JSON_FIELDS(name)
};

// The base's fields are written first. The driver's default {Dark, 1} differs on purpose from a
// Seat's own {None, 3}, and seats starts with one element, so tests can tell a field's default
// from its type's.
struct Coach : Vehicle {
    bool open = false;
    int number = 0;
    int64_t built = 0;
    uint64_t serial = 0;
    float speed = 1;
    double price = 0;
    Vec3 position{0};
    Color paint;
    Seat driver{Shade::Dark, 1};
    std::vector<Seat> seats{Seat{}};
    std::vector<Vec2Int> stops;
    std::map<std::string, int> fares;
    std::optional<Seat> guide;
    std::shared_ptr<Seat> spare;
    JSON_FIELDS_WITH_BASE(Vehicle, open, number, built, serial, speed, price, position, paint, driver, seats, stops,
                          fares, guide, spare)
};

TEST(Json, EveryKindOfFieldSurvivesReadingAndWriting) {
    // The output must match this byte for byte, so the fields stand in declared order. The built
    // value is one past 2^53, which a double cannot hold, and serial is the largest 64-bit number.
    // 56.9 has to be written as the shortest text of its float, not with the digits a double would
    // show.
    const std::string text =
        R"({"name":"é\"\n","open":true,"number":-7,"built":-9007199254740993,"serial":18446744073709551615,)"
        R"("speed":0.1,"price":1.99,"position":{"x":0.0,"y":56.9,"z":-38.6},"paint":{"r":0.5,"g":0.0,"b":1.0,"a":1.0},)"
        R"("driver":{"shade":0,"count":2},"seats":[{"shade":-1,"count":4},{"shade":1,"count":5}],)"
        R"("stops":[{"x":1,"y":2}],"fares":{"adult":2,"child":1},"guide":{"shade":1,"count":0},"spare":null})";
    const auto coach = FromJson<Coach>(text);
    EXPECT_EQ(coach.position.y, 56.9f);
    EXPECT_EQ(coach.seats.at(1).shade, Shade::Dark);
    EXPECT_EQ(ToJson(coach), text);
}

TEST(Json, AbsentNullAndUnknownFieldsLeaveTheDefaults) {
    Coach defaults;
    defaults.speed = 9;
    defaults.spare = std::make_shared<Seat>(Seat{Shade::Light, 8});
    // "Speed" differs in case and so counts as unknown; 4.0 is accepted as whole; the driver keeps
    // Dark from its field's default; the empty list replaces the default seat.
    const auto coach = FromJson(
        R"({"name": null, "Speed": 2, "number": 4.0, "driver": {"count": 2}, "seats": [], "spare": {"count": 6}})",
        defaults);

    EXPECT_EQ(coach.name, "bus");
    EXPECT_EQ(coach.speed, 9);
    EXPECT_EQ(coach.number, 4);
    EXPECT_EQ(coach.driver.shade, Shade::Dark);
    EXPECT_TRUE(coach.seats.empty());
    EXPECT_FALSE(coach.guide);
    EXPECT_EQ(ToJson(coach.spare), R"({"shade":0,"count":6})");
    // Copying the defaults copies the pointer too, so reading a spare must not write through it:
    // the result has 6, this one still 8.
    EXPECT_EQ(defaults.spare->count, 8u);
}

// Answers of other services are read whatever the letter case of their names, down to nested records; a member of
// the exact name wins wherever it stands, map keys stay as sent, and other reads keep to the exact names.
TEST(Json, AnyCaseKeysFindFieldsByTheirLettersAndTheExactNameWins) {
    const Json answer =
        Json::Parse(R"({"SPEED": 2, "Number": 4, "number": 5, "Driver": {"COUNT": 7},)"
                    R"( "Seats": [{"Shade": 1}], "Fares": {"Adult": 3}, "Name": "coach", "name": "bus"})");
    Coach coach;
    ReadJson(answer, coach, JsonKeys::AnyCase);
    EXPECT_EQ(coach.speed, 2);
    EXPECT_EQ(coach.number, 5);
    EXPECT_EQ(coach.name, "bus");
    EXPECT_EQ(coach.driver.count, 7u);
    EXPECT_EQ(coach.seats.at(0).shade, Shade::Dark);
    EXPECT_EQ(coach.fares, (std::map<std::string, int>{{"Adult", 3}}));
    EXPECT_EQ(answer.AnyCase("DRIVER")["COUNT"], Json(7));
    EXPECT_EQ(answer.AnyCase("number"), Json(5));

    Coach exact;
    ReadJson(answer, exact);
    EXPECT_EQ(exact.speed, 1) << "an exact read after an any-case one";
    EXPECT_EQ(exact.number, 5);
}

TEST(Json, LeavingDefaultsOutLosesNothing) {
    EXPECT_EQ(ToJson(Coach(), JsonDefaults::Omit), "{}");

    Coach coach;
    coach.driver = Seat();  // A seat's own defaults, but not those of this field.
    // An element is compared with a plain Seat, so the first becomes {} and the second drops its
    // count of 3. The driver is written in full: as {} it would be read back as {Dark, 1}. An
    // empty guide object still says that there is a guide.
    coach.seats = {Seat(), {Shade::Dark}};
    coach.guide = Seat();
    const std::string text = ToJson(coach, JsonDefaults::Omit);
    EXPECT_EQ(text, R"({"driver":{"shade":-1,"count":3},"seats":[{},{"shade":1}],"guide":{}})");
    EXPECT_EQ(ToJson(FromJson<Coach>(text)), ToJson(coach));
}

TEST(Json, BadInputThrowsOneErrorThatNamesThePlace) {
    // The place is a path of names and indexes joined by dots, as in seats.1.count. The numbers
    // lie just outside or far beyond their types: 2147483648 is one more than an int holds. The
    // long row of brackets must end in an error, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON"},
        {"{} trailing", "not valid JSON"},
        {R"({"price": 1e999})", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"name": 5})", "name: expected a text"},
        {R"({"open": 1})", "open: expected true or false"},
        {R"({"number": 1.5})", "number: expected a whole number"},
        {R"({"number": 2147483648})", "number: 2147483648 is out of range"},
        {R"({"built": 9223372036854775808})", "out of range"},
        {R"({"built": 1e30})", "out of range"},
        {R"({"speed": 1e39})", "out of range"},
        {R"({"seats": [{}, {"count": -1}]})", "seats.1.count: -1 is out of range"},
        {R"({"fares": {"adult": "2"}})", "fares.adult: expected a whole number"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Coach>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)))
            << text.substr(0, 60);
    }
}

TEST(Json, WhatJsonCannotHoldIsStillWrittenAsJson) {
    // NaN becomes null, and a byte that is not UTF-8 becomes the replacement character.
    const Json awkward = Json::Array{std::nanf(""), "\xff"};
    EXPECT_EQ(Json::Parse(awkward.Dump()), Json(Json::Array{nullptr, "\uFFFD"}));
}

TEST(Json, RemoteValuesAreHandedOnAsText) {
    // Texts lose their quotes, a null is left out, and a nested value stays compact JSON.
    EXPECT_EQ(ParseTextTable(R"({"text": "a b", "int": 500, "real": 0.25, "flag": true, "no": null, "r": {"A": [1]}})"),
              (TextTable{{"text", "a b"}, {"int", "500"}, {"real", "0.25"}, {"flag", "true"}, {"r", R"({"A":[1]})"}}));
}

}  // namespace
}  // namespace game
