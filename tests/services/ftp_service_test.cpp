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
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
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

// A hand-driven plain FTP server on 127.0.0.1, for the ways a server goes wrong that a real one
// will not show on request. One connection at a time, on a thread of its own; every wait is
// short and it stops when it goes out of scope.
class ScriptedServer {
public:
    struct Script {
        std::string passReply = "230 Logged in.";
        std::string file = "0123456789";                // what RETR sends
        bool answersSize = true;                        // SIZE gives the file's length, else 500
        std::string sizeAnswer;                         // a SIZE answer of its own instead
        std::string announcement;                       // follows "150 Opening data connection"
        std::size_t sendsBytes = std::string::npos;     // RETR stops after this many, with 226
        std::string listing;                            // what NLST and LIST send
        std::string refusal = "550 No such file.";      // the reply to RETR of "missing"
        std::string mkdReply = "257 \"made\" created.";
        bool trickleData = false;                       // RETR sends a byte every 0.4 s, for ever
        bool trickleReply = false;                      // the reply to PWD does so instead
    };

    ScriptedServer() {
        listen_ = Listener(&port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedServer() {
        stop_ = true;
        thread_.join();
        if (listen_ >= 0) close(listen_);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::string host() const { return "ftp://127.0.0.1:" + std::to_string(port_); }
    void Set(Script script) {
        std::lock_guard lock(mutex_);
        script_ = std::move(script);
    }

private:
    static int Listener(int* port) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            close(fd);
            return -1;
        }
        *port = ntohs(addr.sin_port);
        return fd;
    }

    // Waits for the socket in short slices so that a stop is seen; false on stop or time-out.
    bool Wait(int fd, short events, std::chrono::milliseconds limit) const {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd, events, 0};
            if (poll(&p, 1, 50) > 0) return true;
        }
        return false;
    }

    int Accept(int fd, std::chrono::milliseconds limit) const {
        return Wait(fd, POLLIN, limit) ? accept4(fd, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    }

    bool Send(int fd, std::string_view data) const {
        while (!data.empty()) {
            if (!Wait(fd, POLLOUT, std::chrono::seconds(5))) return false;
            ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // A byte every 0.4 s until the client gives up (or 15 s pass, or the server stops).
    void Trickle(int fd, std::string_view text) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (std::size_t i = 0; !stop_ && std::chrono::steady_clock::now() < until; ++i) {
            if (!Send(fd, text.substr(i % text.size(), 1))) return;
            for (int slice = 0; slice < 8 && !stop_; ++slice)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    bool ReadLine(int fd, std::string& line) const {
        line.clear();
        char c = 0;
        while (Wait(fd, POLLIN, std::chrono::seconds(10)) && recv(fd, &c, 1, 0) == 1) {
            if (c == '\n') return true;
            if (c != '\r') line += c;
        }
        return false;
    }

    void Serve() {
        while (!stop_) {
            int control = Accept(listen_, std::chrono::milliseconds(100));
            if (control < 0) continue;
            Script script;
            {
                std::lock_guard lock(mutex_);
                script = script_;
            }
            Session(control, script);
            close(control);
        }
    }

    void Session(int control, const Script& script) {
        if (!Send(control, "220 Ready.\r\n")) return;
        int passive = -1;
        std::string line;
        while (ReadLine(control, line)) {
            std::string verb = line.substr(0, line.find(' '));
            std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
            std::string reply = "502 Not implemented.";
            if (verb == "USER") reply = "331 Password, please.";
            else if (verb == "PASS") reply = script.passReply;
            else if (verb == "PWD" && script.trickleReply) return Trickle(control, "257-still thinking\r\n");
            else if (verb == "PWD") reply = "257 \"/\" is the current directory.";
            else if (verb == "CWD") reply = "250 Done.";
            else if (verb == "TYPE") reply = "200 Type set.";
            else if (verb == "MDTM") reply = "213 20200102030405";
            else if (verb == "MKD") reply = script.mkdReply;
            else if (verb == "QUIT") reply = "221 Bye.";
            else if (verb == "SIZE" && !script.sizeAnswer.empty()) reply = "213 " + script.sizeAnswer;
            else if (verb == "SIZE" && script.answersSize) reply = "213 " + std::to_string(script.file.size());
            else if (verb == "SIZE") reply = "500 No SIZE here.";
            else if (verb == "EPSV") {
                if (passive >= 0) close(passive);
                int port = 0;
                passive = Listener(&port);
                reply = "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)";
            } else if ((verb == "RETR" && arg == "missing")) {
                reply = script.refusal;
            } else if (verb == "RETR" || verb == "NLST" || verb == "LIST") {
                int data = passive >= 0 ? Accept(passive, std::chrono::seconds(5)) : -1;
                if (data < 0) {
                    reply = "425 No data connection.";
                } else {
                    bool file = verb == "RETR";
                    std::string opening = "150 Opening data connection";
                    if (file) opening += script.announcement;
                    Send(control, opening + ".\r\n");
                    if (file && script.trickleData) Trickle(data, script.file);
                    else Send(data, file ? std::string_view(script.file).substr(0, script.sendsBytes) : script.listing);
                    close(data);
                    reply = "226 Transfer complete.";
                }
            }
            if (!Send(control, reply + "\r\n") || verb == "QUIT") break;
        }
        if (passive >= 0) close(passive);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    Script script_;
    std::thread thread_;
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
        engine::Debug::SetEcho(false);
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

    // A client for the scripted server: plain FTP, short waits.
    static std::unique_ptr<FtpService> ScriptedClient(const ScriptedServer& server, const std::string& user = kUser,
                                                      const std::string& password = kPassword) {
        auto c = std::make_unique<FtpService>(server.host(), user, password);
        c->plainFtp = true;
        c->connectTimeoutSeconds = 2;
        c->responseTimeoutSeconds = 3;
        return c;
    }

    // The local folder holds exactly these files (no partial download left behind).
    std::vector<std::string> LocalFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(local_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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

TEST_F(FtpServiceTest, ATricklingServerIsCutOffByTheMinimumSpeedOrTheDeadline) {
    ScriptedServer server;
    struct Case {
        const char* what;
        bool trickleReply;
        long minimumBytesPerSecond;
        long deadlineSeconds;
    };
    // A byte every 0.4 s is 2.5 bytes a second: above a stall limit of one byte a second.
    const Case cases[] = {
        {"data slower than the minimum speed", false, 100, 60},
        {"data above the minimum speed, past the deadline", false, 1, 2},
        {"a reply that never ends, past the deadline", true, 1, 2},
    };
    WriteFile(local_ / "keep", "kept");
    for (const auto& c : cases) {
        ScriptedServer::Script script;
        script.trickleData = !c.trickleReply;
        script.trickleReply = c.trickleReply;
        server.Set(script);
        auto ftp = ScriptedClient(server);
        ftp->responseTimeoutSeconds = 60;
        ftp->minimumBytesPerSecond = c.minimumBytesPerSecond;
        ftp->speedWindowSeconds = 1;
        ftp->operationTimeoutSeconds = c.deadlineSeconds;
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ftp->download("slow", (local_ / "keep").string())) << c.what;
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(6)) << c.what;
        EXPECT_NE(ftp->lastError(), "") << c.what;
        EXPECT_EQ(ReadFile(local_ / "keep"), "kept") << c.what;
        EXPECT_EQ(LocalFiles(), std::vector<std::string>{"keep"}) << c.what;
    }
}

TEST_F(FtpServiceTest, DownloadsAndListingsStayWithinTheirLimits) {
    ScriptedServer server;
    WriteFile(local_ / "keep", "kept");
    {
        // Refused up front when the server tells the size, and cut off when it does not.
        for (bool answersSize : {true, false}) {
            ScriptedServer::Script script;
            script.file = std::string(5000, 'x');
            script.answersSize = answersSize;
            server.Set(script);
            auto ftp = ScriptedClient(server);
            ftp->maxDownloadBytes = 1000;
            EXPECT_FALSE(ftp->download("big", (local_ / "keep").string())) << answersSize;
            EXPECT_NE(ftp->lastError().find("larger than the limit of 1000 bytes"), std::string::npos) << ftp->lastError();
            EXPECT_EQ(ReadFile(local_ / "keep"), "kept");
            EXPECT_EQ(LocalFiles(), std::vector<std::string>{"keep"});
            // A file of just the limit is taken.
            ftp->maxDownloadBytes = 5000;
            EXPECT_TRUE(ftp->download("big", (local_ / "keep").string())) << ftp->lastError();
            EXPECT_EQ(ReadFile(local_ / "keep"), script.file);
            WriteFile(local_ / "keep", "kept");
        }
    }

    struct ListCase {
        const char* what;
        std::string listing;
        std::size_t maxBytes, maxEntries;
        std::optional<std::vector<std::string>> expected;
    };
    std::string names50;
    std::vector<std::string> listed50;
    for (int i = 0; i < 50; ++i) {
        names50 += "n" + std::to_string(i) + "\r\n";
        listed50.push_back("n" + std::to_string(i));
    }
    listed50.emplace_back();
    const ListCase cases[] = {
        {"empty lines are not entries", std::string(2u << 20, '\n') + "\r\na\n\r\n\nb", 16u << 20, 10,
         std::vector<std::string>{"a", "b", ""}},
        {"a listing of empty lines is an empty listing", std::string(2u << 20, '\n'), 16u << 20, 10,
         std::vector<std::string>{""}},
        {"more bytes than the limit", std::string(2u << 20, '\n'), 1u << 20, 10, std::nullopt},
        {"as many entries as the limit", names50, 16u << 20, 50, listed50},
        {"more entries than the limit", names50 + "one-too-many", 16u << 20, 50, std::nullopt},
    };
    for (const auto& c : cases) {
        ScriptedServer::Script script;
        script.listing = c.listing;
        server.Set(script);
        auto ftp = ScriptedClient(server);
        ftp->maxListingBytes = c.maxBytes;
        ftp->maxListingEntries = c.maxEntries;
        for (bool detailed : {false, true}) {
            auto got = detailed ? ftp->directoryListDetailed("dir") : ftp->directoryListSimple("dir");
            EXPECT_EQ(got, c.expected) << c.what << ": " << ftp->lastError();
        }
    }
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "the listing has more than 50 entries"));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "the listing is larger than 1048576 bytes"));
}

