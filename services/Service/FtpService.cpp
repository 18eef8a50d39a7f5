#include "services/Service/FtpService.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>

#include "engine/Debug.h"

namespace Service {
namespace {

// A listing larger than this is no listing: a hostile server could otherwise fill the memory.
constexpr std::size_t kMaxListing = 16u << 20;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// For the log: control characters would let a name forge further log lines.
std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}

// The path as a literal part of the address: curl decodes it again before it sends a command.
std::string Encoded(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A final reply line: three digits and a blank.
bool IsFinalReply(std::string_view line) {
    return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
           std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
           line[3] == ' ';
}

std::string TrimEol(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

// What one operation holds while it runs; closes everything it opened when it goes.
struct FtpService::Request {
    CURL* curl = nullptr;
    curl_slist* quote = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // The verb whose reply is wanted, the reply, and the last reply line of any command.
    std::string watchVerb;
    bool watching = false;
    std::string reply;
    std::string lastReply;
    std::string pendingIn;
    // Listings gather their data here; transfers use the descriptor.
    std::string data;
    bool tooLarge = false;
    int fd = -1;
    int blockSize = 2048;
    bool ioFailed = false;

    ~Request() {
        if (fd >= 0) close(fd);
        if (quote) curl_slist_free_all(quote);
        if (curl) curl_easy_cleanup(curl);
    }

    static int OnDebug(CURL*, curl_infotype type, char* bytes, size_t size, void* user) {
        auto* r = static_cast<Request*>(user);
        std::string_view text(bytes, size);
        if (type == CURLINFO_HEADER_OUT) {
            // Only the verb is looked at: the login line must not be kept anywhere.
            r->watching = !r->watchVerb.empty() && text.size() > r->watchVerb.size() &&
                          StartsWithNoCase(text, r->watchVerb) && text[r->watchVerb.size()] == ' ';
        } else if (type == CURLINFO_HEADER_IN) {
            r->pendingIn.append(text);
            std::size_t eol;
            while ((eol = r->pendingIn.find('\n')) != std::string::npos) {
                std::string line = TrimEol(std::string_view(r->pendingIn).substr(0, eol + 1));
                r->pendingIn.erase(0, eol + 1);
                if (!IsFinalReply(line)) continue;
                r->lastReply = line;
                if (r->watching) {
                    r->reply = line;
                    r->watching = false;
                }
            }
        }
        return 0;
    }

    static size_t OnListData(char* bytes, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        std::size_t n = size * count;
        if (r->data.size() + n > kMaxListing) {
            r->tooLarge = true;
            return 0;
        }
        r->data.append(bytes, n);
        return n;
    }

    static size_t OnFileData(char* bytes, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        std::size_t n = size * count;
        std::size_t done = 0;
        while (done < n) {
            ssize_t w = write(r->fd, bytes + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                r->ioFailed = true;
                return 0;
            }
            done += static_cast<std::size_t>(w);
        }
        return n;
    }

    static size_t OnUploadData(char* bytes, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        std::size_t n = std::min(size * count, static_cast<std::size_t>(std::max(1, r->blockSize)));
        for (;;) {
            ssize_t got = read(r->fd, bytes, n);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                r->ioFailed = true;
                return CURL_READFUNC_ABORT;
            }
            return static_cast<size_t>(got);
        }
    }
};

FtpService::FtpService(std::string hostIP, std::string userName, std::string password)
    : host(std::move(hostIP)), user(std::move(userName)), pass(std::move(password)) {
    while (!host.empty() && host.back() == '/') host.pop_back();
}

FtpService::~FtpService() {
    // The credentials do not outlive the object in memory either.
    explicit_bzero(pass.data(), pass.size());
    explicit_bzero(user.data(), user.size());
}

bool FtpService::IsSafeName(std::string_view name) {
    return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string FtpService::Redacted(std::string_view text) const {
    std::string out(text);
    for (const std::string* secret : {&pass, &user}) {
        if (secret->empty()) continue;
        for (std::size_t at = 0; (at = out.find(*secret, at)) != std::string::npos; at += 3)
            out.replace(at, secret->size(), "***");
    }
    return out;
}

bool FtpService::Fail(std::string_view operation, std::string_view path, std::string_view reason) {
    lastError_ = Redacted("FtpService::" + std::string(operation) + " " + Printable(path) + ": " + std::string(reason));
    engine::Debug::LogError(lastError_);
    return false;
}

std::optional<std::string> FtpService::BaseUrl(std::string_view operation, std::string_view path) {
    if (!StartsWithNoCase(host, "ftp://") || host.size() == 6) {
        Fail(operation, path, "the server address is not an ftp:// address");
        return std::nullopt;
    }
    std::string_view rest = std::string_view(host).substr(6);
    std::string_view authority = rest.substr(0, rest.find('/'));
    bool clean = authority.find('@') == std::string_view::npos && !authority.empty();
    for (char c : host)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '?' || c == '#') clean = false;
    if (!clean) {
        // Credentials go through the constructor only, never inside the address.
        Fail(operation, path, "the server address is malformed");
        return std::nullopt;
    }
    if (!IsSafeName(user) || !IsSafeName(pass)) {
        Fail(operation, path, "the credentials hold a line break or NUL");
        return std::nullopt;
    }
    return host;
}

bool FtpService::Prepare(Request& r, const std::string& url) {
    GlobalInit();
    r.curl = curl_easy_init();
    if (!r.curl) return false;
    r.blockSize = bufferSize;
    CURL* c = r.curl;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, pass.c_str());
    curl_easy_setopt(c, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(plainFtp ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::max(1L, connectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, responseTimeoutSeconds));
    // A transfer that moves nothing for that long has stalled.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, responseTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, r.error);
    // Passive mode to the control connection's own address, bytes as they are.
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    // The replies are read from the protocol trace; nothing of it is printed.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Request::OnDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &r);
    return true;
}

bool FtpService::Perform(Request& r, std::string_view operation, std::string_view path) {
    CURLcode res = curl_easy_perform(r.curl);
    if (res == CURLE_OK && !r.ioFailed) {
        lastError_.clear();
        return true;
    }
    std::string reason = r.tooLarge  ? std::string("the listing is too large")
                         : r.error[0] ? std::string(r.error)
                                      : std::string(curl_easy_strerror(res));
    if (r.ioFailed) reason = "the local file could not be written or read (" + reason + ")";
    if (!r.lastReply.empty() && reason.find(r.lastReply) == std::string::npos)
        reason += " (server: " + r.lastReply + ")";
    return Fail(operation, path, reason);
}

bool FtpService::download(std::string_view remoteFile, const std::string& localFile) {
    const char* op = "download";
    if (!IsSafeName(remoteFile)) return Fail(op, remoteFile, "the name holds a line break or NUL");
    if (remoteFile.empty() || remoteFile.back() == '/') return Fail(op, remoteFile, "no file name");
    if (localFile.empty() || localFile.find('\0') != std::string::npos)
        return Fail(op, remoteFile, "no local file name");
    auto base = BaseUrl(op, remoteFile);
    if (!base) return false;

    // The file arrives beside its target and replaces it only once it is complete, so a failed
    // transfer leaves the old content as it was.
    Request r;
    std::mt19937_64 rng(std::random_device{}());
    std::string temp;
    for (int attempt = 0; attempt < 16 && r.fd < 0; ++attempt) {
        temp = localFile + ".part" + std::to_string(rng() % 1000000000ull);
        r.fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (r.fd < 0 && errno != EEXIST) break;
    }
    if (r.fd < 0) return Fail(op, remoteFile, "the local file cannot be created: " + std::string(std::strerror(errno)));
    struct stat old {};
    if (stat(localFile.c_str(), &old) == 0) fchmod(r.fd, old.st_mode & 07777);

    bool ok = Prepare(r, *base + "/" + Encoded(remoteFile));
    if (ok) {
        curl_easy_setopt(r.curl, CURLOPT_WRITEFUNCTION, &Request::OnFileData);
        curl_easy_setopt(r.curl, CURLOPT_WRITEDATA, &r);
        ok = Perform(r, op, remoteFile);
    } else {
        Fail(op, remoteFile, "the request cannot be created");
    }
    if (ok && fsync(r.fd) != 0) ok = Fail(op, remoteFile, "the local file cannot be written");
    int fd = r.fd;
    r.fd = -1;
    if (close(fd) != 0 && ok) ok = Fail(op, remoteFile, "the local file cannot be written");
    if (ok && ::rename(temp.c_str(), localFile.c_str()) != 0)
        ok = Fail(op, remoteFile, "the local file cannot be replaced: " + std::string(std::strerror(errno)));
    if (!ok) unlink(temp.c_str());
    return ok;
}

bool FtpService::upload(std::string_view remoteFile, const std::string& localFile) {
    const char* op = "upload";
    if (!IsSafeName(remoteFile)) return Fail(op, remoteFile, "the name holds a line break or NUL");
    if (remoteFile.empty() || remoteFile.back() == '/') return Fail(op, remoteFile, "no file name");
    auto base = BaseUrl(op, remoteFile);
    if (!base) return false;
    Request r;
    r.fd = localFile.find('\0') == std::string::npos ? open(localFile.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    struct stat st {};
    if (r.fd < 0 || fstat(r.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Fail(op, remoteFile, "the local file cannot be opened: " + Printable(localFile));
    if (!Prepare(r, *base + "/" + Encoded(remoteFile))) return Fail(op, remoteFile, "the request cannot be created");
    curl_easy_setopt(r.curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(r.curl, CURLOPT_READFUNCTION, &Request::OnUploadData);
    curl_easy_setopt(r.curl, CURLOPT_READDATA, &r);
    curl_easy_setopt(r.curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    // curl waits for the server's reply to the transfer, so a refused upload is reported.
    return Perform(r, op, remoteFile);
}

bool FtpService::Command(std::string_view operation, std::string_view path, const std::vector<std::string>& commands,
                         std::string* reply) {
    for (const auto& command : commands)
        if (!IsSafeName(command)) return Fail(operation, path, "the name holds a line break or NUL");
    if (path.empty()) return Fail(operation, path, "no name");
    auto base = BaseUrl(operation, path);
    if (!base) return false;
    Request r;
    if (!Prepare(r, *base + "/")) return Fail(operation, path, "the request cannot be created");
    for (const auto& command : commands) r.quote = curl_slist_append(r.quote, command.c_str());
    const std::string& last = commands.back();
    r.watchVerb = last.substr(0, last.find(' '));
    curl_easy_setopt(r.curl, CURLOPT_QUOTE, r.quote);
    curl_easy_setopt(r.curl, CURLOPT_NOBODY, 1L);
    if (!Perform(r, operation, path)) return false;
    if (reply) *reply = r.reply;
    return true;
}

bool FtpService::deleteFile(std::string_view path, bool isDirectory) {
    return Command("delete", path, {std::string(isDirectory ? "RMD " : "DELE ") + std::string(path)}, nullptr);
}

bool FtpService::rename(std::string_view currentFileNameAndPath, std::string_view newFileName) {
    if (!IsSafeName(newFileName)) return Fail("rename", newFileName, "the name holds a line break or NUL");
    if (newFileName.empty()) return Fail("rename", currentFileNameAndPath, "no new name");
    return Command("rename", currentFileNameAndPath,
                   {"RNFR " + std::string(currentFileNameAndPath), "RNTO " + std::string(newFileName)}, nullptr);
}

bool FtpService::createDirectory(std::string_view newDirectory) {
    std::string reply;
    if (!Command("createDirectory", newDirectory, {"MKD " + std::string(newDirectory)}, &reply)) return false;
    engine::Debug::Log(Redacted("FtpService::createDirectory " + reply));
    return true;
}

std::optional<std::string> FtpService::Query(std::string_view operation, std::string_view verb,
                                             std::string_view fileName) {
    // The answer comes on the control channel ("213 value"); there is no data to read. SIZE
    // needs the image type on many servers.
    std::string reply;
    if (!Command(operation, fileName, {"TYPE I", std::string(verb) + " " + std::string(fileName)}, &reply))
        return std::nullopt;
    if (!StartsWithNoCase(reply, "213 ")) {
        Fail(operation, fileName, reply.empty() ? "no answer" : "unexpected answer " + reply);
        return std::nullopt;
    }
    std::string value = reply.substr(4);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

std::optional<std::string> FtpService::getFileCreatedDateTime(std::string_view fileName) {
    return Query("getFileCreatedDateTime", "MDTM", fileName);
}

std::optional<std::string> FtpService::getFileSize(std::string_view fileName) {
    return Query("getFileSize", "SIZE", fileName);
}

std::optional<std::vector<std::string>> FtpService::List(std::string_view operation, std::string_view directory,
                                                         bool namesOnly) {
    if (!IsSafeName(directory)) {
        Fail(operation, directory, "the name holds a line break or NUL");
        return std::nullopt;
    }
    auto base = BaseUrl(operation, directory);
    if (!base) return std::nullopt;
    std::string url = *base + "/" + Encoded(directory);
    if (url.back() != '/') url += '/';
    Request r;
    if (!Prepare(r, url)) {
        Fail(operation, directory, "the request cannot be created");
        return std::nullopt;
    }
    curl_easy_setopt(r.curl, CURLOPT_DIRLISTONLY, namesOnly ? 1L : 0L);
    curl_easy_setopt(r.curl, CURLOPT_WRITEFUNCTION, &Request::OnListData);
    curl_easy_setopt(r.curl, CURLOPT_WRITEDATA, &r);
    if (!Perform(r, operation, directory)) return std::nullopt;
    // One entry per line, kept whole (a name may hold any character but a line break), and the
    // closing empty entry.
    std::vector<std::string> entries;
    std::string_view rest(r.data);
    while (!rest.empty()) {
        std::size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        entries.emplace_back(line);
        if (eol == std::string_view::npos) break;
        rest.remove_prefix(eol + 1);
    }
    entries.emplace_back();
    return entries;
}

std::optional<std::vector<std::string>> FtpService::directoryListSimple(std::string_view directory) {
    return List("directoryListSimple", directory, true);
}

std::optional<std::vector<std::string>> FtpService::directoryListDetailed(std::string_view directory) {
    return List("directoryListDetailed", directory, false);
}

}  // namespace Service
