#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "services/Service/FtpService.h"

namespace {

namespace fs = std::filesystem;
using Service::FtpService;

constexpr const char* kUser = "commander";
constexpr const char* kPassword = "Wq7-secret-9Zr";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

bool Runs(const std::vector<std::string>& argv) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A python that has the FTP server library and TLS; empty when there is none.
std::string ServerPython() {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("VEXMOOR_PYTHON")) candidates.emplace_back(env);
    candidates.insert(candidates.end(), {"/usr/bin/python3", "python3"});
    for (const auto& py : candidates)
        if (Runs({py, "-c", "import pyftpdlib, OpenSSL, cryptography"})) return py;
    return {};
}

bool NoSecretsLogged() {
    for (const auto& e : engine::Debug::Entries())
        if (e.message.find(kPassword) != std::string::npos || e.message.find("wrong-password") != std::string::npos ||
            e.message.find(kUser) != std::string::npos)
            return false;
    return true;
}

// A loopback socket that takes connections and never says a word.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd_, 4) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }
    // Someone knocked: a connection waits to be taken.
    bool Contacted() const {
        pollfd p{fd_, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

class FtpServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::ClearEntries();
        engine::Debug::SetEcho(false);
        char pattern[] = "/tmp/vexmoor-ftp-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        root_ = dir_ / "root";
        local_ = dir_ / "local";
        fs::create_directories(root_ / "listed");
        fs::create_directories(root_ / "empty");
        fs::create_directories(local_);
        WriteFile(root_ / "listed" / "a", "alpha");
        WriteFile(root_ / "listed" / "b", "bravo!");
    }

    void TearDown() override {
        StopServer();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        engine::Debug::SetEcho(true);
    }

    // Starts the server on a free loopback port; false (with the test skipped) without python.
    bool StartServer(bool tls) {
        std::string py = ServerPython();
        if (py.empty()) return false;
        fs::path portFile = dir_ / "port";
        fs::path tlsDir = dir_ / "tls";
        fs::create_directories(tlsDir);
        std::vector<std::string> argv = {py,     std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/services/ftp_test_server.py",
                                         "--root", root_.string(), "--port-file", portFile.string(), "--user", kUser,
                                         "--password", kPassword};
        if (tls) argv.insert(argv.end(), {"--tls-dir", tlsDir.string()});
        std::string log = (dir_ / "server.log").string();
        pid_ = fork();
        if (pid_ == 0) {
            int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            std::vector<char*> args;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(portFile)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                ADD_FAILURE() << "the test server ended: " << ReadFile(log);
                return false;
            }
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the test server did not start: " << ReadFile(log);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        host_ = "ftp://127.0.0.1:" + ReadFile(portFile);
        caFile_ = (tlsDir / "cert.pem").string();
        return true;
    }

    void StopServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    std::unique_ptr<FtpService> Client(const std::string& password = kPassword) {
        auto c = std::make_unique<FtpService>(host_, kUser, password);
        c->caFile = caFile_;
        c->connectTimeoutSeconds = 3;
        c->responseTimeoutSeconds = 3;
        return c;
    }

    fs::path dir_, root_, local_;
    std::string host_, caFile_;
    pid_t pid_ = -1;
};

#define START_SERVER(tls)                                                                                       \
    do {                                                                                                        \
        if (!StartServer(tls)) {                                                                                \
            if (HasFailure()) return;                                                                           \
            GTEST_SKIP() << "needs python3 with pyftpdlib and pyOpenSSL (tools/install-deps.sh installs them)"; \
        }                                                                                                       \
    } while (0)