TEST_F(FtpServiceTest, ADownloadCutShortIsAFailureWhereTheSizeIsKnown) {
    ScriptedServer server;
    struct Case {
        const char* what;
        bool answersSize;
        const char* announcement;
    };
    const Case cases[] = {
        {"no SIZE, the 150 reply counts the bytes", false, " for file (10 bytes)"},
        {"no SIZE, the count spelt otherwise", false, " (10 Bytes)"},
        {"SIZE answered, no count in the 150 reply", true, ""},
    };
    WriteFile(local_ / "keep", "kept");
    for (const auto& c : cases) {
        ScriptedServer::Script script;
        script.answersSize = c.answersSize;
        script.announcement = c.announcement;
        script.sendsBytes = 4;  // of 10, then 226 all the same
        server.Set(script);
        auto ftp = ScriptedClient(server);
        EXPECT_FALSE(ftp->download("file", (local_ / "keep").string())) << c.what;
        EXPECT_NE(ftp->lastError(), "") << c.what;
        EXPECT_EQ(ReadFile(local_ / "keep"), "kept") << c.what;
        EXPECT_EQ(LocalFiles(), std::vector<std::string>{"keep"}) << c.what;

        script.sendsBytes = std::string::npos;
        server.Set(script);
        EXPECT_TRUE(ftp->download("file", (local_ / "keep").string())) << c.what << ": " << ftp->lastError();
        EXPECT_EQ(ReadFile(local_ / "keep"), script.file) << c.what;
        WriteFile(local_ / "keep", "kept");
    }
}

