/*
 * Runs a private PostgreSQL server for the tests by starting the installed command-line programs.
 * The constructor creates the cluster and starts it on a port that was just free; databases, SQL
 * and queries then each take one run of a program through `Run`, which waits for it and throws
 * when it fails. `OpenSession` differs: it leaves a psql running behind a pipe, so that a
 * connection can stay open between statements. All of them share `folder_`, which holds the data,
 * the logs and the query output.
 */
#include "support/PostgresCluster.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace game {
namespace {

/// The newest installed PostgreSQL's programs.
std::filesystem::path Programs() {
    std::filesystem::path newest;
    // With an error code a missing folder gives an empty iteration instead of an exception, so the
    // caller gets the clearer message below.
    std::error_code ignored;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored))
        if (std::filesystem::exists(version.path() / "bin" / "initdb") && version.path() > newest)
            newest = version.path();
    if (newest.empty()) throw std::runtime_error("PostgreSQL is not installed (the package postgresql)");
    return newest / "bin";
}

// Binding to port 0 lets the kernel choose a free port, and getsockname reads back which one it
// took. The number comes in network byte order, hence the ntohs.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        throw std::runtime_error("no free port");
    }
    close(socket);
    return ntohs(address.sin_port);
}

}  // namespace

PostgresCluster& PostgresCluster::Shared() {
    // Built by the first caller while other threads wait, and destroyed at process exit. If the
    // constructor throws, the next call tries again.
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() : programs_(Programs()), port_(FreePort()) {
    const std::filesystem::path data = folder_ / "cluster";
    std::filesystem::create_directories(data);
    // PostgreSQL refuses to run as root, so `Run` switches to nobody in that case. That user needs
    // the outer folder too, since psql writes its query output there.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) throw std::runtime_error("there is no user nobody to run PostgreSQL as");
        for (const auto& path : {folder_ / ".", data})
            if (chown(path.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                throw std::runtime_error("cannot give " + path.string() + " to nobody");
    }
    // With "trust" no password is asked for, which is why the addresses from `NewDatabase` carry
    // none.
    Run({"initdb", "--pgdata", data, "--username", "postgres", "--auth", "trust", "--encoding", "UTF8", "--no-sync",
         "--data-checksums"});
    // Only on the loopback address; without syncing to disk, as nothing here outlives the tests.
    Run({"pg_ctl", "--pgdata", data, "--log", data / "log", "--wait", "--options",
         "-h 127.0.0.1 -p " + std::to_string(port_) + " -k " + data.string() +
             " -F -c max_connections=300 -c shared_buffers=64MB",
         "start"});
}

PostgresCluster::~PostgresCluster() {
    try {
        // Immediate mode skips the orderly shutdown, as the data is not needed again. `folder_` is
        // destroyed after this body, so the server has stopped using it by then.
        Run({"pg_ctl", "--pgdata", folder_ / "cluster", "--mode", "immediate", "--wait", "stop"});
    } catch (const std::exception&) {
        // It is gone already.
    }
}

std::string PostgresCluster::NewDatabase() {
    // The counter makes the names differ within the cluster: social_1, then social_2.
    const std::string name = "social_" + std::to_string(++databases_);
    Run({"createdb", "--host", "127.0.0.1", "--port", std::to_string(port_), "--username", "postgres", name});
    return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

void PostgresCluster::Execute(const std::string& address, const std::string& sql) {
    // The whole text goes as one command, so several statements form one transaction unless they
    // contain their own BEGIN or COMMIT.
    Run({"psql", "--quiet", "--set", "ON_ERROR_STOP=1", "--dbname", address, "--command", sql});
}

std::string PostgresCluster::Query(const std::string& address, const std::string& sql) {
    // A file of its own, because `Run` sends standard output to the shared program log. The old
    // one is removed so that an earlier result cannot be read again; calls must not overlap, as
    // they use the same name. The rows (1, a) and (2, b) come back as "1|a\n2|b\n".
    const std::filesystem::path output = folder_ / "query.out";
    std::filesystem::remove(output);
    Run({"psql", "--quiet", "--set", "ON_ERROR_STOP=1", "--tuples-only", "--no-align", "--output", output, "--dbname",
         address, "--command", sql});
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PostgresCluster::Log() const {
    std::ifstream in(folder_ / "cluster" / "log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<PostgresCluster::Session> PostgresCluster::OpenSession(const std::string& address) const {
    // The address is the cluster's own, so it goes into the command as it is.
    const std::string command = (geteuid() == 0 ? "/usr/sbin/runuser -u nobody -- " : "") +
                                (programs_ / "psql").string() + " --quiet --set ON_ERROR_STOP=1 '" + address + "'";
    // Opened for writing: psql reads its statements from this pipe, while what it prints goes to
    // the test's own output. The session takes over the handle and closes it.
    FILE* input = popen(command.c_str(), "w");
    if (input == nullptr) throw std::runtime_error("cannot start psql");
    return std::make_unique<Session>(input);
}

void PostgresCluster::Session::Send(const std::string& sql) {
    // psql runs a statement once it has read its semicolon, so `sql` must include it. The flush is
    // needed because stdio would otherwise hold the text back. Nothing here waits for the
    // statement to finish.
    std::fputs((sql + "\n").c_str(), input_);
    std::fflush(input_);
}

PostgresCluster::Session::~Session() {
    // Closing the pipe ends psql's input; pclose then waits for it to exit. A transaction still
    // open is rolled back.
    pclose(input_);
}

void PostgresCluster::Run(std::vector<std::string> command) const {
    // posix_spawn does not search PATH, so the program needs its full path.
    command[0] = programs_ / command[0];
    if (geteuid() == 0) command.insert(command.begin(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    // argv points into the strings of `command`, so the vector must not change from here until the
    // child is started.
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    posix_spawn_file_actions_addchdir_np(&setup, (folder_ / ".").c_str());
    const std::string log = folder_ / "programs.log";
    // The order matters: standard error is duplicated from standard output after that has been
    // redirected, so both reach the log. Appending keeps the output of earlier programs, which a
    // failure message therefore quotes as well.
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &setup, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal counts as a failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(log);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        throw std::runtime_error("PostgreSQL's " + std::filesystem::path(command.back()).filename().string() +
                                 " failed:\n" + said);
    }
}

}  // namespace game
