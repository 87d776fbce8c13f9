/*
 * Runs a command with its three standard streams tied to files in a temporary folder, waits for
 * it, and reads the two output files back as lines. Using files instead of pipes means that
 * neither side can block on a full buffer, however much is written.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/TempFolder.h"

namespace game {
namespace {

// "a\n\nb" gives "a", "" and "b"; a final newline adds no empty line, and a file that cannot be
// opened gives no lines.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

ProgramResult RunToEnd(std::vector<std::string> command, std::string_view input) {
    command = Runnable(std::move(command));
    const TempFolder folder;
    folder.Write("input", input);
    // The extra element stays null and ends the argument list.
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    // Must precede the opens, whose relative names are resolved in this folder.
    posix_spawn_file_actions_addchdir_np(&setup, (folder / ".").c_str());
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&setup, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &setup, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    // The files are read before `folder` is destroyed at the return.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, LinesOf(folder / "output"), LinesOf(folder / "errors")};
}

}  // namespace game