// No byte that a terminal or a log reader acts on: C0 and C1 controls, DEL, broken UTF-8.
bool IsPrintable(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f || (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xa0))
            return false;
        if (c >= 0x80 && c < 0xc0 && (i == 0 || static_cast<unsigned char>(s[i - 1]) < 0x80)) return false;
    }
    return true;
}

TEST_F(FtpServiceTest, ServerTextInErrorsAndTheLogIsMadePrintable) {
    ScriptedServer server;
    const std::string noise = "\x1b[2J\x1b]0;owned\x07\rforged line\x7f\xc2\x9b\xff";
    ScriptedServer::Script script;
    script.refusal = "550 gone" + noise + " caf\xc3\xa9";
    script.mkdReply = "257 \"made\"" + noise;
    script.sizeAnswer = "12" + noise;
    server.Set(script);
    auto ftp = ScriptedClient(server);

    EXPECT_FALSE(ftp->download("missing", (local_ / "x").string()));
    EXPECT_NE(ftp->lastError().find("550 gone"), std::string::npos) << ftp->lastError();
    EXPECT_NE(ftp->lastError().find("caf\xc3\xa9"), std::string::npos) << "well-formed UTF-8 stays: " << ftp->lastError();
    EXPECT_TRUE(IsPrintable(ftp->lastError())) << ftp->lastError();

    EXPECT_FALSE(ftp->getFileSize("file").has_value()) << "a size is digits";
    EXPECT_TRUE(IsPrintable(ftp->lastError())) << ftp->lastError();

    EXPECT_TRUE(ftp->createDirectory("made")) << ftp->lastError();
    EXPECT_TRUE(engine::Debug::Contains("FtpService::createDirectory 257 \"made\""));
    EXPECT_EQ(ftp->getFileCreatedDateTime("file"), std::optional<std::string>("20200102030405"));

    EXPECT_FALSE(ftp->download(std::string("name\x1b[31m\x07"), (local_ / "x").string()));
    EXPECT_TRUE(IsPrintable(ftp->lastError())) << ftp->lastError();
    for (const auto& e : engine::Debug::Entries()) EXPECT_TRUE(IsPrintable(e.message)) << e.message;
}

