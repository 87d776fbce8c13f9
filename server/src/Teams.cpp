/*
 * Answers a player's team requests. `Serve` picks a handler by path; the handler reads and checks
 * the JSON fields, hands the work to the store, and passes the store's outcome to `Answer`, which
 * gives the team's JSON or throws a `Refusal`. Bad fields are thrown from the readers in the same
 * way, so a handler's return value is always a successful answer. Creating and updating share one
 * set of field checks, and those rest on the UTF-8 counting further down.
 */
#include "Teams.h"

#include <unigbrk.h>

#include "platform/text/Blank.h"

namespace social {
namespace {

/// A text field that must hold `minimum` to `maximum` characters and no control characters.
std::string CheckedText(const Json& body, const char* name, int minimum, int maximum, const std::string& what) {
    // A UTF-8 character takes at most 4 bytes, so the byte limit refuses overlong input before it
    // is counted without refusing a text of allowed length: 24 characters may fill 96 bytes.
    const std::string text = Text(body, name, static_cast<size_t>(maximum) * 4);
    const int count = CountCharacters(text);
    // This must come before the range test: with a minimum of 0, the -1 for a bad text would
    // otherwise be reported as a wrong length.
    if (count < 0) throw BadInput(what + " holds a character that is not allowed");
    if (count < minimum || count > maximum)
        throw BadInput(what + " has " + (minimum > 0 ? std::to_string(minimum) + " to " : "at most ") +
                       std::to_string(maximum) + " characters");
    return text;
}

/// The fields of a team that its creator or leader gives, checked.
TeamRecord TeamFields(const Json& body) {
    TeamRecord team;
    team.name = CheckedText(body, "teamName", 3, 24, "A team name");
    // A name of blanks would show as none in every list.
    if (int visible = 0; CountCharacters(team.name, &visible) > 0 && visible == 0)
        throw BadInput("A team name holds no visible character");
    // The minimum of 0 lets a missing or null icon through as an empty text; the description works
    // the same way.
    team.icon = CheckedText(body, "teamIcon", 0, 32, "A team icon");
    team.description = CheckedText(body, "description", 0, 200, "A team description");
    team.isPrivate = Flag(body, "isPrivate");
    // Missing, null and 0 all arrive as 0 and give the team `kMaxMembers` places. A sent 1 or a
    // negative number is refused, while 2 and 50 are both accepted.
    const int64_t places = Integer(body, "maxMemberCount");
    if (places != 0 && (places < 2 || places > TeamRoutes::kMaxMembers))
        throw BadInput("A team has 2 to " + std::to_string(TeamRoutes::kMaxMembers) + " places");
    team.maxMembers = places == 0 ? TeamRoutes::kMaxMembers : static_cast<int>(places);
    const int64_t level = Integer(body, "requiredLevel");
    // The range is tested on the 64-bit value, before the cast to `int` could cut it.
    if (level < 0 || level > 100000) throw BadInput("requiredLevel is out of range");
    team.requiredLevel = static_cast<int>(level);
    return team;
}

/// The ids that a team request names as its sender must be the player's own: nobody creates a team for another.
void CheckSender(const PlayerRecord& player, const Json& body) {
    // An id that is missing or empty passes; only one that is sent and differs from the player's
    // `userId` is refused.
    for (const char* name : {"userId", "ownerId"})
        if (const std::string id = Text(body, name, 128); !id.empty() && id != player.userId)
            throw Refusal{403, 4012, "The token belongs to another player"};
}

// Refuses an empty id as well as a missing one, so no store call from here gets an empty team id.
std::string TeamId(const Json& body) {
    const std::string id = Text(body, "teamId", 64);
    if (id.empty()) throw BadInput("teamId is missing");
    return id;
}

}  // namespace

// Decodes one code point in each pass and counts those, so a letter followed by a combining accent
// counts as two. After a -1, `visible` holds only the count up to the bad character, so test the
// result before using it.
int CountCharacters(const std::string& text, int* visible) {
    int count = 0;
    if (visible) *visible = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xc3 >> 5 is 6, so two bytes follow this
        // form. A continuation byte, 0x80 to 0xbf, matches none and gets 0.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        // Refusing length 0 also keeps the loop from standing still, and the size test keeps the
        // reads below inside the text.
        if (length == 0 || i + length > text.size()) return -1;
        // The mask drops the length bits: 0x1f for two bytes, 0x0f for three, 0x07 for four. For
        // the bytes c3 a9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xe9.
        uint32_t point = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return -1;
            point = (point << 6) | (next & 0x3f);
        }
        // Smallest code point that needs each length, indexed by length. The bytes c0 af decode to
        // 0x2f, below 0x80, so this overlong form of a slash is refused. Surrogates are refused
        // too, as UTF-8 may not encode them.
        static constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kShortest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return -1;
        // Control characters, line and paragraph separators, and the marks that turn the direction of text.
        if (point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029 ||
            (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069) || point == 0x200e ||
            point == 0x200f || point == 0x061c)
            return -1;
        if (visible && !platform::IsBlank(point)) ++*visible;
        i += length;
    }
    return count;
}

