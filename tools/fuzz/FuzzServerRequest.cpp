// The social server reads every request through its routes. The first line of an input says how the request comes
// ("T": signed with the token of a known player, "N": signed without a token, "U": not signed, with the token), its
// path and, as a third word, how many days the server's clock has moved on; the rest is the body. Whatever comes,
// the answer is JSON, a refusal names its code and message, a request that is not signed is refused, and nothing is
// answered with a failure of the server itself.

#include <cstdlib>
#include <string>

#include "fuzz/SharedService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd < 2) return 0;
    const std::string_view line = input.substr(0, lineEnd);
    const char mode = line[0];
    if (mode != 'T' && mode != 'N' && mode != 'U') return 0;
    std::string path(line.substr(2));
    int64_t days = 0;
    if (const size_t space = path.find(' '); space != std::string::npos) {
        days = std::strtoll(path.c_str() + space + 1, nullptr, 10) % 3650;
        path.resize(space);
    }

    fuzz::SharedService& server = fuzz::TheService();
    server.clock = fuzz::kNow + days * 24 * 3600;
    const social::HttpResponse response = server.service->Answer(
        fuzz::MakeRequest(path, std::string(input.substr(lineEnd + 1)), mode != 'U', mode == 'N' ? "" : server.token),
        "127.0.0.1");
    fuzz::CheckAnswer(response.status, response.body);
    if (mode == 'U' && response.status != 401 && response.status != 404 && response.status != 413)
        fuzz::FailAnswer("a request that is not signed was served", response.status, response.body);
    return 0;
}