TEST_F(FtpServiceTest, ListsTransfersAndAnswersOverTls) {
    START_SERVER(true);
    auto ftp = Client();

    auto names = ftp->directoryListSimple("listed");
    ASSERT_TRUE(names.has_value()) << ftp->lastError();
    ASSERT_EQ(names->size(), 3u);
    EXPECT_EQ(names->back(), "") << "the listing ends with one empty entry";
    std::vector<std::string> sorted(names->begin(), names->end() - 1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b"}));

    auto empty = ftp->directoryListSimple("empty");
    ASSERT_TRUE(empty.has_value()) << "an empty directory is no failure: " << ftp->lastError();
    EXPECT_EQ(*empty, std::vector<std::string>{""});

    auto detailed = ftp->directoryListDetailed("listed");
    ASSERT_TRUE(detailed.has_value()) << ftp->lastError();
    ASSERT_EQ(detailed->size(), 3u);
    EXPECT_EQ(detailed->back(), "");
    for (int i = 0; i < 2; ++i) {
        const std::string& line = (*detailed)[i];
        EXPECT_TRUE(line.ends_with(" a") || line.ends_with(" b")) << line;
        EXPECT_NE(line.find(i == 0 ? "5" : "6"), std::string::npos) << line;
    }

    // The old, longer content is replaced whole.
    WriteFile(local_ / "a.copy", "an older and much longer content");
    EXPECT_TRUE(ftp->download("listed/a", (local_ / "a.copy").string())) << ftp->lastError();
    EXPECT_EQ(ReadFile(local_ / "a.copy"), "alpha");

    // Bytes go up as they are, line ends and NUL included.
    std::string bytes("line\r\nnext\n\0end\xff", 16);
    WriteFile(local_ / "up.bin", bytes);
    EXPECT_TRUE(ftp->upload("listed/up.bin", (local_ / "up.bin").string())) << ftp->lastError();
    EXPECT_EQ(ReadFile(root_ / "listed" / "up.bin"), bytes);

    // The answers come from the control channel.
    utimbuf stamp{1577934245, 1577934245};  // 2020-01-02 03:04:05 UTC
    ASSERT_EQ(utime((root_ / "listed" / "b").c_str(), &stamp), 0);
    EXPECT_EQ(ftp->getFileSize("listed/b"), std::optional<std::string>("6"));
    EXPECT_EQ(ftp->getFileCreatedDateTime("listed/b"), std::optional<std::string>("20200102030405"));
    EXPECT_EQ(ftp->getFileSize("listed/up.bin"), std::optional<std::string>("16"));

    EXPECT_TRUE(NoSecretsLogged());
}

TEST_F(FtpServiceTest, RenamesMakesAndDeletes) {
    START_SERVER(true);
    auto ftp = Client();

    EXPECT_TRUE(ftp->rename("listed/a", "listed/renamed")) << ftp->lastError();
    EXPECT_FALSE(fs::exists(root_ / "listed" / "a"));
    EXPECT_EQ(ReadFile(root_ / "listed" / "renamed"), "alpha");

    EXPECT_TRUE(ftp->createDirectory("made")) << ftp->lastError();
    EXPECT_TRUE(fs::is_directory(root_ / "made"));
    EXPECT_TRUE(engine::Debug::Contains("FtpService::createDirectory 257"));

    EXPECT_TRUE(ftp->deleteFile("listed/b", false)) << ftp->lastError();
    EXPECT_FALSE(fs::exists(root_ / "listed" / "b"));

    // A directory named without isDirectory gets DELE, which the server refuses: a failure.
    EXPECT_FALSE(ftp->deleteFile("empty", false));
    EXPECT_TRUE(fs::is_directory(root_ / "empty"));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "FtpService::delete empty"));
    EXPECT_TRUE(ftp->deleteFile("empty", true)) << ftp->lastError();
    EXPECT_FALSE(fs::exists(root_ / "empty"));

    EXPECT_FALSE(ftp->rename("nothing", "something"));
    EXPECT_FALSE(ftp->createDirectory("listed")) << "it exists already";
    EXPECT_TRUE(NoSecretsLogged());
}

TEST_F(FtpServiceTest, FailuresAreReportedAndLeaveLocalFilesAlone) {
    START_SERVER(true);

    auto refused = Client("wrong-password");
    EXPECT_FALSE(refused->directoryListSimple("listed").has_value());
    EXPECT_FALSE(refused->download("listed/a", (local_ / "x").string()));
    EXPECT_FALSE(fs::exists(local_ / "x"));
    EXPECT_NE(refused->lastError(), "");

    auto ftp = Client();
    WriteFile(local_ / "keep", "kept");
    EXPECT_FALSE(ftp->download("missing", (local_ / "keep").string()));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "FtpService::download missing"));
    EXPECT_EQ(ReadFile(local_ / "keep"), "kept") << "a failed download leaves the old file as it was";
    EXPECT_EQ(std::distance(fs::directory_iterator(local_), fs::directory_iterator()), 1) << "no partial file left";

    EXPECT_FALSE(ftp->getFileSize("missing").has_value());
    EXPECT_FALSE(ftp->getFileCreatedDateTime("missing").has_value());
    EXPECT_FALSE(ftp->directoryListSimple("missing").has_value()) << "a missing directory is not an empty one";
    EXPECT_FALSE(ftp->upload("listed/c", (local_ / "not-there").string()));
    EXPECT_FALSE(fs::exists(root_ / "listed" / "c"));

    EXPECT_TRUE(ftp->directoryListSimple("listed").has_value()) << "a failure does not spoil the next operation";
    EXPECT_EQ(ftp->lastError(), "");
    EXPECT_TRUE(NoSecretsLogged());
}

