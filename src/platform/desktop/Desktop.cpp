/*
 * Hands links, mails and notifications to the desktop's own programs, started as child processes.
 * A request that passes its checks ends in Launch, which spawns without waiting, so true means
 * that the program started, not that it did its work.
 */
#include "platform/desktop/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/http/HttpClient.h"

namespace platform {

bool Desktop::OpenUrl(const std::string& url) {
    lastUrl_ = url;
    // Anything else could name a local file or program, or pass for an option.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isLink && Launch({"xdg-open", url});
}

bool Desktop::ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    return OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, EscapeForUrl(subject), EscapeForUrl(body)));
}

bool Desktop::Notify(const std::string& title, const std::string& body) {
    return Launch({"notify-send", "--", title, body});
}

bool Desktop::Launch(std::vector<std::string> arguments) {
    if (!enabled_) return false;
    // With WNOHANG, waitpid answers 0 only for a child still running, so ended children are
    // collected here and do not stay behind as zombies.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    children_.push_back(child);
    return true;
}

}  // namespace platform
