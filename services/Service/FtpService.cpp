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

// Length of the UTF-8 sequence at s[i] when it is well formed and not a control or line
// separator (C1 controls, U+2028, U+2029); 0 otherwise.
std::size_t PrintableSequence(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = at(i);
    std::size_t len = lead >= 0xC2 && lead <= 0xDF   ? 2
                      : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                     : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    unsigned char second = at(i + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
        return 0;  // overlong, surrogate or beyond U+10FFFF
    if (lead == 0xC2 && second < 0xA0) return 0;  // U+0080..U+009F
    if (lead == 0xE2 && second == 0x80 && (at(i + 2) == 0xA8 || at(i + 2) == 0xA9)) return 0;  // U+2028/9
    return len;
}

// For the log and lastError(): a server's reply or a name could otherwise carry terminal escapes,
// carriage returns that overwrite the line, or line breaks that forge further log lines. Every
// such byte becomes '?'; well-formed UTF-8 text stays as it is.
std::string Printable(std::string_view s, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && out.size() <= limit;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t len = c >= 0x80 ? PrintableSequence(s, i) : 0) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out += '?';
            ++i;
        }
    }
    if (out.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

// A decimal number of bytes; empty when the text is none or too long to be a size.
std::optional<long long> ParseBytes(std::string_view digits) {
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The byte count a reply that opens a transfer may carry: "150 Opening ... (1234 bytes)".
std::optional<long long> AnnouncedBytes(std::string_view reply) {
    std::optional<long long> found;
    for (std::size_t open = reply.find('('); open != std::string_view::npos; open = reply.find('(', open + 1)) {
        std::size_t end = open + 1;
        while (end < reply.size() && std::isdigit(static_cast<unsigned char>(reply[end]))) ++end;
        std::string_view tail = reply.substr(end);
        if (end > open + 1 && tail.size() >= 6 && StartsWithNoCase(tail, " bytes"))
            if (auto n = ParseBytes(reply.substr(open + 1, end - open - 1))) found = n;
    }
    return found;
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

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string TooLarge(long long limit) {
    return "the file is larger than the limit of " + std::to_string(limit) + " bytes";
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
    // The verb of the last command sent (never its argument: that may be a credential).
    std::string lastVerb;
    // What a download expects: the SIZE answer and the byte count of the reply to RETR.
    bool download = false;
    std::optional<long long> sizeAnswer;
    std::optional<long long> announcedBytes;
    long long received = 0;
    long long maxBytes = 0;
    // Listings gather their entries as the lines arrive; a line waits in partial until its end.
    std::vector<std::string> entries;
    std::string partial;
    std::size_t listBytes = 0;
    std::size_t maxListBytes = 0;
    std::size_t maxEntries = 0;
    // Why a callback stopped the transfer (a limit), for the failure text.
    std::string limitReason;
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
            std::size_t verbEnd = text.find_first_of(" \r\n");
            r->lastVerb.assign(text.substr(0, std::min<std::size_t>(verbEnd, 8)));
            for (char& c : r->lastVerb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (type == CURLINFO_HEADER_IN) {
            r->pendingIn.append(text);
            std::size_t eol;
            while ((eol = r->pendingIn.find('\n')) != std::string::npos) {
                std::string line = TrimEol(std::string_view(r->pendingIn).substr(0, eol + 1));
                r->pendingIn.erase(0, eol + 1);
                if (!IsFinalReply(line)) continue;
                r->lastReply = line;
                if (r->download && r->lastVerb == "SIZE" && StartsWithNoCase(line, "213 "))
                    r->sizeAnswer = ParseBytes(TrimBlanks(std::string_view(line).substr(4)));
                if (r->download && r->lastVerb == "RETR" && (line.starts_with("150") || line.starts_with("125")))
                    r->announcedBytes = AnnouncedBytes(line);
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
        r->listBytes += n;
        if (r->listBytes > r->maxListBytes) {
            r->limitReason = "the listing is larger than " + std::to_string(r->maxListBytes) + " bytes";
            return 0;
        }
        std::string_view rest(bytes, n);
        for (std::size_t eol; (eol = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(eol + 1)) {
            r->partial.append(rest.substr(0, eol));
            if (!r->EndLine()) return 0;
        }
        r->partial.append(rest);
        return n;
    }

    // One entry per line, kept whole (a name may hold any character but a line break); empty
    // lines name nothing and are passed over. False once there are too many entries.
    bool EndLine() {
        if (!partial.empty() && partial.back() == '\r') partial.pop_back();
        if (partial.empty()) return true;
        if (entries.size() >= maxEntries) {
            limitReason = "the listing has more than " + std::to_string(maxEntries) + " entries";
            return false;
        }
        entries.push_back(std::move(partial));
        partial.clear();
        return true;
    }

    static size_t OnFileData(char* bytes, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        std::size_t n = size * count;
        if (r->received + static_cast<long long>(n) > r->maxBytes) {
            r->limitReason = TooLarge(r->maxBytes);
            return 0;
        }
        r->received += static_cast<long long>(n);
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

std::string FtpService::MaskCredentials(std::string_view text) {
    std::string out(text);
    // The user part of an address: everything between "://" and the authority's last '@'.
    for (std::size_t scheme = out.find("://"); scheme != std::string::npos; scheme = out.find("://", scheme + 3)) {
        std::size_t start = scheme + 3;
        std::size_t end = start;
        while (end < out.size() && std::string_view("/?# \t\r\n").find(out[end]) == std::string_view::npos) ++end;
        std::size_t at = out.rfind('@', end - 1);
        if (at == std::string::npos || at < start) continue;
        out.replace(start, at - start, "***");
    }
    // A login command, as a server may echo it: its argument runs to the end of the line, since
    // a password may hold blanks.
    for (std::string_view verb : {"USER ", "PASS ", "ACCT "}) {
        for (std::size_t at = out.find(verb); at != std::string::npos; at = out.find(verb, at + verb.size())) {
            if (at > 0 && std::isalnum(static_cast<unsigned char>(out[at - 1]))) continue;
            std::size_t start = at + verb.size();
            std::size_t end = out.find_first_of("\r\n", start);
            if (end == std::string::npos) end = out.size();
            if (end == start) continue;
            out.replace(start, end - start, "***");
        }
    }
    return out;
}

std::string FtpService::Sanitized(std::string_view text) const {
    std::string out = MaskCredentials(text);
    // A password long enough not to turn up by chance is masked wherever a server echoes it.
    if (pass.size() >= 8)
        for (std::size_t at = 0; (at = out.find(pass, at)) != std::string::npos; at += 3)
            out.replace(at, pass.size(), "***");
    return Printable(out, 1000);
}

bool FtpService::Fail(std::string_view operation, std::string_view path, std::string_view reason) {
    lastError_ =
        Sanitized("FtpService::" + std::string(operation) + " " + Printable(path, 200) + ": " + std::string(reason));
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
    // A reply or a transfer that trickles resets no clock: the deadline holds for the whole
    // operation, and a transfer too slow for the whole window is given up.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, std::max(1L, operationTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, minimumBytesPerSecond));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, speedWindowSeconds));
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
    std::string reason = !r.limitReason.empty()          ? r.limitReason
                         : res == CURLE_FILESIZE_EXCEEDED ? TooLarge(r.maxBytes)
                         : r.error[0]                     ? std::string(r.error)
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
        r.download = true;
        r.maxBytes = std::max(0ll, maxDownloadBytes);
        // A size the server tells up front is refused before any data moves.
        curl_easy_setopt(r.curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
        curl_easy_setopt(r.curl, CURLOPT_WRITEFUNCTION, &Request::OnFileData);
        curl_easy_setopt(r.curl, CURLOPT_WRITEDATA, &r);
        ok = Perform(r, op, remoteFile);
    } else {
        Fail(op, remoteFile, "the request cannot be created");
    }
    // A server may close the data channel early and still report success: where it told the size,
    // the bytes that arrived must match it.
    for (const auto& expected : {r.sizeAnswer, r.announcedBytes}) {
        if (ok && expected && *expected != r.received)
            ok = Fail(op, remoteFile, "the file arrived incomplete: " + std::to_string(r.received) + " of " +
                                          std::to_string(*expected) + " bytes");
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
        return Fail(op, remoteFile, "the local file cannot be opened: " + Printable(localFile, 200));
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
    engine::Debug::Log(Sanitized("FtpService::createDirectory " + reply));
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
    std::string value(TrimBlanks(std::string_view(reply).substr(4)));
    // SIZE answers with digits, MDTM with digits and perhaps a fraction of a second; anything
    // else is no answer to hand on.
    std::size_t dot = verb == "MDTM" ? value.find('.') : std::string::npos;
    bool wellFormed = ParseBytes(value.substr(0, dot)).has_value() &&
                      (dot == std::string::npos || ParseBytes(value.substr(dot + 1)).has_value());
    if (!wellFormed) {
        Fail(operation, fileName, "unexpected answer " + reply);
        return std::nullopt;
    }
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
    r.maxListBytes = maxListingBytes;
    r.maxEntries = maxListingEntries;
    if (!Perform(r, operation, directory)) return std::nullopt;
    // The last line may lack its line break.
    if (!r.EndLine()) {
        Fail(operation, directory, r.limitReason);
        return std::nullopt;
    }
    // The closing empty entry.
    r.entries.emplace_back();
    return std::move(r.entries);
}

std::optional<std::vector<std::string>> FtpService::directoryListSimple(std::string_view directory) {
    return List("directoryListSimple", directory, true);
}

std::optional<std::vector<std::string>> FtpService::directoryListDetailed(std::string_view directory) {
    return List("directoryListDetailed", directory, false);
}

}  // namespace Service