// The list is built once and lives until the program ends, so the reference stays valid. A path
// added here needs a branch in `Serve` too, or it is answered with a 404.
const std::vector<std::string>& TeamRoutes::Paths() {
    static const std::vector<std::string> paths = {"/teams",       "/team_detail", "/join_team",      "/create_team",
                                                   "/update_team", "/leave_team",  "/promote_member", "/demote_member",
                                                   "/kick_member", "/ban_member"};
    return paths;
}

Json TeamRoutes::Serve(const std::string& path, const PlayerRecord& player, const Json& body) {
    if (path == "/teams") return List(body);
    if (path == "/team_detail") return Detail(body);
    if (path == "/create_team") return Create(player, body);
    if (path == "/update_team") return Update(player, body);
    if (path == "/join_team") return Join(player, body);
    if (path == "/leave_team") return Leave(player, body);
    if (path == "/promote_member") return Rank(player, body, RankChange::Promotion);
    if (path == "/demote_member") return Rank(player, body, RankChange::Demotion);
    if (path == "/ban_member") return Rank(player, body, RankChange::Ban);
    if (path == "/kick_member") return Rank(player, body, RankChange::Kick);
    throw Refusal{404, 4040, "There is no such route"};
}

Json TeamRoutes::TeamJson(const TeamRecord& team) const {
    // A team without members is shown as inactive however recent its `activeAt` is. The time limit
    // is exclusive: at exactly seven days the status is already 0.
    return {{"teamName", team.name},
            {"teamId", team.teamId},
            {"activityStatus", nowMs_() - team.activeAt < kActiveMs && team.memberCount > 0 ? 1 : 0},
            {"memberCount", team.memberCount},
            {"teamScore", team.score},
            {"teamIcon", team.icon},
            {"description", team.description},
            {"maxMemberCount", team.maxMembers},
            {"isPrivate", team.isPrivate},
            {"requiredLevel", team.requiredLevel}};
}

// Only `Done` returns. Handlers can therefore write `return Answer(...)` for a failure they found
// themselves, with just the outcome set, and the call leaves by exception.
Json TeamRoutes::Answer(const TeamChange& change) const {
    switch (change.outcome) {
        case TeamOutcome::Done: return TeamJson(change.team);
        case TeamOutcome::NoTeam: throw Refusal{404, 4045, "There is no such team"};
        case TeamOutcome::InATeam: throw Refusal{409, 4046, "The player is in a team already"};
        case TeamOutcome::Full: throw Refusal{409, 4047, "The team is full"};
        case TeamOutcome::Banned: throw Refusal{403, 4048, "The player is banned from this team"};
        case TeamOutcome::NameTaken: throw Refusal{409, 4049, "A team has this name already"};
        case TeamOutcome::NotMember: throw Refusal{409, 4050, "The player is not in this team"};
        case TeamOutcome::NoSuchMember: throw Refusal{404, 4051, "That player is not in this team"};
        case TeamOutcome::NotAllowed: throw Refusal{403, 4052, "The player's role does not allow it"};
        case TeamOutcome::NoFurther: throw Refusal{409, 4053, "A member cannot be demoted further"};
        case TeamOutcome::TooSmall: throw Refusal{409, 4054, "The team has more members than that"};
    }
    // Reached only by an outcome that has no case above, so a new one shows as a server failure
    // until it gets its own refusal.
    throw Refusal{500, 5000, "The server failed"};
}

Json TeamRoutes::List(const Json& body) {
    const std::string filter = Text(body, "filter", 16);
    if (!filter.empty() && filter != "date" && filter != "name") throw BadInput("filter is neither date nor name");
    // Made as an array from the start, so that no teams gives `[]` and not `null`.
    Json teams = Json::array();
    // An empty filter and "date" ask the store for the same list; only "name" passes true.
    for (const TeamRecord& team : store_.ListTeams(filter == "name", kListSize)) teams.push_back(TeamJson(team));
    return {{"teams", teams}};
}

Json TeamRoutes::Detail(const Json& body) {
    const auto team = store_.TeamById(TeamId(body));
    if (!team) return Answer({.outcome = TeamOutcome::NoTeam});
    Json answer = TeamJson(*team);
    Json members = Json::array();
    // The role goes out as the number of its enum value, so renumbering `role`'s enum changes what
    // clients receive.
    for (const TeamMember& member : store_.TeamMembers(team->teamId))
        members.push_back({{"socialId", member.player.socialId},
                           {"playerName", member.player.playerName},
                           {"role", static_cast<int>(member.role)}});
    answer["members"] = members;
    return answer;
}