TEST_F(FtpServiceTest, PlainFtpOnlyWhenAsked) {
    START_SERVER(false);
    auto ftp = Client();
    EXPECT_FALSE(ftp->directoryListSimple("listed").has_value()) << "a server without TLS is refused by default";
    ftp->plainFtp = true;
    auto names = ftp->directoryListSimple("listed");
    ASSERT_TRUE(names.has_value()) << ftp->lastError();
    EXPECT_EQ(names->size(), 3u);
}

TEST_F(FtpServiceTest, UnsafeNamesAndAddressesAreRefusedBeforeAnythingIsSent) {
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    FtpService ftp("ftp://127.0.0.1:" + std::to_string(server.port()), kUser, kPassword);
    ftp.connectTimeoutSeconds = 2;
    ftp.responseTimeoutSeconds = 2;
    const std::string local = (local_ / "l").string();
    WriteFile(local, "x");
    const std::string names[] = {"a\r\nDELE b", "a\nb", std::string("a\0b", 3), "dir\r"};
    auto start = std::chrono::steady_clock::now();
    for (const auto& name : names) {
        EXPECT_FALSE(ftp.download(name, local));
        EXPECT_FALSE(ftp.upload(name, local));
        EXPECT_FALSE(ftp.deleteFile(name, false));
        EXPECT_FALSE(ftp.deleteFile(name, true));
        EXPECT_FALSE(ftp.rename(name, "b"));
        EXPECT_FALSE(ftp.rename("b", name));
        EXPECT_FALSE(ftp.createDirectory(name));
        EXPECT_FALSE(ftp.getFileSize(name).has_value());
        EXPECT_FALSE(ftp.getFileCreatedDateTime(name).has_value());
        EXPECT_FALSE(ftp.directoryListSimple(name).has_value());
        EXPECT_FALSE(ftp.directoryListDetailed(name).has_value());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(server.Contacted());
    EXPECT_EQ(ReadFile(local), "x");
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.message.find('\n'), std::string::npos) << e.message;

    // Addresses the client does not take: another scheme, credentials inside the address.
    const std::string hosts[] = {"http://127.0.0.1", "ftp://someone:" + std::string(kPassword) + "@127.0.0.1",
                                 "ftp://127.0.0.1/a b", "ftp://"};
    for (const auto& host : hosts) {
        FtpService other(host, kUser, kPassword);
        EXPECT_FALSE(other.directoryListSimple("").has_value()) << host;
    }
    EXPECT_TRUE(NoSecretsLogged());

    // A password made of the mask's own character is masked too, and the masking ends.
    FtpService starred("ftp://someone:*@127.0.0.1", "*", "*");
    EXPECT_FALSE(starred.getFileSize("*").has_value());
    EXPECT_TRUE(starred.lastError().starts_with("FtpService::getFileSize ***")) << starred.lastError();
}

TEST_F(FtpServiceTest, AServerThatStopsAnsweringTimesOut) {
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    FtpService ftp("ftp://127.0.0.1:" + std::to_string(server.port()), kUser, kPassword);
    ftp.connectTimeoutSeconds = 1;
    ftp.responseTimeoutSeconds = 1;
    WriteFile(local_ / "keep", "kept");
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ftp.download("a", (local_ / "keep").string()));
    EXPECT_FALSE(ftp.getFileSize("a").has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    EXPECT_TRUE(server.Contacted());
    EXPECT_EQ(ReadFile(local_ / "keep"), "kept");
    EXPECT_NE(ftp.lastError(), "");
}

}  // namespace