TEST_F(FtpServiceTest, CredentialsAreMaskedWhereTheyStandAndNowhereElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"ftp://a:secret@127.0.0.1/data", "ftp://***@127.0.0.1/data"},
        {"see ftp://user@host and ftp://x:y@z/w@v", "see ftp://***@host and ftp://***@z/w@v"},
        {"ftp://*:*@h", "ftp://***@h"},
        {"ftp://127.0.0.1/a@b", "ftp://127.0.0.1/a@b"},
        {"500 'PASS my secret words': not understood\r\nnext", "500 'PASS ***\r\nnext"},
        {"530 USER a refused", "530 USER ***"},
        {"ACCT x", "ACCT ***"},
        {"download data/area: a partial file", "download data/area: a partial file"},
        {"BYPASS the USERS, USER", "BYPASS the USERS, USER"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(FtpService::MaskCredentials(text), masked) << text;

    // A one-letter user name stays out of the way of the rest of the message.
    ScriptedServer server;
    ScriptedServer::Script script;
    script.passReply = "530 Login incorrect: USER a PASS hunter2";
    server.Set(script);
    auto ftp = ScriptedClient(server, "a", "hunter2");
    EXPECT_FALSE(ftp->download("data/area", (local_ / "x").string()));
    EXPECT_NE(ftp->lastError().find("FtpService::download data/area: "), std::string::npos) << ftp->lastError();
    EXPECT_NE(ftp->lastError().find("USER ***"), std::string::npos) << ftp->lastError();
    EXPECT_EQ(ftp->lastError().find("hunter2"), std::string::npos) << ftp->lastError();

    // A long password is masked wherever a server echoes it.
    script.passReply = std::string("530 Wrong password ") + kPassword + ".";
    server.Set(script);
    auto other = ScriptedClient(server);
    EXPECT_FALSE(other->directoryListSimple("data").has_value());
    EXPECT_NE(other->lastError().find("530 Wrong password ***."), std::string::npos) << other->lastError();
    EXPECT_TRUE(NoSecretsLogged());
}

}  // namespace