Json TeamRoutes::Create(const PlayerRecord& player, const Json& body) {
    CheckSender(player, body);
    TeamRecord team = TeamFields(body);
    // Eight random bytes give an id of 16 hex digits. A `teamId` in the request is not read here.
    team.teamId = RandomHex(8);
    return Answer(store_.CreateTeam(team, player.id, nowMs_()));
}

// Fills the gaps in the request from the stored team and then runs the result through the same
// checks as a new team, so an update can't set a value that creation would refuse.
Json TeamRoutes::Update(const PlayerRecord& player, const Json& body) {
    CheckSender(player, body);
    const std::string teamId = TeamId(body);
    const auto current = store_.TeamById(teamId);
    if (!current) return Answer({.outcome = TeamOutcome::NoTeam});
    // Texts that are not sent and a size of 0 keep what the team has; privacy and the level are taken as sent.
    Json fields = body;
    // An empty name counts as not sent. An empty icon or description, by contrast, is taken as
    // sent, which is how a team clears them.
    if (Text(body, "teamName", 96).empty()) fields["teamName"] = current->name;
    // `contains` has to come first: `[]` on a constant JSON object must not be used with a key
    // that is absent.
    if (!body.contains("teamIcon") || body["teamIcon"].is_null()) fields["teamIcon"] = current->icon;
    if (!body.contains("description") || body["description"].is_null()) fields["description"] = current->description;
    // Without this, `TeamFields` would read the 0 as no choice and raise the team to `kMaxMembers`
    // places.
    if (Integer(body, "maxMemberCount") == 0) fields["maxMemberCount"] = current->maxMembers;
    TeamRecord team = TeamFields(fields);
    team.teamId = teamId;
    return Answer(store_.UpdateTeam(team, player.id));
}

Json TeamRoutes::Join(const PlayerRecord& player, const Json& body) {
    const auto team = store_.TeamById(TeamId(body));
    if (!team) return Answer({.outcome = TeamOutcome::NoTeam});
    // A player with no score on the level board counts as level 0. With a required level of 20, a
    // score of 19 is refused and 20 may join; a team that requires 0 skips the lookup.
    if (team->requiredLevel > 0) {
        const auto level = store_.BoardScore(kLevelBoard, 0, player.id);
        if ((level ? level->score : 0) < team->requiredLevel)
            throw Refusal{403, 4055, "The player's level is too low for this team"};
    }
    return Answer(store_.JoinTeam(team->teamId, player.id, nowMs_()));
}

Json TeamRoutes::Leave(const PlayerRecord& player, const Json& body) {
    return Answer(store_.LeaveTeam(TeamId(body), player.id, nowMs_()));
}

// Serves promotion, demotion, kick and ban, which differ only in `change`. Here `userId` names the
// member acted upon, so `CheckSender` must not be called: it would refuse each request about
// somebody else.
Json TeamRoutes::Rank(const PlayerRecord& player, const Json& body, RankChange change) {
    const std::string teamId = TeamId(body);
    const std::string memberId = Text(body, "userId", 64);
    if (memberId.empty()) throw BadInput("userId is missing");
    // The request carries a social id, while the store's change takes the player's `id`, so the
    // member is looked up first.
    const auto member = store_.PlayerBySocialId(memberId);
    if (!member) {
        // Say first whether there is such a team at all.
        if (!store_.TeamById(teamId)) return Answer({.outcome = TeamOutcome::NoTeam});
        return Answer({.outcome = TeamOutcome::NoSuchMember});
    }
    return Answer(store_.ChangeRank(teamId, player.id, member->id, change, nowMs_()));
}

// Counts grapheme clusters, so a base letter with its accent is one. The text is validated first
// because the loop below relies on well-formed UTF-8. An empty text gives 0.
int CountLetters(const std::string& text) {
    if (CountCharacters(text) < 0) return -1;
    // One entry for each byte: the library puts 1 where a new cluster starts and 0 elsewhere.
    std::vector<char> breaks(text.size());
    u8_grapheme_breaks(reinterpret_cast<const uint8_t*>(text.data()), text.size(), breaks.data());
    int letters = 0, points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The reset comes before the count below, so a cluster's first code point counts as its
        // number 1.
        if (breaks[i]) ++letters, points = 0;
        // Bytes of the form 10xxxxxx continue a code point and are not counted. The eighth code
        // point in a letter still passes; the ninth gives -1.
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80 && ++points > kMostCodePointsInALetter) return -1;
    }
    return letters;
}

}  // namespace social
